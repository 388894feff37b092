// Something that is told of a battle's events as they are shown.
#pragma once

#include "data/battle/GameEvent.h"

class Observer {
public:
    virtual ~Observer() = default;
    virtual void onNotify(GameEvent event) = 0;
};
