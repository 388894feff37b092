/*
 * Fills the menu list with rows that either open a popup built in init or leave for another
 * screen. The shop takes a longer way: the loading display goes up, the purchase manager sets up
 * its products, and the status it answers with decides between the shop, a message and a failure.
 * The popups are members, made once and opened again on each tap.
 */
#include "menus/settings/GameMenuScene.h"

#include "data/purchase/PurchaseManager.h"
#include "engine/scene/Director.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/popups/Dialog.h"
#include "frame/widgets/Widgets.h"
#include "menus/debug/Debug.h"
#include "menus/debug/SocketTest.h"
#include "menus/settings/AudioSettingsPopup.h"
#include "menus/settings/ContactPopup.h"
#include "menus/settings/HelpScene.h"
#include "menus/settings/NotificationSettingScene.h"
#include "platform/Settings.h"
#include "shop/Shop.h"

using namespace eng;
using ManagerRequest::Status;

namespace {

constexpr int kCopiedDialogZ = 2000;

// Replaces the menu, where goTo pushes a screen over it, so the menu does not wait beneath the
// shop.
void replaceWithShop()
{
    director().replaceScene(Shop::createScene());
}

Dialog* createCopiedDialog()
{
    auto* dialog = Dialog::create();
    auto* ok = textButton(ButtonType::Normal, "OK");
    // Captures a plain pointer: a counted one would let the dialog, its button and this callback
    // keep each other alive.
    onTap(ok, [dialog] { dialog->close(); });
    dialog->setButtons({ok});
    dialog->setMessage("", Util::LS("E-mail address copied"));
    dialog->setDialogSize(Dialog::kMessageSize);
    return dialog;
}

} // namespace

Scene* GameMenuScene::createScene()
{
    return sceneOf(create(), Screen::Menu);
}

GameMenuScene* GameMenuScene::create()
{
    return make<GameMenuScene>();
}

bool GameMenuScene::init()
{
    if (!ButtonListScene::init(Util::LS("MENU"), /*withBackButton=*/false))
        return false;
    createContactUsPopup();
    audioPopup_ = AudioSettingsPopup::create();
    addChild(audioPopup_, kPopupZ);

    addRow(Util::LS("SHOP"), [this] { openShop(); });
    addRow(Util::LS("CONTACT US"), [this] { openOnMenu(contactPopup_); });
    addRow(Util::LS("AUDIO SETTINGS"), [this] { openOnMenu(audioPopup_); });
    addRow(Util::LS("NOTIFICATIONS"), [this] { goTo(&NotificationSettingScene::createScene); });
    addRow(Util::LS("HELP"), [this] { goTo(&HelpScene::createScene); });
    // Read once here, so a later change of the flag does not alter the rows.
    if (platform::Settings::current().debug) {
        addRow(Util::LS("Debug"), [this] { goTo(&Debug::createScene); });
        addRow(Util::LS("Socket test"), [this] { goTo(&SocketTest::createScene); });
    }
    return true;
}

void GameMenuScene::createContactUsPopup()
{
    copiedDialog_ = createCopiedDialog();
    addChild(copiedDialog_, kCopiedDialogZ);

    // The callback reads copiedDialog_ when it runs, so that member must be set before the first
    // copy.
    contactPopup_ = ContactPopup::create([this] { copiedDialog_->open(); });
    addChild(contactPopup_, kPopupZ);
}

void GameMenuScene::openShop()
{
    playSound(Sfx::ButtonNavigation);
    showLoading(true);
    // The answer comes through a callback that uses this, so whileAlive ties it to the scene's
    // life.
    purchaseManager().setupInAppPurchaseProducts(
        whileAlive(this, [this](const Status& status) { onStoreReady(status); }));
}

void GameMenuScene::onStoreReady(const Status& status)
{
    // Failed still leads to the shop, since its message is given the same replaceWithShop. Any
    // other error goes to showFailure and stays off that path.
    if (status.ok()) {
        showLoading(false);
        cleanUpEventListeners();
        slideOutThen(replaceWithShop);
    } else if (status.code == Status::Failed) {
        // What Prism buys is still on sale without the store.
        showLoading(false, false, true);
        showPopup(Util::LS("IAP NOT SUPPORTED"), status.message, replaceWithShop);
    } else {
        showFailure(status);
    }
}

void GameMenuScene::openOnMenu(Popup* popup)
{
    playSound(Sfx::ButtonPositive);
    // The audio popup passes this callback too, though only the contact popup opens the copied
    // dialog.
    openPopup(popup, [this] { copiedDialog_->close(); });
}
