/*
 * Decides which event maps are running now and prepares them for display. An event is on when it
 * is published and is either held every day, due on today's weekday, or covered by a running
 * unlock of its type. activeEventMaps() finds the first such event of each map, applies the
 * caller's filter, puts the event's name and image on a copy of the map, and sorts the result.
 * Publication is checked against Util's current time, while countdowns and unlocks use the server
 * time kept by the data manager.
 */
#include "data/quest/QuestManager.h"

#include "data/DataManager.h"
#include "data/Tables.h"
#include "frame/Util.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kNoEnd = -1;
constexpr int kNeverUnlocked = -1;

constexpr const char* kWeekdayKeys[] = {"Mon", "Tues", "Wed", "Thurs", "Fri", "Sat", "Sun"};

bool isHeldOnTodaysWeekday(const QuestEventData& event)
{
    return event.dayOfWeek == QuestManager::getDayOfWeek(Util::getCurrentWeekDay());
}

bool isPublished(const QuestEventData& event)
{
    if (event.status != QuestEventData::kStatusOn || event.published.empty())
        return false;
    const std::string now = Util::getCurrentTime();
    // The times are compared as text, which is right only while both sides share one fixed-width
    // format with the largest unit first: "2020-01-09" sorts before "2020-01-10", but "2020-1-9"
    // would not.
    return event.expired.empty() || (event.published < now && now < event.expired);
}

} // namespace

DayOfWeek QuestManager::getDayOfWeek(WeekDay weekDay)
{
    if (weekDay < 1 || weekDay > std::ssize(kWeekdayKeys))
        return DayOfWeek::Everyday;
    // Day 1 gives Monday and day 7 Sunday, which relies on the enumerators being consecutive.
    return static_cast<DayOfWeek>(static_cast<int>(DayOfWeek::Monday) + weekDay - 1);
}

std::string QuestManager::getDayOfWeekStr(DayOfWeek day)
{
    if (day == DayOfWeek::Everyday)
        return {};
    if (day < DayOfWeek::Monday || day > DayOfWeek::Sunday)
        return "Unknow day of week";
    return Util::LS(kWeekdayKeys[static_cast<int>(day) - static_cast<int>(DayOfWeek::Monday)]);
}

// The result can be -1 for a real unlock too, when the estimated server time is a second behind,
// so kNeverUnlocked alone does not prove that there was none.
int QuestManager::getLapseTimeSinceLastUnlocked(EventType type) const
{
    const auto unlock = eventUnlockInfo.find(type);
    if (unlock == eventUnlockInfo.end())
        return kNeverUnlocked;
    return static_cast<int>(dataManager().getServerTime() - unlock->second.updatedTimestamp);
}

bool QuestManager::isEventUnlocked(EventType type) const
{
    // Right after the purchase the lapse is 0, or below it when our estimate of the server's clock lags.
    const int lapse = getLapseTimeSinceLastUnlocked(type);
    // Looks for the entry itself because a negative lapse is ambiguous. The end is exclusive: with
    // a period of 3600, second 3599 is still unlocked and second 3600 is not.
    if (!eventUnlockInfo.contains(type) || lapse >= questUnlockedPeriod)
        return false;
    Util::log(std::to_string(lapse) + " seconds passed since unlocked.");
    return true;
}

int QuestManager::getExpireCountDown(const QuestEventData& event)
{
    if (event.expired.empty())
        return kNoEnd;
    const int left = dataManager().secondsUntil(event.expiredTimestamp);
    // An event that is on every day, or only through an unlock, does not close with today, so its
    // own end is what counts.
    if (!isHeldOnTodaysWeekday(event))
        return left;
    // The remainder is the time since midnight UTC: at server time 100000 it is 13600, which
    // leaves 72800 seconds of the day. The event's own end wins if it comes sooner.
    return std::min(left, kSecondsPerDay - static_cast<int>(dataManager().getServerTime() % kSecondsPerDay));
}

// Takes the first event on the map's schedule whether or not it is on; getActiveQuestEvent() is
// the one that checks.
QuestEventData QuestManager::getQuestEvent(int mapId) const
{
    const std::vector<QuestEventData> events = findOrEmpty(eventsByMap, mapId);
    return events.empty() ? QuestEventData{} : events.front();
}

bool QuestManager::isEventOn(const QuestEventData& event) const
{
    const std::string logPrefix = "Event mapid: " + std::to_string(event.mapId);
    Util::log(logPrefix + ", eventid: " + std::to_string(event.eventId) + " checking...");
    // Comes before the weekday checks, so an unlock can replace the right weekday but cannot open
    // an event that is switched off or has expired.
    if (!isPublished(event))
        return false;
    if (event.dayOfWeek == DayOfWeek::Everyday)
        Util::log(logPrefix + " is held everyday.");
    else if (isHeldOnTodaysWeekday(event))
        Util::log(logPrefix + " is being held today.");
    else if (isEventUnlocked(event.type))
        Util::log(logPrefix + " is being unlocked.");
    else
        return false;
    return true;
}

// If several events of one map are on, the first in the schedule wins. With none, the default
// event's id of -1 tells the caller so.
QuestEventData QuestManager::getActiveQuestEvent(int mapId) const
{
    for (const QuestEventData& event : findOrEmpty(eventsByMap, mapId)) {
        if (isEventOn(event))
            return event;
    }
    return {};
}

QuestMapData QuestManager::getEventUpdatedQuestMap(QuestMapData map, const QuestEventData& event) const
{
    map.name = event.name;
    map.eventImg = event.img;
    // The form with spaces must go first. The other way round, "A <br> B" would keep a space on
    // both sides of the line break.
    Util::strReplace(map.name, " <br> ", "\n");
    Util::strReplace(map.name, "<br>", "\n");

    const std::map<int, int> cleared = getClearMap(map.mapId);
    // `map` is a copy, so the cleared stages vanish only from what is shown and the loaded map
    // keeps them.
    std::erase_if(map.stages, [&](const QuestStageData& stage) {
        return stage.stageAvailable != StageAvailable::Always && cleared.contains(stage.stageId);
    });
    return map;
}

std::vector<QuestMapData> QuestManager::activeEventMaps(const EventFilter& isWanted) const
{
    std::vector<QuestMapData> eventMaps;
    std::map<int, int> displayOrders;
    std::map<int, int> secondsLeft;
    for (const QuestMapData& map : maps) {
        const QuestEventData event = getActiveQuestEvent(map.mapId);
        if (event.eventId <= 0 || !isWanted(event))
            continue;
        eventMaps.push_back(getEventUpdatedQuestMap(map, event));
        // The sort keys belong to the event and not to the map, so they are handed to
        // sortActiveEvents() separately, by map id.
        displayOrders.emplace(map.mapId, event.displayOrder);
        secondsLeft.emplace(map.mapId, getExpireCountDown(event));
    }
    sortActiveEvents(eventMaps, displayOrders, secondsLeft);
    return eventMaps;
}

std::vector<QuestMapData> QuestManager::getActiveEvents(QuestMode) const
{
    return activeEventMaps([](const QuestEventData&) { return true; });
}

std::vector<QuestMapData> QuestManager::getActiveElementalWeeklyEvents(QuestMode,
                                                                       const std::vector<Element>& elements) const
{
    return activeEventMaps([&](const QuestEventData& event) {
        return event.dayOfWeek != DayOfWeek::Everyday && intersectElements(elements, getElementByMapId(event.mapId));
    });
}

void QuestManager::sortActiveEvents(std::vector<QuestMapData>& events, const std::map<int, int>& displayOrderByMapId,
                                    const std::map<int, int>& secondsLeftByMapId)
{
    // Display order comes first and the time left breaks ties: (1, 60) sorts before (1, 500), and
    // both before (2, 10). Full ties keep the order of `maps`.
    std::ranges::stable_sort(events, {}, [&](const QuestMapData& map) {
        return std::pair(findOrEmpty(displayOrderByMapId, map.mapId), findOrEmpty(secondsLeftByMapId, map.mapId));
    });
}
