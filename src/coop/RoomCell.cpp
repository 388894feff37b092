/*
 * Builds one row as an icon on the left and a backing that fills the rest, then lets the caller
 * decorate it. init comes first: the other methods use icon_ and backing_ without checking them.
 * Captions, marks and the loader are children of backing_, so their places given as fractions
 * follow its size. The ready switch and the ready mark share one place, and a tap on the switch
 * redraws both.
 */
#include "coop/RoomCell.h"

#include "engine/action/Actions.h"
#include "engine/scene/NineSlice.h"
#include "frame/Util.h"
#include "frame/widgets/Frames.h"
#include "frame/widgets/Widgets.h"
#include "units/widgets/UnitSprite.h"

using namespace eng;

namespace {

constexpr Place kReadyPlace = at(0.9f, 0.4f);
constexpr int kReadyMarkZ = 10;
constexpr float kCaptionX = 10;
constexpr int kLoaderFrames = 10;

const char* switchPicture(bool ready)
{
    return ready ? "backing_green.png" : "backing_red.png";
}

} // namespace

RoomCell* RoomCell::create(const UserUnit& unit, std::function<void()> onLongPress)
{
    return make<RoomCell>(unit, std::move(onLongPress));
}

bool RoomCell::init(const UserUnit& unit, std::function<void()> onLongPress)
{
    setContentSize(kSize);
    icon_ = add(UnitSprite::create(unit.unitId), Anchor::MiddleLeft, {10, 26});
    icon_->setScale(0.8f);
    // The callback is kept only for a positive userUnitId; otherwise the icon gets an empty
    // handler.
    icon_->setOnLongPressed(unit.userUnitId > 0 ? std::move(onLongPress) : nullptr);
    if (unit.unitId > 0)
        icon_->addLevel(unit.level, UnitSprite::LEVEL_INSIDE);

    // The parts add up to the row's width less a margin of 10. An icon 50 wide at x = 10 ends at
    // 60, so the backing starts at 65, is 300 - 50 - 25 = 225 wide and ends at 290.
    backing_ = add(NineSlice::create("cell_backing.png", Size(kSize.width - widthOf(icon_) - 25, kSize.height)),
                   Anchor::MiddleLeft, {rightOf(icon_) + 5, kSize.height / 2});
    return backing_ != nullptr;
}

void RoomCell::addCaptions(const std::string& title, const std::string& ownerName)
{
    auto* heading = backing_->add(plainLabel(title, 14), Anchor::TopLeft, at(0, 1) + Vec2(kCaptionX, -2));
    // y grows upwards, so bottom + 1 lets the two lines overlap by one unit.
    auto* name = backing_->add(plainLabel(ownerName, 12, Util::COLOR_LIGHT_BLUE), Anchor::TopLeft,
                               {kCaptionX, bottomOf(heading) + 1});
    // A long name stops at 70% of the backing, short of the marks centred at 90%.
    shrinkToWidth(name, 0.7f * widthOf(backing_));
}

void RoomCell::addHostMark()
{
    // The label is placed from the picture's position, so without the picture there is no label
    // either.
    if (const Node* mark = backing_->add(Sprite::create("icon_host.png"), Anchor::Middle, at(0.9f, 0.5f)))
        backing_->add(plainLabel(Util::LS("HOST"), 8), Anchor::TopMiddle, {mark->getPositionX(), topOf(mark) - 1});
}

void RoomCell::addReadyMark(bool ready)
{
    // The old mark takes its label along, as the label is its child. Repeated calls therefore
    // leave one mark.
    if (readyMark_)
        readyMark_->removeFromParent();
    readyMark_ = backing_->add(Sprite::create(ready ? "icon_check.png" : "icon_x.png"), Anchor::Middle, kReadyPlace,
                               kReadyMarkZ);
    if (readyMark_)
        readyMark_->add(plainLabel(ready ? "Ready" : "Not Ready", 8), Anchor::BottomMiddle, at(0.5f, 1) + Vec2(0, 3));
}

// Draws only the plate. The mark for the starting state needs its own call to addReadyMark; later
// ones come from the taps.
void RoomCell::addReadySwitch(bool ready, std::function<bool()> toggle)
{
    auto* plate = backing_->add(Sprite::create(switchPicture(ready)), Anchor::Middle, kReadyPlace);
    if (!plate)
        return;
    onTap(swallowTouches(plate), [this, plate, toggle = std::move(toggle)] {
        // Both pictures follow what toggle returns, so a change it turns down is shown as not
        // made.
        const bool nowReady = toggle();
        plate->setTexture(switchPicture(nowReady));
        addReadyMark(nowReady);
    });
}

void RoomCell::showSeeking()
{
    if (icon_->getUnitId() > 0)
        icon_->setColor(Util::COLOR_GREY_OUT);
    if (auto* loader = backing_->add(Sprite::create("rotate_loader_1.png"), Anchor::Middle, at(0.2f, 0.5f))) {
        setupPodAnimation(loader);
        backing_->add(plainLabel(Util::LS("SEEKING ALLIES..."), 14), Anchor::MiddleLeft,
                      {rightOf(loader) + 10, loader->getPositionY()});
    }
}

void RoomCell::setupPodAnimation(Node* loader)
{
    // Ten frames of 0.08 seconds make one turn in 0.8 seconds.
    loader->runAction(
        act::forever(act::animate(frameFiles("rotate_loader_", kLoaderFrames), 0.08f, {0, 0, 40.5f, 40.5f})));
}
