// All that the battle's rules need of the scene that shows them: the player's aim, and the turn locks.
#pragma once

#include <string>

class QuestControls {
public:
    virtual ~QuestControls() = default;

    /// The direction of the pull in whole degrees; the unit flies the opposite way.
    virtual int getAim() const = 0;
    virtual bool getSuperPowerActive() const = 0;
    virtual void incTurnLock(const std::string& name) = 0;
    virtual void decTurnLock(const std::string& name) = 0;
};
