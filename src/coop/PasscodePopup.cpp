/*
 * Lays out a title, a text box and two buttons, and hands the typed text to the submit handler.
 * The keyboard's return key and the CONTINUE button both end in submit(), while CANCEL closes the
 * popup and calls the other handler.
 */
#include "coop/PasscodePopup.h"

#include "engine/ui/EditBox.h"
#include "frame/Util.h"
#include "frame/widgets/TextField.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

namespace {

constexpr std::size_t kPasscodeLength = 5;
constexpr float kFocusDelay = 0.5f;
constexpr float kMargin = 15;

} // namespace

PasscodePopup* PasscodePopup::create(SubmitHandler onSubmit, Callback onCancel)
{
    return make<PasscodePopup>(std::move(onSubmit), std::move(onCancel));
}

PasscodePopup::PasscodePopup(SubmitHandler onSubmit, Callback onCancel)
    : onSubmit_(std::move(onSubmit)), onCancel_(std::move(onCancel))
{
}

bool PasscodePopup::init()
{
    if (!Popup::init())
        return false;
    setContentSize({0.9f * visibleSize().width, 150});
    const float middle = getContentSize().width / 2;

    // Title, box and hint are stacked downwards, each placed from the bottom edge of the one
    // before.
    auto* title = add(plainLabel(Util::LS("ENTER PASSCODE"), 14), Anchor::TopMiddle, at(0.5f, 1) - Vec2(0, kMargin));
    box_ = add(whiteTextField({80, 20}, Util::LS("passcode")), Anchor::TopMiddle, {middle, bottomOf(title) - 10});
    if (!box_)
        return false;
    box_->setMaxLength(kPasscodeLength);
    box_->setMode(EditBox::Mode::AllCapitals);
    box_->onReturn = [this] { submit(); };

    auto* hint = add(plainLabel(Util::LS("Ask the Host for Passcode to join a Private game"), 12), Anchor::TopMiddle,
                     {middle, bottomOf(box_) - 3});
    // Keeps a longer translation inside the margins: a popup 360 wide leaves it 330.
    shrinkToWidth(hint, getContentSize().width - 2 * kMargin);
    addButtons();
    return true;
}

void PasscodePopup::addButtons()
{
    auto* cancel =
        add(textButton(ButtonType::Cancel, Util::LS("CANCEL")), Anchor::BottomMiddle, at(0.25f, 0) + Vec2(0, kMargin));
    onTap(cancel, [this] {
        close();
        onCancel_();
    });
    auto* proceed = add(textButton(ButtonType::Confirm, Util::LS("CONTINUE")), Anchor::BottomMiddle,
                        at(0.75f, 0) + Vec2(0, kMargin));
    onTap(proceed, [this] { submit(); });
}

void PasscodePopup::focusSoon()
{
    after(kFocusDelay, [this] {
        // The player may have closed the popup during the delay, and the keyboard must not open
        // for a hidden box.
        if (isOpen())
            box_->focus();
    });
}

void PasscodePopup::submit()
{
    // Return and CONTINUE can both arrive for one entry; the second finds the popup closed and
    // does not submit again.
    if (!isOpen())
        return;
    close();
    onSubmit_(box_->getText());
}
