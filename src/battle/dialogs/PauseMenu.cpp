/*
 * Darkens the battle and shows a panel of three buttons, which makes way for the audio or quit
 * popup and returns shortly after that popup is answered. The menu is built once; opening and
 * closing only shows, hides and moves it. Resume merely calls back, so the owner has to close the
 * menu.
 */
#include "battle/dialogs/PauseMenu.h"

#include "battle/dialogs/QuitDialog.h"
#include "frame/BaseScene.h"
#include "frame/widgets/Widgets.h"
#include "menus/settings/AudioSettingsPopup.h"

using namespace eng;

namespace {

constexpr int kTouchCatcherTag = 5;
/// Hidden buttons still take touches, so the closed menu waits this far above the screen.
constexpr float kParkingHeight = 1000;
constexpr float kPanelReturnDelay = 0.5f;

} // namespace

PauseMenu* PauseMenu::create(bool mayQuit)
{
    return make<PauseMenu>(mayQuit);
}

bool PauseMenu::init(bool mayQuit)
{
    mayQuit_ = mayQuit;
    setColor(Colors::Black);
    setOpacity(150);
    touchCatcher_ = swallowTouches(this);
    touchCatcher_->setTag(kTouchCatcherTag);

    const float width = getContentSize().width;
    // Both sides follow from the width: a layer 320 wide gets a panel of 160 by about 213.
    panel_ = add(NineSlice::create("panel_popup.png", Size(0.5f * width, 0.666f * width)), Anchor::Middle, centred);
    if (!panel_)
        return false;
    panel_->add(outlinedLabel("MISSION PAUSED", 14), Anchor::TopMiddle, at(0.5f, 0.95f));
    // The handler looks up onResume at the tap, so the owner can set it after create.
    resume_ = addButton("RESUME", 0.7f, [this] { onResume(); });
    audio_ = addButton("AUDIO", 0.45f, [this] { showAudioSettings(); });
    quit_ = addButton("QUIT", 0.2f, [this] { confirmQuit(); });

    showPanel(true);
    setOpen(false);
    return true;
}

Button* PauseMenu::addButton(const std::string& text, float height, std::function<void()> handler)
{
    auto* button = panel_->add(textButton(ButtonType::Normal, text, {80, 0}), Anchor::Middle, at(0.5f, height));
    onTap(button, std::move(handler));
    return button;
}

void PauseMenu::setOpen(bool open)
{
    setVisible(open);
    // A closed menu must let touches through to the battle.
    touchCatcher_->enableSwallowTouch(open);
    setPositionY(open ? 0 : kParkingHeight);
}

void PauseMenu::showAudioSettings()
{
    auto* popup = AudioSettingsPopup::create();
    popup->setOnClose([this, popup] {
        dismiss(popup);
        showPanelSoon();
    });
    addChild(popup, BaseScene::kPopupZ);
    popup->open();
    showPanel(false);
}

void PauseMenu::confirmQuit()
{
    askToQuit(this, QuitWarning::Paused, onQuit, [this] { showPanelSoon(); });
    showPanel(false);
}

void PauseMenu::showPanel(bool show)
{
    panel_->setVisible(show);
    // Hiding the panel would not stop its buttons from taking taps under a popup. Quit stays
    // inactive throughout when mayQuit_ is false.
    resume_->setActive(show);
    audio_->setActive(show);
    quit_->setActive(show && mayQuit_);
}

void PauseMenu::showPanelSoon()
{
    after(kPanelReturnDelay, [this] { showPanel(true); });
}
