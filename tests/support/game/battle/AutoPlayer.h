// A simple player that aims by trying shots on the model. Trying changes neither the model nor the random sequence,
// so a journey can ask it about a live battle and then make the drag itself.
#pragma once

#include "battle/model/QuestModel.h"

#include <functional>
#include <optional>
#include <random>

struct Shot {
    int aim = 0; ///< The direction of the pull, in degrees.
    bool superPower = false;

    /// The finger's way, from where it goes down to where it lets go.
    eng::Vec2 drag(float length = 80) const;
};

class AutoPlayer {
public:
    struct Skill {
        int tries;  ///< Aims that it weighs, spread around the circle.
        int wobble; ///< Degrees by which its hand may miss the best of them.
    };
    static constexpr Skill kCareful{24, 0};
    static constexpr Skill kRough{4, 12};
    static constexpr Skill kBlind{1, 0};

    explicit AutoPlayer(Skill skill = kCareful, unsigned seed = 1) : skill_(skill), hand_(seed) {}

    /// The active unit's most useful shot. It arms a super power that is ready, if it may.
    Shot choose(const QuestModel& model, bool mayUseSuperPower = true);

    /// The state that the shot would lead to.
    static QuestState preview(const QuestModel& model, Shot shot);
    /// The first aim whose outcome is wanted, for a test that needs a certain thing to happen.
    static std::optional<Shot> find(const QuestModel& model, const std::function<bool(const QuestState&)>& isWanted,
                                    bool superPower = false);
    /// The first aim whose shot has an event of this kind.
    static std::optional<Shot> find(const QuestModel& model, GameEventType wanted);

private:
    int roll(int limit) { return static_cast<int>(hand_() % limit); }

    Skill skill_;
    std::mt19937 hand_;
};

/// The events of one kind in a state's motion with their frames, in the order in which they are shown.
std::vector<std::pair<int, GameEventData>> eventsOf(const QuestState& state, GameEventType type);
