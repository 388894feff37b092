/*
 * Creates the managers and passes each category of downloaded data to the one that handles it.
 * Master data takes three steps: fetch the version, fetch the data for that version, then parse it
 * on a worker that reports back through the main thread. Player data is loaded directly inside the
 * answer's callback. Either download may carry a "server" category, which sets the clock offset
 * used by getServerTime and secondsUntil.
 */
#include "data/DataManager.h"

#include "data/Answers.h"
#include "data/goal/GoalManager.h"
#include "data/help/HelpManager.h"
#include "data/item/GameManager.h"
#include "data/item/ItemManager.h"
#include "data/news/NewsManager.h"
#include "data/notification/NotificationManager.h"
#include "data/obstacle/ObstacleManager.h"
#include "data/purchase/PurchaseManager.h"
#include "data/quest/QuestManager.h"
#include "data/shop/ShopManager.h"
#include "data/social/FriendManager.h"
#include "data/social/GiftboxManager.h"
#include "data/social/InviteManager.h"
#include "data/tutorial/TutorialManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Text.h"
#include "engine/core/Workers.h"
#include "frame/NativeBridge.h"
#include "frame/Util.h"
#include "net/NetworkRequest.h"

#include <algorithm>
#include <utility>

using namespace eng;
using ManagerRequest::Data;
using ManagerRequest::Status;
using ManagerRequest::StatusCallback;

// The static is set up once, even if several threads ask first at the same time. A manager's
// constructor must not call this, since the instance is still being made while the managers are.
DataManager* DataManager::getInstance()
{
    // Never destroyed: answers and workers may still reach the managers while the process ends.
    static DataManager* const instance = [] {
        Util::log("Datamanager singleton instance is created.");
        return new DataManager;
    }();
    return instance;
}

DataManager& dataManager()
{
    return *DataManager::getInstance();
}

// Starting from the current time gives checkUpdates a sensible span even if recordCurrentTime has
// not run yet.
DataManager::DataManager() : backgroundTime(Clock::now())
{
    userManager_ = std::make_unique<UserManager>();
    unitManager_ = std::make_unique<UnitManager>();
    newsManager_ = std::make_unique<NewsManager>();
    friendManager_ = std::make_unique<FriendManager>();
    giftboxManager_ = std::make_unique<GiftboxManager>();
    tutorialManager_ = std::make_unique<TutorialManager>();
    notificationManager_ = std::make_unique<NotificationManager>();
    goalManager_ = std::make_unique<GoalManager>();
    obstacleManager_ = std::make_unique<ObstacleManager>();
    itemManager_ = std::make_unique<ItemManager>();
    shopManager_ = std::make_unique<ShopManager>();
    gameManager_ = std::make_unique<GameManager>();
    purchaseManager_ = std::make_unique<PurchaseManager>();
    questManager_ = std::make_unique<QuestManager>();
    helpManager_ = std::make_unique<HelpManager>();
    inviteManager_ = std::make_unique<InviteManager>();
}

// Defined here because the header only declares the manager classes, and unique_ptr needs the full
// types to delete them.
DataManager::~DataManager() = default;

std::time_t DataManager::getServerTime() const
{
    return Clock::now() + serverTimeOffset;
}

int DataManager::secondsUntil(std::time_t serverTime) const
{
    // With a device clock of 1000 and an offset of 30, a moment at 1090 is 60 seconds away, and
    // one at 1020 gives 0.
    return static_cast<int>(std::max<std::time_t>(serverTime - getServerTime(), 0));
}

void DataManager::loadServerTimeOffset(const Value& server)
{
    // Without the key the former offset stays in force.
    if (!server.has("server_time"))
        return;
    const auto serverTime = static_cast<unsigned long>(server["server_time"].asInt64());
    const auto now = static_cast<unsigned long>(Clock::now());
    // A device clock that runs ahead makes the unsigned difference wrap, and the cast turns it
    // back into a negative number: 970 - 1000 becomes -30.
    serverTimeOffset = static_cast<int>(serverTime - now);
    eng::log(format("------ server_time: %lu, current_time: %lu", serverTime, now));
    eng::log(format("------ load server_time_offset: %d", serverTimeOffset));
}

// dataVersion is stored before onVersion runs. On failure onVersion still gets a number, the one
// from the last success or 0, so callers must look at the status first.
void DataManager::fetchVersion(ManagerRequest::DataCallback<int> onVersion)
{
    NetworkRequest::getVersion(answerWithStatus(
        __PRETTY_FUNCTION__, [this](const Value& answer) { dataVersion = answer["version"].asInt(); },
        [this, onVersion](const Status& status) {
            onVersion({dataVersion, status});
        }));
}

// A failure in either request goes straight to onDone, and no worker is started.
void DataManager::syncMaster(StatusCallback onDone, ProgressCallback onProgress)
{
    const auto onMaster = [=, this](Data<Value> master) {
        if (!master.status.ok())
            return onDone(master.status);
        loadMasterOnWorker(std::move(master.value), master.status, onDone, onProgress);
    };
    // The tag is captured here because __PRETTY_FUNCTION__ inside the lambda would name the lambda
    // instead.
    fetchVersion([=, tag = __PRETTY_FUNCTION__](const Data<int>& version) {
        if (!version.status.ok())
            return onDone(version.status);
        // There is no apply step, because the parsing is left to the worker and must not hold up
        // this callback.
        NetworkRequest::getMaster(version.value, answerWithValue(tag, nullptr, onMaster));
    });
}

void DataManager::loadMasterOnWorker(Value master, Status status, StatusCallback onDone, ProgressCallback onProgress)
{
    Workers::start([=, this, master = std::move(master)] {
        const int total = static_cast<int>(master.asMap().size());
        int done = 0;
        for (const auto& [name, category] : master.asMap()) {
            // When the workers are being stopped, loading ends between two categories and onDone
            // is not called.
            if (Workers::stopping())
                return;
            loadMasterCategory(name, category);
            ++done;
            // done is copied into each posted call, so the main thread sees 1, 2, 3 in turn and
            // not whatever the worker has reached by then.
            if (onProgress)
                MainThread::post([=] { onProgress(done, total); });
            Util::log("category: " + name + " ");
        }
        // Acts on the calling thread, so it must run here on the worker and not in the block
        // posted below.
        NativeBridge::detachCurrentThread();
        MainThread::post([=, this] {
            // Waits until every category is loaded, as the purchase manager's own data may be
            // among the last.
            purchaseManager_->setupInAppPurchaseProtocal();
            onDone(status);
        });
    });
}

// answerWithStatus runs load before onDone and only for a success, so onDone finds the player's
// data in place. Progress is reported by direct calls, since no worker is involved.
void DataManager::getUserMaster(StatusCallback onDone, ProgressCallback onProgress)
{
    const auto load = [this, onProgress](const Value& answer) {
        const int total = static_cast<int>(answer.asMap().size());
        int done = 0;
        for (const auto& [name, category] : answer.asMap()) {
            loadUserCategory(name, category);
            if (onProgress)
                onProgress(++done, total);
            Util::log("-------- loading user_master category: " + name + " ");
        }
    };
    NetworkRequest::getUserMaster(answerWithStatus("get_user_master", load, std::move(onDone)));
}

// During syncMaster this runs on the worker, so what the managers do in these calls must not touch
// the scene. The categories come in the order of the answer's map, and no manager may count on
// another being filled first.
void DataManager::loadMasterCategory(const std::string& name, const Value& category)
{
    if (name == "user")
        userManager_->loadMaster(category);
    else if (name == "unit")
        unitManager_->setUnitMasterData(category);
    else if (name == "news")
        newsManager_->loadMaster(category);
    else if (name == "notification")
        notificationManager_->loadMaster(category);
    else if (name == "goal")
        goalManager_->loadMaster(category);
    else if (name == "obstacle")
        obstacleManager_->loadMaster(category);
    else if (name == "item")
        itemManager_->loadMaster(category);
    else if (name == "shop")
        shopManager_->loadMaster(category);
    else if (name == "game")
        gameManager_->loadMaster(category);
    else if (name == "purchase")
        purchaseManager_->loadMaster(category);
    else if (name == "quest")
        questManager_->loadMaster(category);
    else if (name == "help")
        helpManager_->loadMaster(category);
    else if (name == "invite")
        inviteManager_->loadMaster(category);
    else if (name == "server")
        loadServerTimeOffset(category);
}

// Runs inside the answer's callback, unlike the master categories. The set of names differs too:
// "friend" and "delivery" appear only here, and "delivery" goes to the giftbox manager.
void DataManager::loadUserCategory(const std::string& name, const Value& category)
{
    if (name == "user")
        userManager_->loadUserMasterData(category);
    else if (name == "unit")
        unitManager_->loadUserMasterData(category);
    else if (name == "friend")
        friendManager_->loadUserMasterData(category);
    else if (name == "delivery")
        giftboxManager_->loadUserMasterData(category);
    else if (name == "goal")
        goalManager_->loadUserMasterData(category);
    else if (name == "item")
        itemManager_->loadUserMasterData(category);
    else if (name == "shop")
        shopManager_->loadUserMasterData(category);
    else if (name == "quest")
        questManager_->loadUserMasterData(category);
    else if (name == "invite")
        inviteManager_->loadUserMasterData(category);
    else if (name == "server")
        loadServerTimeOffset(category);
}
