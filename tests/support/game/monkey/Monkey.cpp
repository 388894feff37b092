/*
 * Plays at random, from a seed, against a server whose network misbehaves. play() makes one move
 * after another, each followed by a pause, while every frame passes through turnFrame(), which
 * moves the network on and looks for progress. The count of moves since the last progress links
 * the two: it calms the network when it grows, and fails the run when it grows too far.
 */
#include "tests/support/game/monkey/Monkey.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Layout.h"
#include "frame/Navigation.h"
#include "tests/support/game/BattleSteps.h"
#include "tests/support/game/monkey/FlakyNetwork.h"

using namespace eng;

namespace {

// Well below the dead end, so a stuck run gets some 580 moves on a calm network before it fails.
constexpr int kMovesUntilCalm = 120;
constexpr int kMovesUntilDeadEnd = 700;
/// Drawing is slow, so only one frame in so many moves is drawn.
constexpr int kMovesPerDrawing = 25;

/// Tries at an end for a drag that is far enough from its start.
constexpr int kDragEndTries = 8;

constexpr int kTypingPercent = 70;
constexpr int kShootingPercent = 60;
constexpr int kHastePercent = 30;
constexpr int kHastyFrames = 20;

// From no time at all to more than a day, so that a return can also fall on a later date.
constexpr double kSecondsAway[] = {0, 5, 10 * 60, 2 * 3600, 26 * 3600};
// Among them are a number too large for 64 bits, printf directives, quotes and characters of
// several bytes.
constexpr const char* kTexts[] = {"Ace",
                                  "Nova7",
                                  "101",
                                  "12345",
                                  "0",
                                  "-1",
                                  "99999999999999999999",
                                  " ",
                                  "%s%n%d",
                                  "'\"\\&=<>",
                                  "パイロット",
                                  "🚀",
                                  "a rather long text that no field has room for"};

} // namespace

Monkey::Monkey(std::uint32_t seed, JourneyOptions options) : Journey(std::move(options)), seed_(seed), dice_(seed)
{
    // The game's chance, the server's and the monkey's own all follow from the one seed.
    Clock::fixRandomSeed(seed);
    server().seedRandom(seed);
}

Monkey::~Monkey() = default;

void Monkey::play(int moves)
{
    network_ = std::make_unique<FlakyNetwork>(server(), seed_);
    // Goes on past the given number, on a calm network, until a move brings progress, so a run
    // cannot end stuck without failing.
    for (int move = 0; move < moves || movesSinceProgress_ > 0; ++move) {
        // If move 49 brought the last progress, the count reaches 701 at move 750, and the message
        // names move 50, the first one without any.
        if (++movesSinceProgress_ > kMovesUntilDeadEnd)
            fail(format("Seed %u came to a dead end at move %d", seed_, move - kMovesUntilDeadEnd));
        network_->setCalm(move >= moves || movesSinceProgress_ > kMovesUntilCalm);
        makeMove();
        pause();
        if (move % kMovesPerDrawing == 0)
            director().draw();
    }
    settle();
    // This takes the hook off the server and lets held answers through again.
    network_.reset();
}

void Monkey::turnFrame()
{
    // The network goes first, so that whether answers are held is settled before the frame runs.
    // Outside play() there is none.
    if (network_)
        network_->turnFrame();
    Journey::turnFrame();
    watchProgress();
}

void Monkey::watchProgress()
{
    if (Scene* scene = director().getRunningScene(); scene != scene_.get()) {
        scene_ = scene;
        movesSinceProgress_ = 0;
        if (const BaseScene* screen = runningScreen()) {
            screensReached_.insert(screen->getScreenId());
            log(format("monkey: on screen %d", toTag(screen->getScreenId())));
        }
    }
    const Quest* battle = BattleSteps(*this).quest();
    // Both the firing of a shot and its end count as progress. Without a battle, no shot is under
    // way.
    if (const bool fired = battle && battle->hasFired(); std::exchange(shotIsUnderWay_, fired) != fired)
        movesSinceProgress_ = 0;
}

void Monkey::makeMove()
{
    if (Input::textFocus() && dice_.percent(kTypingPercent))
        return typeSomething();
    if (BattleSteps(*this).isReadyToShoot() && dice_.percent(kShootingPercent))
        return shoot();

    // Weights and moves pair up by position, and the weights add up to 100. A draw of 70 passes
    // the 62 and the first 7, leaves 1, and so picks the third move, tapTwoThings.
    static const std::vector<float> weights{62, 7, 7, 5, 9, 3, 1, 4, 2};
    static constexpr std::array moves{&Monkey::tapOnce,       &Monkey::tapTwice, &Monkey::tapTwoThings,
                                      &Monkey::holdDown,      &Monkey::dragAway, &Monkey::interruptTouch,
                                      &Monkey::typeSomething, &Monkey::goBack,   &Monkey::leaveAndReturn};
    (this->*moves.at(dice_.weighted(weights)))();
}

Vec2 Monkey::aim(const char* gesture, bool atPictures)
{
    const Vec2 point = targets_.pick(all<Node>(), atPictures);
    log(format("monkey: %s at (%.0f, %.0f)", gesture, point.x, point.y));
    return point;
}

// A hasty move lands in the middle of whatever the last one set off.
void Monkey::pause()
{
    if (dice_.percent(kHastePercent))
        step(dice_.below(kHastyFrames));
    else
        wait(dice_.between(0.36f, 0.9f));
}

// The finger may lift within the frame in which it came down.
void Monkey::tapOnce()
{
    const Vec2 point = aim("tap");
    Input::touchBegan(point);
    step(dice_.below(4));
    Input::touchEnded(point);
}

void Monkey::tapTwice()
{
    const Vec2 point = aim("double tap");
    for (int taps = 0; taps < 2; ++taps) {
        Input::touchBegan(point);
        Input::touchEnded(point);
        // Half of the time no frames are asked for here, otherwise up to 29, so the two taps may
        // count as one gesture or as two.
        step(dice_.percent(50) ? 0 : dice_.below(30));
    }
}

// The second tap reaches the screen that the first may have left already.
void Monkey::tapTwoThings()
{
    tapOnce();
    if (dice_.percent(25))
        goBack();
    else
        tapOnce();
}

void Monkey::holdDown()
{
    press(aim("hold"));
    wait(dice_.between(0.5f, 1.5f));
    release();
}

// Also from a picture, and a long way: a thing that can be grabbed may be all there is to a screen, and may have to
// go far.
void Monkey::dragAway()
{
    const Vec2 from = aim("drag", true);
    const float length = visibleSize().height / 3;
    Vec2 to = from;
    // Stops at the first point at least a third of the screen's height away. If all eight tries
    // fall short, the last one is used.
    for (int tries = 0; tries < kDragEndTries && to.distance(from) < length; ++tries)
        to = dice_.within({{}, visibleSize()});
    log(format("monkey: drag ends at (%.0f, %.0f)", to.x, to.y));
    drag(from, to, dice_.between(0.03f, 0.3f));
}

void Monkey::shoot()
{
    log("monkey: shot");
    const Vec2 from = BattleSteps(*this).quest()->getArena()->getWorldBoundingBox().centre();
    // The drag is always 100 long and starts at the arena's centre, so chance decides only its
    // direction.
    drag(from, from + Vec2(100, 0).rotated(toRadians(dice_.between(0, 360))), 0);
}

void Monkey::interruptTouch()
{
    const Vec2 point = aim("interrupted touch");
    press(point);
    // Up to 60 either way along each axis.
    if (dice_.percent(50))
        moveTo(point + dice_.within({-60, -60, 120, 120}), 0);
    if (dice_.percent(70))
        goBack();
    else
        leaveAndReturn();
    // The finger is still down here, so it may lift on a different screen from the one it touched.
    pause();
    release();
}

void Monkey::typeSomething()
{
    const char* text = kTexts[dice_.below(std::size(kTexts))];
    // The text goes in as an argument and not as the format, because one of the texts is itself
    // made of directives.
    log(format("monkey: typing \"%s\"", text));
    // Up to 19 letters go, so the text may replace what the field held or be added to the rest of
    // it.
    for (int letters = dice_.below(20); letters > 0; --letters)
        Input::key(Key::Backspace);
    type(text);
    if (dice_.percent(60))
        pressReturn();
}

void Monkey::goBack()
{
    log("monkey: back key");
    Input::key(Key::Back);
}

void Monkey::leaveAndReturn()
{
    const double seconds = kSecondsAway[dice_.below(std::size(kSecondsAway))];
    log(format("monkey: away for %.0f s", seconds));
    goToBackground();
    step();
    // The time passes between leaving and returning, so the game meets the whole jump at once when
    // it comes back.
    skipTime(seconds);
    comeToForeground();
}
