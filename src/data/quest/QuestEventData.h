#pragma once

#include "data/quest/QuestTypes.h"

#include <string>

/// A special mission: the schedule on which an event map is open. Times are UTC.
struct QuestEventData {
    static constexpr int kStatusOn = 2;

    int eventId = -1;
    int mapId = 0;
    std::string name;
    std::string img;
    std::string bannerImg;
    DayOfWeek dayOfWeek = DayOfWeek::None;
    int status = 0;
    EventType type = EventType::None;
    int displayOrder = 0;
    std::string published;
    std::string expired; ///< Empty for no end.
    int publishedTimestamp = 0;
    int expiredTimestamp = 0;
};

/// While its event is on, the event unit deals more damage to the target unit.
struct EventUnitData {
    int eventUnitId = 0;
    int targetUnitId = 0;
    int multiplier = 0; ///< Percent.

    bool operator==(const EventUnitData&) const = default;
};
