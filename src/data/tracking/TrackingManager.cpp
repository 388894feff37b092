/*
 * Passes app events to the outside analytics service through TrackingBridge and battle summaries
 * to the game server through NetworkRequest. The bridge reports stop early when `enabled` is
 * false; the battle path never looks at it. A battle's turn and continue counts live in
 * KeyValueStore: trackQuestStart resets them for a new quest, the turn and continue methods raise
 * them, and trackQuestEnd reads them for the summary. The calls therefore have to come in that
 * order.
 */
#include "data/tracking/TrackingManager.h"

#include "data/Answers.h"
#include "data/coop/RoomData.h"
#include "data/purchase/AppsStoreProduct.h"
#include "data/quest/QuestManager.h"
#include "data/user/PlayerSwitch.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "frame/NativeBridge.h"
#include "frame/TrackingBridge.h"
#include "frame/Util.h"
#include "net/NetworkRequest.h"

#include <ctime>
#include <sstream>

using namespace eng;

namespace {

constexpr const char* kFirstLaunchProperty = "firstLaunch";
// With CLOCKS_PER_SEC at 1000000 this is 1000 ticks. Dividing by 1000.0 rather than 1000 keeps the
// fraction on platforms where the rate is no multiple of 1000.
constexpr double kClockTicksPerMillisecond = CLOCKS_PER_SEC / 1000.0;

/// A store's price text as a number.
struct Price {
    explicit Price(const std::string& storeText) : text(storeText), digits(storeText)
    {
        // Reading a number stops at the first comma, so "1,200" would give 1; with the commas gone
        // it gives 1200. Text that does not start with a number gives 0.
        std::erase(digits, ',');
        std::istringstream(digits) >> number;
    }

    std::string describe() const
    {
        return " price: " + text + " price_str: " + digits + " price_num: " + std::to_string(number);
    }

    std::string text;
    std::string digits;
    float number = 0;
};

// Returns the new count, so that a caller can log it without reading the store again.
int increment(const std::string& counter)
{
    const int count = KeyValueStore::instance().getInt(counter) + 1;
    KeyValueStore::instance().setInt(counter, count);
    return count;
}

std::string resultText(TrackQuestStatus status)
{
    switch (status) {
    case TrackQuestStatus::Won:
        return QuestManager::BATTLE_STATUS_WIN;
    case TrackQuestStatus::Lost:
        return QuestManager::BATTLE_STATUS_LOSE;
    case TrackQuestStatus::Quit:
        return QuestManager::BATTLE_STATUS_QUIT;
    }
    // Reached only by a value outside the three enumerators. With no default case, compilers can
    // warn when a new status is not handled above.
    return "";
}

} // namespace

TrackingManager* TrackingManager::getInstance()
{
    // A local static is built once, on the first call, even if several threads arrive together.
    // The lambda ties the log line to that one construction.
    static TrackingManager instance = [] {
        Util::log("TrackingManager singleton instance is created.");
        return TrackingManager();
    }();
    return &instance;
}

TrackingManager& trackingManager()
{
    return *TrackingManager::getInstance();
}

// The switch is read once, here. A later change of the property has no effect on this object.
TrackingManager::TrackingManager() : enabled(isSwitchOn("enableTracking"))
{
    // Runs whether or not tracking is enabled.
    TrackingBridge::initialSetup(false);
}

void TrackingManager::trackAppLaunch()
{
    if (!enabled)
        return;
    TrackingBridge::startApsalarSession(true);
    Util::log("Send apsalar traking event for app launch");
    // The first launch sends both "First Launch" and "Launch", later ones just "Launch". Since the
    // disabled case returned above without setting the property, the launch that counts as first
    // is the first one with tracking on.
    if (NativeBridge::getNativeUserProperty(kFirstLaunchProperty) != "done") {
        NativeBridge::setNativeUserProperty(kFirstLaunchProperty, "done");
        TrackingBridge::sendApsalarEvent("First Launch", {});
    }
    TrackingBridge::sendApsalarEvent("Launch", {});
}

void TrackingManager::trackAppEnterBackground()
{
    if (!enabled)
        return;
    Util::log("End apsalar session");
    TrackingBridge::endApsalarSession();
}

void TrackingManager::trackScene(const std::string& name)
{
    if (!enabled)
        return;
    Util::log("----------- tracking scene: " + name);
    TrackingBridge::setSceneName(name);
}

void TrackingManager::trackEvent(const std::string& category, const std::string& action, const std::string& label,
                                 int value)
{
    if (!enabled)
        return;
    Util::log("----------- tracking category: " + category + " action: " + action + " label: " + label + " value " +
              std::to_string(value));
    TrackingBridge::setEvent(category, action, label, value);

    // Some events are also sent under names of their own, and both category and action have to
    // match. "quest" with "start" sends one, while "quest" with "complete" goes no further than
    // setEvent. The end of the tutorial is sent to two receivers. These names are what the
    // receivers see, so changing one starts a different event there.
    if (category == CATEGORY_QUEST && action == ACTION_QUEST_START) {
        TrackingBridge::sendMIEvent("Misson_Start");
    } else if (category == CATEGORY_QUEST_MULTI && action == ACTION_QUEST_START) {
        TrackingBridge::sendMIEvent("Multiplayer_Mission_Start");
    } else if (category == CATEGORY_TUTORIAL && action == ACTION_TUTORIAL_COMPLETE) {
        TrackingBridge::sendMIEvent("Tutorial_Complete");
        TrackingBridge::sendApsalarEvent("Tutorial_Complete", {});
    }
}

void TrackingManager::trackGameFunnel(const std::string& funnel, int stepId, const std::string& stepName,
                                      const std::string& stepValue)
{
    if (!enabled)
        return;
    Util::log("Tracking Game Funnel name:" + funnel + " step id:" + std::to_string(stepId) + " stepName:" + stepName +
              " stepValue:" + stepValue);
    TrackingBridge::sendMIFunnel(funnel, stepId, stepName, stepValue);
}

void TrackingManager::trackTutorialStep(ForcedTutorialId step)
{
    // Needs no check of `enabled`, because trackGameFunnel makes it.
    trackGameFunnel("TL_Tutorial", static_cast<int>(step), "", "");
}

void TrackingManager::trackTime(const std::string& category, const std::string& name, long start)
{
    if (!enabled)
        return;
    // The ticks become a double before the division, and the cast to int then drops the fraction:
    // at 1000 ticks per millisecond, 52700 ticks are reported as 52.
    const auto duration = static_cast<int>(static_cast<double>(std::clock() - start) / kClockTicksPerMillisecond);
    Util::log("----------- tracking timing: " + category + " time: " + std::to_string(duration) + " name: " + name);
    TrackingBridge::setUserTime(category, duration, name);
}

void TrackingManager::trackPurchaseStart(const AppsStoreProduct& product)
{
    if (!enabled)
        return;
    const Price price(product.price);
    Util::log("----------- tracking purchase start: " + product.productId + price.describe());
    // The start of a purchase is reported with `priceUnit`, the finished purchase with
    // `priceUnitCode`.
    TrackingBridge::setPurchaseStart(product.productId, product.name, price.number, product.priceUnit);
}

void TrackingManager::trackPurchase(const std::string& transactionId, const AppsStoreProduct& product)
{
    if (!enabled)
        return;
    const Price price(product.price);
    Util::log("----------- tracking purchase : " + product.productId + price.describe() +
              " price_unit_code: " + product.priceUnitCode);
    TrackingBridge::setPurchase(transactionId, product.productId, product.name, price.number, product.priceUnitCode);
}

void TrackingManager::trackQuestStart(bool isNewQuest)
{
    // Both counters are reset together, since trackQuestEnd sends them together. For a resumed
    // quest nothing is written.
    if (isNewQuest)
        KeyValueStore::instance().setAll({{TRACK_QUEST_PLAYER_TURN, 0}, {TRACK_QUEST_CONTINUE, 0}});
}

void TrackingManager::trackQuestContinue()
{
    increment(TRACK_QUEST_CONTINUE);
}

void TrackingManager::trackQuestPlayerTurn()
{
    // The counting happens inside the argument of the log call, so removing this line as mere
    // logging would also stop the turn counter.
    eng::log(format("------------------------ current quest player turn: %d", increment(TRACK_QUEST_PLAYER_TURN)));
}

void TrackingManager::trackQuestEnd(const TrackedQuest& quest, TrackQuestStatus status)
{
    const KeyValueStore& store = KeyValueStore::instance();
    // Whether the room is private comes from the store, not from `quest`, so the entry must still
    // be there when the battle ends.
    const bool isPrivate =
        store.getString(QuestManager::QUEST_CURRENT_ROOM) == QuestManager::QUEST_CURRENT_ROOM_PRIVATE;
    // `std::ssize` is signed, so an index of -1 compares correctly. With the waves {7, 8, 9},
    // index 1 reports battle 8, while -1 and 3 both report -1.
    const bool inBattle = quest.currentBattle >= 0 && quest.currentBattle < std::ssize(quest.battleIds);
    const std::string result = resultText(status);
    // Captures `result` by value, because the answer may arrive after this method has returned and
    // its locals are gone.
    const auto logOutcome = [result](const ManagerRequest::Status& outcome) {
        eng::log(outcome.ok()
                     ? format("------- track_quest_stage %s success", result.c_str())
                     : format("------- track_quest_stage %s failed: %s", result.c_str(), outcome.message.c_str()));
    };
    trackQuestStage(quest.stageId, quest.isMultiplayer ? QuestMode::Multi : QuestMode::Solo,
                    isPrivate ? RoomType::Private : RoomType::Public,
                    inBattle ? quest.battleIds[quest.currentBattle] : -1, result, store.getInt(TRACK_QUEST_PLAYER_TURN),
                    store.getInt(TRACK_QUEST_CONTINUE), quest.userUnitIds, logOutcome);
}

void TrackingManager::trackQuestStage(int stageId, QuestMode mode, RoomType room, int battleId,
                                      const std::string& result, int totalTurns, int continues,
                                      const std::vector<int>& userUnitIds, ManagerRequest::StatusCallback onDone)
{
    const bool solo = mode == QuestMode::Solo;
    const char* roomText = room == RoomType::Private ? "private" : "public";
    const auto logSuccess = [](const Value&) { Util::log("---------- track_quest_stage success"); };
    // A solo quest is sent with the room "none", whatever `room` says. trackQuestEnd relies on
    // this, as it passes Public or Private for solo quests too.
    NetworkRequest::postTrackingQuestStage(
        stageId, solo ? QuestManager::QUEST_MODE_SOLO_PLAY : QuestManager::QUEST_MODE_MULTI_PLAY,
        solo ? "none" : roomText, battleId, result, totalTurns, continues, Util::vectorToCommaString(userUnitIds),
        answerWithStatus("post_tracking_quest_stage", logSuccess, std::move(onDone)));
}
