/*
 * Builds a popup around the support address, which can be mailed to or copied, and around texts
 * that name the player. Everything is read once in init, so later changes to the settings or the
 * user's name do not reach a popup already built. A copy goes to the clipboard first and is then
 * reported through the caller's callback.
 */
#include "menus/settings/ContactPopup.h"

#include "data/user/RestoreId.h"
#include "data/user/UserManager.h"
#include "frame/NativeBridge.h"
#include "frame/SoundManager.h"
#include "frame/Text.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"
#include "platform/Settings.h"

using namespace eng;

namespace {

constexpr float kHeight = 360;
constexpr Size kButtonSize{80, 0};
constexpr Size kLinkSize{150, 30};

} // namespace

ContactPopup* ContactPopup::create(Callback onCopied)
{
    return make<ContactPopup>(std::move(onCopied));
}

bool ContactPopup::init(Callback onCopied)
{
    if (!Popup::init())
        return false;
    // Set before addTexts, whose boxes take their width from it: a screen 320 wide gives a popup
    // of 304, and a 0.925 box is then 281.2 wide.
    setContentSize({0.95f * visibleSize().width, kHeight});
    add(outlinedLabel(Util::LS("CONTACT US"), 16), Anchor::TopMiddle, at(0.5f, 0.975f));
    addAddress(std::move(onCopied));
    addTexts();

    auto* closeButton = textButton(ButtonType::Normal, Util::LS("CLOSE"), kButtonSize);
    onTap(add(closeButton, Anchor::BottomMiddle, at(0.5f, 0) + Vec2(0, 15)), [this] { close(); });
    return true;
}

void ContactPopup::addAddress(Callback onCopied)
{
    // A copy, which both tap callbacks capture by value because they run after this method has
    // returned.
    const std::string address = platform::Settings::current().supportAddress;
    auto* label = wrappedLabel(address, 11, 0.9f * visibleSize().width, HAlign::Left, FontType::Regular);
    add(label, Anchor::TopLeft, at(0.075f, 0.875f))->setTextColor(Util::COLOR_LIGHT_BLUE);

    // The node's top is at 0.8 * 360 = 288. Its touchable part is twice its height and so ends at
    // 318, just over the address, whose top is at 315.
    auto* link = add(TouchNode::create(kLinkSize), Anchor::TopLeft, at(0.075f, 0.8f));
    link->setName("touchArea");
    // It reaches up over the address itself, which is what players aim at.
    link->touchableRect = {0, 0, kLinkSize.width, 2 * kLinkSize.height};
    onTap(link, [address] {
        playSound(Sfx::ButtonPositive);
        NativeBridge::openURL("mailto:" + address);
    });

    auto* copy = add(textButton(ButtonType::Normal, Util::LS("COPY"), kButtonSize), Anchor::TopRight, at(0.9f, 0.9f));
    onTap(copy, [this, address, onCopied] {
        // A tap on a popup that is no longer open neither changes the clipboard nor runs the
        // callback.
        if (!isOpen())
            return;
        NativeBridge::copyTextToClipboard(address);
        onCopied();
    });
}

void ContactPopup::addTexts()
{
    const auto boxed = [this](const std::string& text, HAlign align, float width, float height) {
        const Size box{width * getContentSize().width, height * kHeight};
        return GameLabel::create(text, 10, FontType::Regular, false, box, align);
    };
    add(boxed(localized("Contact US txt1"), HAlign::Centre, 0.925f, 0.2f), Anchor::TopMiddle, at(0.5f, 0.8f));
    add(boxed(localized("Contact US txt2"), HAlign::Left, 0.925f, 0.35f), Anchor::TopMiddle, at(0.5f, 0.65f));
    add(boxed(Util::LS("Contact US txt3"), HAlign::Centre, 0.95f, 0.2f), Anchor::TopMiddle, at(0.5f, 0.275f));

    // These fill in the first two lines of the second text.
    const auto addDetail = [&](const std::string& text, float top) {
        // The first detail shares its top, 0.65, with the second text; the other sits 0.04 * 360 =
        // 14.4 points lower.
        add(boxed(text, HAlign::Left, 0.925f, 0.2f), Anchor::TopLeft, at(0.35f, top))->setTextColor(Colors::Yellow);
    };
    addDetail(userManager().getUserData().name, 0.65f);
    addDetail(NativeBridge::getNativeUserProperty(kRestoreIdProperty), 0.61f);
}
