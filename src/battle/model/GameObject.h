// Passes battle events on to its observers, which it does not own.
#pragma once

#include "battle/model/Observer.h"

#include <vector>

class GameObject {
public:
    GameObject() = default;
    GameObject(const GameObject&) = default;
    GameObject(GameObject&&) = default;
    GameObject& operator=(const GameObject&) = default;
    GameObject& operator=(GameObject&&) = default;
    virtual ~GameObject() = default;

    void addObserver(Observer* observer) { observers_.push_back(observer); }

    /// Tells every observer, in the order in which they were added.
    void notify(GameEvent event) const
    {
        for (Observer* observer : observers_)
            observer->onNotify(event);
    }

private:
    std::vector<Observer*> observers_;
};
