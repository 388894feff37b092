#include "frame/BaseScene.h"

#include "engine/action/Actions.h"
#include "frame/LoadingScreen.h"
#include "frame/Routes.h"
#include "frame/Util.h"
#include "frame/popups/Dialog.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

namespace {

constexpr int kBackingOpacity = 200;
constexpr float kBackingFadeInTime = 0.2f;
constexpr float kBackingFadeOutTime = 0.5f;
constexpr float kBackingBlockTime = 0.5f;
constexpr int kBackingFadeOutTag = 1;

/// A tap on it counts as handled, so that the second half of a double tap is refused wherever it lands.
TouchNode* coverWithTapCatcher(Node* layer)
{
    TouchNode* catcher = swallowTouches(layer);
    catcher->onTouch = [] {};
    return catcher;
}

void emptyLayer(Node* layer)
{
    layer->removeAllChildren();
    coverWithTapCatcher(layer);
}

Button* namedButton(ButtonType type, const std::string& name, const std::string& text)
{
    auto* button = textButton(type, text);
    button->setName(name);
    return button;
}

} // namespace

Scene* sceneOf(BaseScene* screen, Screen id)
{
    if (!screen)
        return nullptr;
    auto* scene = Scene::create();
    screen->setTag(toTag(id));
    scene->addChild(screen);
    return scene;
}

BaseScene* BaseScene::create()
{
    return make<BaseScene>();
}

Scene* BaseScene::createScene()
{
    return sceneOf(create(), Screen::Unknown);
}

void BaseScene::setTag(int tag)
{
    Layer::setTag(tag);
    const std::string name = Util::getScreenName(static_cast<Screen>(tag));
    Util::log("--------- only once pre createScene tracking scene: " + name);
    routes().trackScene(name);
}

void BaseScene::onExit()
{
    Layer::onExit();
    if (Layer* backing = showBacking(false))
        emptyLayer(backing);
}

Layer* BaseScene::blockEvent(bool enable, bool rememberForBackKey)
{
    if (rememberForBackKey)
        blockHardWareBackkey = enable;

    Util::log(enable ? "[SHOWING EVENT BLOCKING LAYER]: enabled = true"
                     : "[SHOWING EVENT BLOCKING LAYER]: enabled = false");
    if (Node* previous = getChildByTag(kEventBlockTag)) {
        Util::log(enable ? "[SHOWING EVENT BLOCKING LAYER]: backing layer existing, remove it"
                         : "[SHOWING EVENT BLOCKING LAYER]: backing layer deleted.");
        previous->removeFromParent();
    }
    if (!enable)
        return nullptr;

    auto* layer = Layer::create();
    coverWithTapCatcher(layer)->setName("layer_for_blockEvent");
    addChild(layer, kBackingZ, kEventBlockTag);
    Util::log("[SHOWING EVENT BLOCKING LAYER]: transparent backing layer created.");
    return layer;
}

void BaseScene::blockEventFor(float seconds, Callback then, bool releaseBackKey)
{
    Layer* layer = getChildByTag<Layer>(kEventBlockTag);
    if (layer) {
        blockHardWareBackkey = true;
    } else {
        layer = blockEvent(true, true);
        timedBlock = layer;
        timedBlockHolds = 0;
    }
    // A block laid without a time is lifted by the part that laid it, never by a timer.
    Weak<Layer> held;
    if (layer == timedBlock) {
        held = layer;
        ++timedBlockHolds;
    }
    after(seconds, [this, held, releaseBackKey, then = std::move(then)] {
        if (held && held.get() == getChildByTag(kEventBlockTag) && --timedBlockHolds == 0)
            blockEvent(false, releaseBackKey);
        if (then)
            then();
    });
}

Layer* BaseScene::getBacking() const
{
    return getChildByTag<Layer>(kBackingTag);
}

bool BaseScene::isDimmed() const
{
    const Layer* backing = getBacking();
    return backing && !backing->hasAction(kBackingFadeOutTag);
}

Layer* BaseScene::showBacking(bool enable)
{
    Util::log("[SHOWING BACKING]: START");
    return enable ? fadeBackingIn() : fadeBackingOut();
}

Layer* BaseScene::fadeBackingIn()
{
    Util::log("[SHOWING BACKING]: enabled = true");
    // The layer goes, the back key stays blocked.
    blockEventFor(kBackingBlockTime, {}, false);

    Layer* backing = getBacking();
    if (backing) {
        Util::log("[SHOWING BACKING]: backing already exist. Reuse it.");
        // A loading screen that was on its way out with the backing must not come back with it.
        if (!isDimmed())
            emptyLayer(backing);
        backing->stopAllActions();
    } else {
        Util::log("[SHOWING BACKING]: creating a new backing.");
        backing = ColorLayer::create(Colors::Clear);
        coverWithTapCatcher(backing);
        addChild(backing, kBackingZ, kBackingTag);
    }
    backing->runAction(act::fadeTo(kBackingFadeInTime, kBackingOpacity));
    return backing;
}

Layer* BaseScene::fadeBackingOut()
{
    Util::log("[SHOWING BACKING]: enabled = false");
    blockHardWareBackkey = false;

    Layer* backing = getBacking();
    if (backing) {
        Util::log("[SHOWING BACKING]: deleting exisiting backing.");
        backing->runAction(act::sequence(act::fadeOut(kBackingFadeOutTime),
                                         act::call([] { Util::log("[SHOWING BACKING]: backing deleted."); }),
                                         act::removeSelf()),
                           kBackingFadeOutTag);
    }
    return backing;
}

void BaseScene::showLoading(bool enable, bool big, bool keepBacking)
{
    Layer* backing = getBacking();
    if (!enable) {
        Util::log("[SHOWING LOADING SCREEN]: enabled = false");
        if (!keepBacking)
            showBacking(false);
        else if (backing)
            emptyLayer(backing);
        return;
    }

    if (backing) {
        // The backing may have been on its way out, with the back key already released.
        blockHardWareBackkey = true;
        backing->stopAllActions();
        backing->runAction(act::fadeTo(kBackingFadeInTime, kBackingOpacity));
        emptyLayer(backing);
    } else {
        backing = showBacking(true);
    }

    Util::log(std::string("[SHOWING LOADING SCREEN]: loading screen type -> ") + (big ? "big" : "normal"));
    if (big)
        addBigLoadingScreen(backing);
    else
        addNormalLoadingScreen(backing);
}

Dialog* BaseScene::replaceMessageDialog(const std::string& title, const std::string& message)
{
    hideLoader(showBacking(true));
    if (messageDialog)
        messageDialog->removeFromParent();

    auto* dialog = Dialog::create();
    dialog->setMessage(title, message);
    dialog->setDialogSize(Dialog::kMessageSize);
    // Opening stands it above the tutorial's touch blocker, under which its buttons could not be reached.
    addChild(dialog, kPopupZ);
    dialog->open();
    messageDialog = dialog;
    // A message over an unanswered retry brings the retry back as it closes, unless its own answer has shown yet
    // another message, which does so in turn.
    if (retryMessage)
        dialog->setOnClose([this, dialog] {
            if (!retryMessage || getMessageDialog() != dialog)
                return;
            const RetryMessage retry = *retryMessage;
            showRetryPopup(retry.title, retry.message, retry.retry);
        });
    return dialog;
}

// A callback may show the next message, so each button closes the dialog that it is on and not `messageDialog`.

void BaseScene::showPopup(const std::string& title, const std::string& message, Callback onOk,
                          const std::string& okText)
{
    Dialog* dialog = replaceMessageDialog(title, message);
    auto* ok = namedButton(ButtonType::Normal, "okBtn", okText.empty() ? "OK" : okText);
    ok->setOnTouch([this, dialog, ok, onOk = std::move(onOk)] {
        showBacking(false);
        if (onOk) {
            ok->setActive(false);
            onOk();
        }
        dialog->close();
    });
    dialog->setButtons({ok});
}

void BaseScene::showPopup(const std::string& title, const std::string& message, Callback onOk, Callback onCancel)
{
    Dialog* dialog = replaceMessageDialog(title, message);
    const auto answer = [this, dialog](const Callback& callback) {
        showBacking(false);
        if (callback)
            callback();
        dialog->close();
        dialog->removeFromParent();
    };

    auto* cancel = namedButton(ButtonType::Cancel, "cancelBtn", Util::LS("CANCEL"));
    cancel->setOnTouch([answer, onCancel = std::move(onCancel)] { answer(onCancel); });
    auto* ok = namedButton(ButtonType::Confirm, "okBtn", Util::LS("OK"));
    ok->setOnTouch([answer, onOk = std::move(onOk)] {
        answer(onOk);
        Util::log("dialog close!", false);
    });
    dialog->setButtons({cancel, ok});
}

void BaseScene::showServerError(const std::string& message, Callback onOk)
{
    showPopup(Util::LS("SERVER ERROR"), message, std::move(onOk));
}

void BaseScene::showRetryPopup(const std::string& title, const std::string& message, Callback retry)
{
    // Cleared first, so that this message does not bring itself back.
    retryMessage.reset();
    showPopup(title, message, [this, retry] {
        retryMessage.reset();
        retry();
    });
    retryMessage = RetryMessage{title, message, std::move(retry)};
}

Dialog* BaseScene::getMessageDialog() const
{
    return messageDialog && messageDialog->getParent() ? messageDialog.get() : nullptr;
}

void BaseScene::openPopup(Popup* popup, Callback onClose, int z)
{
    // Set first: a popup hands its close action to the follow-up popups that it makes on being added.
    popup->setOnClose([this, onClose = std::move(onClose)] {
        showBacking(false);
        if (onClose)
            onClose();
    });
    showBacking(true);
    addChild(popup, z);
    popup->open();
}
