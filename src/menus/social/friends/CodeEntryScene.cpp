/*
 * Takes a typed code from the button or the Return key to the subclass's submit. Both ways meet in
 * startSearch, which drops the call while busy and refuses an empty box. The subclass must make
 * its box with createCodeBox, because startSearch reads the text from box_.
 */
#include "menus/social/friends/CodeEntryScene.h"

#include "engine/ui/EditBox.h"
#include "frame/SoundManager.h"
#include "frame/popups/Popup.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/TextField.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

bool CodeEntryScene::init(const std::string& title)
{
    if (!MenuScene::init())
        return false;
    addBackgroundImage("bg.png");
    addSubHeader(title, /*withBackButton=*/true, /*withBacking=*/false);
    // The panel's top is 5 below the sub-header, so its centre is 5 + 150 / 2 = 80 below.
    add(createInputPopup(), Anchor::Middle, at(0.5f, 0) + Vec2(0, bottomOf(subHeader) - 5 - kPanelSize.height / 2))
        ->open();
    // Holds the back key until onEnter clears it through setBusy.
    blockHardWareBackkey = true;
    return true;
}

void CodeEntryScene::onEnter()
{
    MenuScene::onEnter();
    setBusy(false);
}

EditBox* CodeEntryScene::createCodeBox(const std::string& placeholder, std::size_t maxLength)
{
    box_ = whiteTextField(kBoxSize, placeholder);
    box_->setMaxLength(maxLength);
    box_->setMode(EditBox::Mode::AllCapitals);
    box_->onEditingBegan = [this] { editBoxEditingDidBegin(); };
    box_->onReturn = [this] { editBoxReturn(); };
    return box_;
}

Button* CodeEntryScene::createSubmitButton(const std::string& text)
{
    Button* button = textButton(ButtonType::Normal, text, kButtonSize);
    onTap(button, [this] { startSearch(); });
    return button;
}

void CodeEntryScene::setBusy(bool busy)
{
    busy_ = busy;
    blockHardWareBackkey = busy;
}

void CodeEntryScene::editBoxEditingDidBegin()
{
    playSound(Sfx::ButtonPositive);
}

void CodeEntryScene::editBoxReturn()
{
    playSound(Sfx::ButtonPositive);
    startSearch();
}

void CodeEntryScene::startSearch()
{
    if (busy_)
        return;
    if (box_->getText().empty())
        return playSound(Sfx::ButtonNegative);
    // Set before submit, so that a submit failing at once can clear it and not have it set again
    // afterwards.
    setBusy(true);
    playSound(Sfx::ButtonPositive);
    submit(box_->getText());
}
