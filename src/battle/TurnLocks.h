// The holds on the battle's turn machine. Whatever must finish before the battle goes on takes a lock by name, and the
// machine advances only while none is held.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

/// The scene's and the co-op synchroniser's locks. The enemy nodes and the HUD name their own.
namespace TurnLock {
inline constexpr const char* Input = "Input";
inline constexpr const char* ScreenText = "Screen Text";
inline constexpr const char* RoundTransition = "Round Transition";
inline constexpr const char* Perfect = "Perfect";
inline constexpr const char* Paused = "Paused";
inline constexpr const char* Round = "Round";
inline constexpr const char* Motion = "Motion";
inline constexpr const char* MiniGame = "MiniGame";
inline constexpr const char* Turn = "Turn";
inline constexpr const char* Calc = "Calc";
inline constexpr const char* Preload = "Preload";
inline constexpr const char* EnemyDied = "Enemy Died";
inline constexpr const char* Skill = "Skill";
inline constexpr const char* BossAppear = "Boss appear";
inline constexpr const char* Lose = "LOSE";
inline constexpr const char* Received = "Received";
} // namespace TurnLock

class TurnLocks {
public:
    /// A name may be taken several times; each needs its own release.
    void take(const std::string& name) { names_.push_back(name); }
    /// Does nothing for a name that is not held.
    void release(const std::string& name)
    {
        if (const auto held = std::ranges::find(names_, name); held != names_.end())
            names_.erase(held);
    }
    void releaseAll(const std::string& name) { std::erase(names_, name); }

    bool holds(const std::string& name) const { return std::ranges::find(names_, name) != names_.end(); }
    bool empty() const { return names_.empty(); }
    /// In the order taken.
    const std::vector<std::string>& names() const { return names_; }

private:
    std::vector<std::string> names_;
};
