/*
 * Lets the player pick a sort key and the elements to show, and keeps the choice in a file per
 * key. `init` loads the stored filter and then lays the sections out from top to bottom, each
 * starting from the bottom edge of the one before. Taps change only `filter_` and the marks that
 * mirror it; no list is touched here. `close` simplifies and saves the filter, so a screen should
 * read it after that.
 */
#include "units/list/UnitFilterPopup.h"

#include "engine/core/Files.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/menu/MenuScene.h"
#include "frame/widgets/TouchNode.h"
#include "frame/widgets/Widgets.h"
#include "units/widgets/UnitUtil.h"

using namespace eng;

namespace {

constexpr float kHeight = 340;
constexpr float kMargin = 10;
constexpr float kGap = 5;
constexpr int kKeyColumns = 3;
constexpr float kButtonWidth = 80;
constexpr float kKeyPitch = 88;
// A key's white frame lies under its button, and the highlighted copy lies over it.
constexpr int kFrameZ = 10;
constexpr int kKeyZ = 20;
constexpr int kOverlayZ = 30;

} // namespace

UnitFilterPopup* UnitFilterPopup::create(int screenId)
{
    return create(std::to_string(screenId));
}

UnitFilterPopup* UnitFilterPopup::create(const std::string& key)
{
    using enum UnitSortKey;
    // `ELEMENT` comes first so that the element row is built. Ten keys in three columns make four
    // rows, with `GROUP` alone in the last.
    return create(key, {ELEMENT, RARITY, NEWEST, ATTACK, HP, SPEED, PASSIVE, BUMP, LOOT, GROUP});
}

UnitFilterPopup* UnitFilterPopup::create(const std::string& key, const std::vector<UnitSortKey>& keys)
{
    return make<UnitFilterPopup>(key, keys);
}

bool UnitFilterPopup::init(const std::string& key, const std::vector<UnitSortKey>& keys)
{
    if (!Popup::init())
        return false;
    // The key has to be set before loading, since the path is made from it, and the filter has to
    // be loaded before the sections are built, since they show its state.
    setCerealKey(key);
    setSortKeys(keys);
    setContentSize({getContentSize().width, kHeight});
    loadSavedSetting();

    float top =
        bottomOf(add(plainLabel(Util::LS("SORT OPTIONS"), 14), Anchor::TopMiddle, at(0.5f, 1) - Vec2(0, kMargin)));
    if (!sortKeys_.empty() && sortKeys_.front() == UnitSortKey::ELEMENT)
        top = setupElementFilter(top);
    setupSortButton(setupPropertyFilter(top));
    return true;
}

float UnitFilterPopup::addHeading(const std::string& key, float top)
{
    return bottomOf(add(plainLabel(Util::LS(key), 12), Anchor::TopMiddle, at(0.5f, 0) + Vec2(0, top - kGap))) - kGap;
}

float UnitFilterPopup::setupElementFilter(float top)
{
    const float iconTop = addHeading("Sort by Element", top);
    // Six entries make five steps. With a popup 300 wide and icons 40 wide, the pitch is (300 - 20
    // - 40) / 5 = 48, so the icons start at 10 and the last ends at 290. The element's number
    // picks the place, so the row fits only while the numbers run from 0 to 5.
    const auto lastIndex = static_cast<float>(filter_.elementStatus.size() - 1);
    float bottom = iconTop;
    for (const auto& entry : filter_.elementStatus) {
        const Element element = entry.first;
        Sprite* icon = UnitUtil::getElementFilterIconById(element, true);
        if (!icon)
            continue;
        const float pitch = (getContentSize().width - 2 * kMargin - widthOf(icon)) / lastIndex;
        bottom = bottomOf(add(icon, Anchor::TopLeft, {kMargin + static_cast<float>(element) * pitch, iconTop}));
        elementIcons_[element] = icon;
        // `sortButton_` does not exist yet at this point, but the handler runs only on a tap,
        // after `init` has made it. The button is inactive while no element is selected.
        Util::addTouch(icon, [this, element] {
            refreshElementStatus(element);
            refreshElementSprite();
            sortButton_->setActive(!checkNoElementsSelected());
        })->enableSwallowTouch(true);
    }
    refreshElementSprite();
    return bottom;
}

void UnitFilterPopup::refreshElementSprite()
{
    const bool all = filter_.elementStatus.at(UnitFilter::kAllElements);
    for (const auto& [element, icon] : elementIcons_) {
        // While the entry for all is set, only its own icon is lit. Without an element section
        // there are no icons and nothing happens.
        const bool active = all ? element == UnitFilter::kAllElements : filter_.elementStatus.at(element);
        icon->setTexture(UnitUtil::getElementFilterIconNameById(element, active));
    }
}

float UnitFilterPopup::setupPropertyFilter(float top)
{
    const float buttonsTop = addHeading("Sort by Property", top);
    float bottom = buttonsTop;
    // Each button is placed from the same `buttonsTop`, and the last one is in the lowest row, so
    // its bottom edge is that of the section.
    for (int index = 0; index < std::ssize(sortKeys_); ++index)
        bottom = bottomOf(addKeyButton(sortKeys_[index], index, buttonsTop));
    refreshPropertyButton();
    return bottom;
}

Button* UnitFilterPopup::addKeyButton(UnitSortKey key, int index, float top)
{
    const std::string text = UnitUtil::getElementFilterPropertyString(key);
    Button* button = textButton(ButtonType::Secondary, text, {kButtonWidth, 0});
    const Size size = button->getContentSize();
    // Index 4 gives column 1 and row 1, so its left edge is at 12 + 88 = 100, one row below the
    // top.
    const Vec2 cell(index % kKeyColumns, index / kKeyColumns);
    const Vec2 corner{12 + cell.x * kKeyPitch, top - cell.y * (size.height + kGap)};
    add(button, Anchor::TopLeft, corner, kKeyZ);
    onTap(button, [this, key] {
        filter_.sortKey = key;
        refreshPropertyButton();
    });

    Button* overlay = add(textButton(ButtonType::Normal, text, size), Anchor::TopLeft, corner, kOverlayZ);
    // The copy covers the real button, so its touch is off to let taps reach the button below.
    overlay->setEnableTouch(false);
    // Four more in each direction, centred, shows as a border of 2 on every side.
    Node* frame = add(ColorLayer::create(Colors::White, size + Size(4, 4)), Anchor::Middle,
                      button->getBoundingBox().centre(), kFrameZ);
    keyMarks_[key] = {overlay, frame};
    return button;
}

void UnitFilterPopup::refreshPropertyButton()
{
    // If the stored key is not among the buttons, none of them is marked.
    for (const auto& [key, marks] : keyMarks_) {
        marks.overlay->setVisible(key == filter_.sortKey);
        marks.frame->setVisible(key == filter_.sortKey);
    }
}

void UnitFilterPopup::setupSortButton(float top)
{
    sortButton_ = add(textButton(ButtonType::Normal, Util::LS("SORT"), {kButtonWidth, 0}), Anchor::TopMiddle,
                      at(0.5f, 0) + Vec2(0, top - 15));
    onTap(sortButton_, [this] {
        // Made inactive so that it is not tapped again while the popup closes; `open` makes it
        // active again.
        sortButton_->setActive(false);
        close();
    });
}

void UnitFilterPopup::open()
{
    dimScreen(true);
    sortButton_->setActive(true);
    Popup::open();
}

void UnitFilterPopup::close()
{
    saveSetting();
    dimScreen(false);
    Popup::close();
}

void UnitFilterPopup::dimScreen(bool dim)
{
    // Works only while the popup is a direct child of a `MenuScene`; under another parent, or
    // none, the cast gives null and nothing is dimmed.
    if (auto* screen = dynamic_cast<MenuScene*>(getParent()))
        screen->showBacking(dim);
}

std::string UnitFilterPopup::pathFor(const std::string& key)
{
    return Files::writablePath() + "unit_filter_" + key + ".sav";
}

void UnitFilterPopup::saveSetting()
{
    // This changes the live filter too, so the icons are redrawn: five lit elements become the
    // single entry for all.
    filter_.simplify();
    refreshElementSprite();
    Util::log("Trying to save filter setting to filename: " + getSavedFilePath());
    writeFileAtomically(getSavedFilePath(), filter_.encode());
}

void UnitFilterPopup::loadSavedSetting()
{
    Util::log("Loading filter setting from filename: " + getSavedFilePath());
    const auto bytes = Files::read(getSavedFilePath());
    if (!bytes)
        Util::log("file doesn't exist. Use default setting.");
    // Bytes that `decode` refuses give the default filter, which sorts by element and shows all of
    // them.
    filter_ = UnitFilter::decode(bytes.value_or("")).value_or(UnitFilter());
}
