#pragma once

// The enumerations of the quest world. Their numbers are the server's.

enum class QuestMode : int { None = 0, Solo = 1, Multi = 2 };

/// The clock's weekday, as `Util::getCurrentWeekDay` gives it: Monday 1 to Sunday 7.
using WeekDay = int;

/// The day on which an event is held.
enum class DayOfWeek : int {
    None = 0,
    Everyday = 1,
    Monday = 2,
    Tuesday = 3,
    Wednesday = 4,
    Thursday = 5,
    Friday = 6,
    Saturday = 7,
    Sunday = 8,
};

/// The kinds of event that the player can buy open outside their weekday.
enum class EventType : int { None = 0, XpExpedition = 1, MorphMining = 2 };

/// What makes a stage's reward due. A completion answer names the origin of each reward with the same numbers.
enum class RewardTrigger : int { None = 0, Complete = 1, InitialComplete = 2, SpeedClear = 3 };

/// Whether a stage is still offered once it has been cleared.
enum class StageAvailable : int { None = 0, Always = 1, Once = 2 };

enum class BossType : int { None = 0, MiniBoss = 1, Boss = 2 };

/// What an obstacle belongs to. An enemy's obstacle names that enemy's formation position as its owner id.
enum class ObstacleOwner : int { None = 0, Battle = 1, Enemy = 2 };
