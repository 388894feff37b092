/*
 * Builds a stage's floor and its frame of walls, and plays the change between rounds. The floor is
 * a child of this layer, while the walls hang in the arena and are held only weakly here.
 * teleport() is a chain of callbacks: the first movie's event fades the walls out, its end starts
 * the scroll and a wait, and the second movie then fades the walls in and passes on onDone.
 */
#include "battle/arena/ArenaScenery.h"

#include "battle/nodes/Flourishes.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

using namespace eng;

namespace {

constexpr int kBeamsAcross = 3;
// Seconds.
constexpr float kWallFadeTime = 0.2f;
// Also the wait before the walls return in later rounds, so that they come back as the floor
// stops.
constexpr float kScrollTime = 1;
constexpr float kFirstAbsence = 3;

/// Returns the top of the row.
float addBeams(Node* walls, const std::string& file, Vec2 anchor, float y)
{
    float x = 0, top = y;
    for (int i = 0; i < kBeamsAcross; ++i) {
        // A beam that could not be created leaves x and top as they were, so the next one takes
        // its place.
        if (const Sprite* beam = walls->add(Sprite::create(file), anchor, {x, y})) {
            x = rightOf(beam);
            top = topOf(beam);
        }
    }
    return top;
}

/// Returns the top of the column.
float addPosts(Node* walls, const std::string& picture, bool onRight, float y)
{
    for (const char* piece : {"vs_", "vl_", "vl_"}) {
        if (Sprite* post =
                walls->add(Sprite::create(piece + picture), Anchor::BottomLeft, at(onRight ? 1 : 0, 0) + Vec2(0, y))) {
            // The right-hand posts stand at the arena's right edge, and mirroring them about their
            // left anchor turns them inwards.
            post->setScaleX(onRight ? -1 : 1);
            y = topOf(post);
        }
    }
    return y;
}

} // namespace

ArenaScenery* ArenaScenery::create(const QuestStageData& stage, Node* arena)
{
    return make<ArenaScenery>(stage, arena);
}

ArenaScenery::ArenaScenery(const QuestStageData& stage, Node* arena)
    : floorPicture_(stage.imgBg), floor_(add(Sprite::create(floorPicture_), Anchor::TopMiddle, at(0.5f, 1))),
      walls_(arena->add(Node::create(arena->getContentSize()), Anchor::Middle, centred))
{
    walls_->setCascadeOpacity(true);
    buildWalls(stage.imgBorder);
}

void ArenaScenery::buildWalls(const std::string& picture)
{
    const float foot = addBeams(walls_, "h_" + picture, Anchor::MiddleLeft, 0);
    addPosts(walls_, picture, false, foot);
    const float head = addPosts(walls_, picture, true, foot);
    addBeams(walls_, "h_" + picture, Anchor::BottomLeft, head);
}

void ArenaScenery::teleport(bool firstRound, std::function<void()> onDone)
{
    const auto bringWallsBack = [this, onDone = std::move(onDone)] {
        playWallMovie("wall_teleport_in/wall_teleport_in.lwf", "fadein_start", 255, onDone);
    };
    playWallMovie("wall_teleport_out/wall_teleport_out.lwf", "fadeout_start", 0, [this, firstRound, bringWallsBack] {
        if (!firstRound)
            scrollFloor();
        after(firstRound ? kFirstAbsence : kScrollTime, bringWallsBack);
    });
}

void ArenaScenery::scrollFloor()
{
    if (!floor_)
        return;
    const Vec2 height(0, heightOf(floor_));
    const Action scroll = act::moveBy(kScrollTime, -height);
    floor_->runAction(act::sequence(scroll, act::removeSelf()));
    // The new floor starts one height above the old one, and both move down by that height in the
    // same time, so no gap opens between them. From here on floor_ is the new one, and the old one
    // removes itself after its scroll.
    floor_ = add(Sprite::create(floorPicture_), Anchor::TopMiddle, floor_->getPosition() + height);
    floor_->runAction(scroll);
}

void ArenaScenery::playWallMovie(const std::string& file, const std::string& fadeEvent, int opacity,
                                 std::function<void()> onDone)
{
    // On the screen itself, so that it plays in front of the walls.
    playMovieOnce(file, getParent(), at(0.5f, 0.62f), 0, std::move(onDone)).on(fadeEvent, [this, opacity] {
        walls_->runAction(act::fadeTo(kWallFadeTime, opacity));
    });
}
