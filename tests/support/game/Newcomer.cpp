/*
 * Drives the game as a player without foreknowledge. playUntil repeats single moves until the
 * caller's condition holds, and move offers the running screen to one handler after another until
 * one of them acts. The handlers share the battle helper, the aiming player and the counters, and
 * they hand longer sequences to the title, results and summon steps. A handler that finds nothing
 * to do returns false, so the wait around it tries again.
 */
#include "tests/support/game/Newcomer.h"

#include "engine/core/Text.h"
#include "frame/Navigation.h"
#include "frame/Util.h"
#include "frame/popups/Dialog.h"
#include "frame/popups/IconDialogPopup.h"
#include "frame/widgets/Button.h"
#include "shop/summon/GachaAnimation.h"
#include "tests/support/game/ResultSteps.h"
#include "tests/support/game/SummonSteps.h"
#include "tests/support/game/TitleSteps.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace eng;

namespace {

constexpr const char* kPointer = "tapNode";
constexpr int kMostMoves = 300;
/// The time that a popup or a hole takes to come to rest.
constexpr float kGlance = 0.7f;
/// How far from its hole the pointer may stand.
constexpr float kPointerReach = 40;

float distanceTo(const Rect& rect, Vec2 point)
{
    // Clamping gives the rectangle's point nearest to the pointer, so a pointer inside counts as
    // distance 0. With a rectangle from (100, 200) to (180, 260), the point (190, 230) clamps to
    // (180, 230) and lies 10 away.
    const Vec2 nearest{std::clamp(point.x, rect.minX(), rect.maxX()), std::clamp(point.y, rect.minY(), rect.maxY())};
    return (point - nearest).length();
}

std::string screenName()
{
    return Util::getScreenName(runningScreen()->getScreenId());
}

} // namespace

Newcomer::Newcomer(Journey& game, std::string shotPrefix)
    : game_(game), battle_(game), shotPrefix_(std::move(shotPrefix))
{
}

void Newcomer::playUntil(const std::string& what, const std::function<bool()>& condition)
{
    // The condition is tested before each move, so a goal already reached costs no move. The limit
    // catches a tutorial that keeps offering leads without getting anywhere; one that offers none
    // is left to the wait below.
    for (int moves = 0; !condition(); ++moves) {
        if (moves == kMostMoves)
            game_.fail("Went round in circles on the way to " + what);
        game_.waitUntil("a lead towards " + what, [&] { return condition() || move(); });
    }
}

bool Newcomer::move()
{
    // The order is a priority, and the first handler that acts ends the move. Messages and lessons
    // come first because they lie over whatever else the screen shows. The check for a running
    // screen must stay in front, since several handlers dereference it.
    return runningScreen() && (answerMessage() || readLesson() || fight() || followPointer() || watchResults() ||
                               workSummonMachine() || passTitle());
}

bool Newcomer::passTitle()
{
    if (!isScreenRunning(Screen::IntroMovie) && !game_.sees("start/tap_to_start.png"))
        return false;
    title::tapToStart(game_);
    return true;
}

bool Newcomer::answerMessage()
{
    const Dialog* message = runningScreen()->getMessageDialog();
    if (!message || !message->isOpen())
        return false;
    game_.wait(kGlance);
    game_.tap("okBtn");
    return true;
}

bool Newcomer::readLesson()
{
    const auto popups = game_.all<IconDialogPopup>();
    const auto open = std::ranges::find_if(popups, &Popup::isOpen);
    if (open == popups.end())
        return false;
    // Holding a reference keeps the popup alive through the tap, so that it can still be asked
    // afterwards whether it is open.
    const Ref<IconDialogPopup> lesson = *open;
    game_.wait(kGlance);
    look("lesson");
    const auto& parts = lesson->getChildren();
    const auto button = std::ranges::find_if(parts, [](Node* part) { return dynamic_cast<Button*>(part); });
    game_.tap(button == parts.end() ? nullptr : button->get());
    if (lesson->isOpen())
        game_.fail("The lesson does not close");
    return true;
}

bool Newcomer::followPointer()
{
    if (!game_.sees(kPointer) || !hole() || runningScreen()->getChildByTag(BaseScene::kEventBlockTag))
        return false;
    // Pointer and hole are looked up again after the wait, because either may have moved or gone
    // meanwhile. If one has gone, the move counts as not made and the caller tries again.
    game_.wait(kGlance);
    const Node* pointer = game_.find(kPointer);
    const std::optional<Rect> target = hole();
    if (!pointer || !target)
        return false;
    look(screenName());
    EXPECT_LE(distanceTo(*target, pointer->getWorldPosition()), kPointerReach) << "on " << screenName();
    game_.tap(target->centre());
    ++pointersFollowed_;
    return true;
}

bool Newcomer::fight()
{
    if (battle_.isOver())
        return false;
    // Between shots the battle may still want its loot collected, and only a successful collection
    // counts as a move.
    if (!battle_.isReadyToShoot())
        return battle_.collectLoot();
    if (shotsTaken_++ == 0)
        look("battle");
    battle_.shoot(aim_.choose(battle_.model()));
    return true;
}

bool Newcomer::watchResults()
{
    if (isScreenRunning(Screen::QuestReward)) {
        results::revealRewards(game_, results::Pace::Watch);
        game_.wait(kGlance);
        look("rewards");
        results::leaveRewards(game_);
        return true;
    }
    // Without an active CONTINUE this is no move yet, which leaves the other handlers free to deal
    // with a lesson or message on the result screen.
    if (!isScreenRunning(Screen::QuestResult) || !results::offers(game_, "CONTINUE"))
        return false;
    game_.wait(kGlance);
    look("loot");
    results::tapButton(game_, "CONTINUE");
    return true;
}

bool Newcomer::workSummonMachine()
{
    if (!game_.first<GachaAnimation>())
        return false;
    game_.wait(kGlance);
    look("machine");
    slideIntoMachine(game_);
    // The presentation must be running before the picture is taken and before tapThroughNewUnits,
    // whose loop ends at once when it finds no presentation.
    game_.waitUntil("the new unit", [] { return isScreenRunning(Screen::UnitAcquireAnimation); });
    game_.wait(4);
    look("new-unit");
    tapThroughNewUnits(game_);
    return true;
}

std::optional<Rect> Newcomer::hole() const
{
    const auto blockers = game_.findAll("tapBlocker");
    if (blockers.empty())
        return std::nullopt;
    const Size screen = visibleSize();
    Vec2 low;
    Vec2 high{screen.width, screen.height};
    // The blocker consists of pieces around the hole. A piece narrower than the screen bounds it
    // left or right, a full-width one below or above, and a piece that starts at the screen's edge
    // sets the low side. On a 320 by 480 screen, pieces spanning x 0 to 100, x 180 to 320, y 0 to
    // 200 and y 260 to 480 leave an 80 by 60 hole at (100, 200).
    for (const Node* blocker : blockers) {
        const Rect box = blocker->getWorldBoundingBox();
        if (box.size.width < screen.width)
            box.minX() > 0 ? high.x = box.minX() : low.x = box.maxX();
        else
            box.minY() > 0 ? high.y = box.minY() : low.y = box.maxY();
    }
    return Rect(low, {high.x - low.x, high.y - low.y});
}

void Newcomer::look(const std::string& subject)
{
    // The number rises only when a picture is taken, so the names sort in the order of play: the
    // prefix "day" gives "day-01-lesson", then "day-02-battle".
    if (!shotPrefix_.empty())
        game_.screenshot(format("%s-%02d-%s", shotPrefix_.c_str(), ++pictures_, subject.c_str()));
}
