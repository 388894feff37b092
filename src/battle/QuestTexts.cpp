/*
 * Shows the battle's announcements in three forms: LWF movies, moving sprites and a bar that drops
 * in from the top. Sprites go through passText(), which holds the ScreenText lock until they are
 * gone. Movies and the bar take no lock, so a caller that wants the battle to wait for them must
 * hold one itself, as playerTurnEnd() does for the Perfect text.
 */
#include "battle/Quest.h"

#include "battle/QuestLayers.h"
#include "battle/nodes/Flourishes.h"
#include "coop/QuestSocketManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"

#include <map>

using namespace eng;

namespace {

// Lets the end event find the first particles again. The fireworks are added without it and are
// not removed there.
constexpr int kVictoryParticlesTag = 1024;
// Also the distance the bar slides, so that it rests fully in view and leaves completely.
constexpr float kDropBarHeight = 50;

/// By `Quest::TextSprite`.
constexpr const char* kTextPictures[] = {
    "text/text_boss_escaped.png",  "text/text_enemy_turn.png", "text/text_hits.png",     "text/text_mission_failed.png",
    "text/text_mission_start.png", "text/text_victory.png",    "text/text_you_lose.png", "text/text_your_turn.png",
    "text/text_perfect.png",       "text/text_superpower.png"};

void celebrate(const NodeLWF& victory)
{
    Node* holder = victory.node;
    victory.on("start_particles", [holder] {
        addParticles("text/text_victory/first_particles.plist", holder, centred, 0, kVictoryParticlesTag);
        float delay = 0;
        // The three bursts start at 0, 1/9 and 2/9 of a second.
        for (const Place place : {at(0.75f, 0.75f), at(0.5f, 0.75f), at(0, -0.75f)}) {
            holder->after(delay, [holder, place] { addParticles("text/text_victory/fireworks.plist", holder, place); });
            delay += 1.f / 9;
        }
    });
    victory.on("end_particles", [holder] { holder->removeChildByTag(kVictoryParticlesTag); });
}

/// Holds the battle while the text enters, rests and leaves.
void passText(Quest* quest, Sprite* text, const Action& enter, const Action& leave)
{
    quest->incTurnLock(TurnLock::ScreenText);
    // Both callers pass 0.1 s in and 0.4 s out, so with the rest of 0.5 s the battle is held for
    // one second.
    text->runAction(act::sequence(enter, act::delay(0.5f), leave, act::removeSelf(),
                                  act::call([quest] { quest->decTurnLock(TurnLock::ScreenText); })));
}

} // namespace

NodeLWF Quest::getTextLWF(TextLWF kind)
{
    // Built once, on the first call. A new kind needs an entry here, or at() throws
    // std::out_of_range.
    static const std::map<TextLWF, const char*> files{
        {TextLWF::BossIsFleeing, "text/text_boss_is_fleeing/text_boss_is_fleeing.lwf"},
        {TextLWF::EnemyTurn, "text/text_enemy_turn/text_enemy_turn.lwf"},
        {TextLWF::SquadDown, "text/text_squad_down/text_squad_down.lwf"},
        {TextLWF::MissionStart, "text/text_mission_start/text_mission_start.lwf"},
        {TextLWF::Victory, "text/text_victory/text_victory.lwf"},
        {TextLWF::YourTurn, "text/text_your_turn/text_your_turn.lwf"},
        {TextLWF::Perfect, "text/text_perfect/text_perfect.lwf"},
        {TextLWF::AllyTurn, "text/text_ally_turn/text_ally_turn.lwf"}};
    const NodeLWF text = Util::getNodeLWF(files.at(kind));
    text.node->setName(files.at(kind));
    return text;
}

void Quest::playTextLWF(TextLWF kind)
{
    const NodeLWF text = getTextLWF(kind);
    arena_->add(text.node.get(), Anchor::Middle, centred, ArenaZ::Text);
    // Handlers are attached before play(), so that no event of the movie can come too early for
    // them.
    text.on("main_done", [holder = text.node.get(), movie = text.movie.get()] { retireMovie(holder, movie); });
    if (kind == TextLWF::Victory)
        celebrate(text);
    // The ally movie has a clip for each player: with getNextUp() at 2 it plays "main_2".
    text.play(kind == TextLWF::AllyTurn ? "main_" + std::to_string(synchroniser_->getNextUp()) : "main");
}

Sprite* Quest::getTextSprite(TextSprite kind)
{
    const auto index = static_cast<std::size_t>(kind);
    // The enum's value is the index, so its order must match kTextPictures. A value past the end
    // gives null.
    return index < std::size(kTextPictures) ? Sprite::create(kTextPictures[index]) : nullptr;
}

void Quest::scrollText(TextSprite kind)
{
    Sprite* text = arena_->add(getTextSprite(kind), Anchor::MiddleRight, at(1, 0.5f), ArenaZ::Text);
    // Returns before passText(), so that a missing picture leaves no lock behind.
    if (!text)
        return;
    const Vec2 middle = arena_->getContentSize().centre();
    // The anchor is the text's right edge. With an arena 320 wide and a text of 200, that edge
    // goes from 320 to 260, which centres the text, and then to 0, where it is just out of the
    // arena.
    passText(this, text, act::moveTo(0.1f, middle + Vec2(widthOf(text) / 2, 0)), act::moveTo(0.4f, {0, middle.y}));
}

void Quest::growText(TextSprite kind)
{
    Sprite* text = arena_->add(getTextSprite(kind), Anchor::Middle, centred, ArenaZ::Text);
    if (!text)
        return;
    text->setScale(0);
    // Leaves by shrinking in height alone, so the text folds into a flat line.
    passText(this, text, act::scaleTo(0.1f, 1), act::scaleTo(0.4f, 1, 0));
}

void Quest::showDropMessage(const std::string& text)
{
    const float width = getContentSize().width;
    // Anchored by its bottom to the screen's top edge, so it starts just out of view.
    auto* bar = add(ColorLayer::create({Colors::Black, 200}, {width, kDropBarHeight}), Anchor::BottomMiddle,
                    at(0.5f, 1), SceneZ::Overlay);
    auto* label = outlinedLabel(text, 12);
    label->setDimensions({0.8f * width, 0});
    bar->add(label, Anchor::MiddleLeft, {10, kDropBarHeight / 2});
    bar->runAction(act::sequence(act::moveBy(0.25f, {0, -kDropBarHeight}), act::delay(3),
                                 act::moveBy(0.25f, {0, kDropBarHeight}), act::removeSelf()));
}
