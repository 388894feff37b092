#pragma once

#include "engine/core/Object.h"

class Quest;

/// One turn lock that a node holds at most once, so that it releases exactly what it took.
class HeldLock {
public:
    explicit HeldLock(const char* name) : name_(name) {}

    /// Does nothing while it is held already.
    void take(Quest* scene);
    /// Does nothing unless it is held.
    void release();

private:
    const char* name_;
    eng::Weak<Quest> heldOn_;
};
