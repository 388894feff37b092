/*
 * Builds the title splash and carries start-up as far as the log-in answer. A tap, or
 * startAtOnce_, leads after a short delay to authenticate(), and onLogIn() then chooses between
 * the update popup, a second log-in against staging, leader selection, loading the master data and
 * an offer to retry. When the intro is to play, init() builds no splash and onEnter() moves
 * straight on to the movie.
 */
#include "menus/title/Start.h"

#include "data/user/RestoreId.h"
#include "data/user/UserManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "frame/NativeBridge.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/popups/Dialog.h"
#include "frame/widgets/Widgets.h"
#include "menus/title/IntroMovie.h"
#include "net/NetworkClient.h"
#include "units/leader/LeaderSelect.h"

using namespace eng;
using ManagerRequest::Status;

namespace {

constexpr const char* kVersionLabelName = "version_text";
constexpr float kFootnoteSize = 16;
constexpr float kLogInDelay = 0.5f;
constexpr int kUpdateDialogZ = 200;

std::string versionText()
{
    // Staging is looked up on each call, so the same function gives the new text after
    // reconnectToStaging(). Version 2.0 on staging reads "VER: 2.0.B".
    const std::string environment = NetworkClient::shouldConnectStaging ? "B" : Util::getEnv();
    return format("VER: %.1f.", Util::getAppVersion()) + environment;
}

} // namespace

Scene* Start::createScene(bool playIntro, bool startAtOnce)
{
    return sceneOf(create(playIntro, startAtOnce), Screen::Start);
}

Start* Start::create(bool playIntro, bool startAtOnce)
{
    return make<Start>(playIntro, startAtOnce);
}

bool Start::init()
{
    if (!MenuScene::init())
        return false;
    // The intro path stops here with splash_ and tapSprite_ still null, so nothing that uses them
    // may run on it.
    if (playIntro_)
        return true;

    addBackgroundImage("bg.png");
    SoundManager::getInstance()->playBgm(Bgm::Menu);
    // The asset step may replace any picture that has been loaded so far.
    TextureCache::clear();
    Files::purgeCachedEntries();
    showSplash(NativeBridge::getNativeUserProperty(kRestoreIdProperty));
    return true;
}

void Start::onEnter()
{
    // The jump to the movie waits for this point because init() runs before the scene is on stage.
    MenuScene::onEnter();
    if (playIntro_)
        director().replaceScene(IntroMovie::createScene());
}

void Start::showSplash(const std::string& restoreId)
{
    splash_ = ColorLayer::create(Colors::Black, getContentSize());
    addChild(splash_);
    splash_->add(Sprite::create("start/splash.png"), Anchor::TopMiddle, at(0.5f, 1));
    tapSprite_ = splash_->add(Sprite::create("start/tap_to_start.png"), Anchor::Middle, at(0.5f, 0.2f));
    // One round takes three seconds: one down to about half opacity, one back up, and one at full.
    tapSprite_->runAction(act::forever(act::sequence(act::fadeTo(1, 128), act::fadeTo(1, 255), act::delay(1))));

    if (!restoreId.empty()) {
        // The id is placed first because its caption is lined up against its left edge.
        auto* id = splash_->add(plainLabel(restoreId, kFootnoteSize), Anchor::BottomRight, at(1, 0) - Vec2(4, 0));
        splash_->add(plainLabel(Util::LS("RESTORE ID"), kFootnoteSize), Anchor::BottomRight, {leftOf(id) - 2, 0});
    }
    // The name is how reconnectToStaging() finds this label again.
    splash_->add(plainLabel(versionText(), kFootnoteSize), Anchor::BottomLeft, {2, 2})->setName(kVersionLabelName);

    onTap(swallowTouches(splash_), [this] { onSplashTapped(); });
    // This comes last because onSplashTapped() needs tapSprite_ to exist.
    if (startAtOnce_)
        onSplashTapped();
}

void Start::onSplashTapped()
{
    tapSprite_->setVisible(false);
    playSound(Sfx::ButtonPositive);
    after(kLogInDelay, [this] {
        // Several taps can fall within the delay and each schedules this step; the first to get
        // here sets the flag, and the rest do nothing.
        if (std::exchange(tapped_, true))
            return;
        blockEvent(true, true);
        authenticate();
    });
}

void Start::authenticate()
{
    showLoading(true);
    userManager().logIn(whileAlive(this, [this](const ManagerRequest::Data<UpdateInfo>& answer) {
        // Lifts the block set in onSplashTapped(), whatever the outcome, so that the popups which
        // may follow can be tapped.
        blockEvent(false, true);
        onLogIn(answer.value, answer.status);
    }));
}

void Start::onLogIn(const UpdateInfo& update, const Status& status)
{
    // An address alone is enough to demand the update, even if the version action says nothing. A
    // failed log-in never gets here, whatever the update holds.
    if (status.ok() && (!update.updateUrl.empty() || update.versionAction == UserManager::CLIENT_OUT_OF_DATE))
        return createPopup(update.updateUrl, update.message);

    // Checked whether or not the log-in succeeded. The staging flag ends the loop: a second such
    // answer, now from staging, falls through to the cases below.
    if (update.versionAction == UserManager::CLIENT_TOO_NEW && !NetworkClient::shouldConnectStaging) {
        Util::log("Too new app version detected!!");
        return reconnectToStaging();
    }

    // This failure is an expected one: the player has no identity yet, so one is created and
    // leader selection follows instead of an error.
    const bool needsIdentity = !status.ok() && status.action == UserManager::TUTORIAL_STATUS_GENERATE_UUID;
    if (needsIdentity)
        userManager().createUUID();

    if (needsIdentity || status.action == UserManager::TUTORIAL_STATUS_LEADER_SELECT)
        director().replaceScene(LeaderSelect::createScene());
    else if (status.ok())
        loadMasterData();
    else
        showFailure(status, [this] { authenticate(); });
}

void Start::reconnectToStaging()
{
    NetworkClient::shouldConnectStaging = true;
    if (auto* version = splash_->getChildByName<GameLabel>(kVersionLabelName))
        version->setString(versionText());
    authenticate();
}

void Start::createPopup(const std::string& updateUrl, const std::string& message)
{
    Util::log("Forced update detected!! NEW app URL: " + updateUrl);
    showLoading(false);

    auto* update = textButton(ButtonType::Normal, Util::LS("UPDATE"));
    // The address is copied because the tap comes long after this call. The handler does not close
    // the dialog and no other button is given, so start-up goes no further from here.
    onTap(update, [updateUrl] {
        if (!updateUrl.empty())
            NativeBridge::openURL(updateUrl);
    });

    auto* dialog = Dialog::create();
    dialog->setMessage(Util::LS("FORCED_UPDATE_TITLE"), message.empty() ? Util::LS("FORCED_UPDATE_TXT") : message);
    dialog->setButtons({update});
    dialog->setDialogSize(Dialog::kMessageSize);
    addChild(dialog, kUpdateDialogZ);
    dialog->open();
}
