#pragma once

#include "engine/core/Value.h"
#include "net/ManagerRequest.h"

#include <ctime>
#include <functional>
#include <memory>
#include <string>

class FriendManager;
class GameManager;
class GiftboxManager;
class GoalManager;
class HelpManager;
class InviteManager;
class ItemManager;
class NewsManager;
class NotificationManager;
class ObstacleManager;
class PurchaseManager;
class QuestManager;
class ShopManager;
class TutorialManager;
class UnitManager;
class UserManager;

/// Owns the game's managers, fills them with master data and player data, and sends the player back to the title
/// when that data has gone stale. Each manager's header has a short accessor, such as userManager().
class DataManager {
public:
    using ProgressCallback = std::function<void(int done, int total)>;

    static DataManager* getInstance();

    /// The game uses the one behind getInstance().
    DataManager();
    ~DataManager();

    UserManager* getUserManager() const { return userManager_.get(); }
    NewsManager* getNewsManager() const { return newsManager_.get(); }
    ShopManager* getShopManager() const { return shopManager_.get(); }
    UnitManager* getUnitManager() const { return unitManager_.get(); }
    QuestManager* getQuestManager() const { return questManager_.get(); }
    GameManager* getGameManager() const { return gameManager_.get(); }
    PurchaseManager* getPurchaseManager() const { return purchaseManager_.get(); }
    ObstacleManager* getObstacleManager() const { return obstacleManager_.get(); }
    ItemManager* getItemManager() const { return itemManager_.get(); }
    FriendManager* getFriendManager() const { return friendManager_.get(); }
    GiftboxManager* getGiftboxManager() const { return giftboxManager_.get(); }
    TutorialManager* getTutorialManager() const { return tutorialManager_.get(); }
    NotificationManager* getNotificationManager() const { return notificationManager_.get(); }
    GoalManager* getGoalManager() const { return goalManager_.get(); }
    HelpManager* getHelpManager() const { return helpManager_.get(); }
    InviteManager* getInviteManager() const { return inviteManager_.get(); }

    /// The master-data version last fetched; 0 before the first fetch.
    int getDataVersion() const { return dataVersion; }
    /// Server time minus device time, in seconds.
    int getServerTimeOffset() const { return serverTimeOffset; }
    /// The device clock corrected by the offset, in seconds since 1970.
    std::time_t getServerTime() const;
    /// The countdown to a moment on the server's clock; never below 0.
    int secondsUntil(std::time_t serverTime) const;
    void loadServerTimeOffset(const eng::Value& server);

    void fetchVersion(ManagerRequest::DataCallback<int> onVersion);
    /// Fetches the current master data and parses it on a worker, which owns the managers' master tables until
    /// onDone runs. Both callbacks run on the main thread; onProgress may be empty.
    void syncMaster(ManagerRequest::StatusCallback onDone, ProgressCallback onProgress);
    void getUserMaster(ManagerRequest::StatusCallback onDone, ProgressCallback onProgress);

    /// Hands one category to its manager; an unknown name is skipped.
    void loadMasterCategory(const std::string& name, const eng::Value& category);
    void loadUserCategory(const std::string& name, const eng::Value& category);

    /// Notes that the app goes to the background now.
    void recordCurrentTime();
    /// After a return to the foreground: asks the player to reload on a new login day or a new data version.
    void checkUpdates(bool force);
    /// Blocks for one exchange with the server.
    void checkVersion();

private:
    void loadMasterOnWorker(eng::Value master, ManagerRequest::Status status, ManagerRequest::StatusCallback onDone,
                            ProgressCallback onProgress);

    int dataVersion = 0;
    std::time_t backgroundTime;
    int serverTimeOffset = 0;

    std::unique_ptr<UserManager> userManager_;
    std::unique_ptr<NewsManager> newsManager_;
    std::unique_ptr<ShopManager> shopManager_;
    std::unique_ptr<UnitManager> unitManager_;
    std::unique_ptr<QuestManager> questManager_;
    std::unique_ptr<GameManager> gameManager_;
    std::unique_ptr<PurchaseManager> purchaseManager_;
    std::unique_ptr<ObstacleManager> obstacleManager_;
    std::unique_ptr<ItemManager> itemManager_;
    std::unique_ptr<FriendManager> friendManager_;
    std::unique_ptr<GiftboxManager> giftboxManager_;
    std::unique_ptr<TutorialManager> tutorialManager_;
    std::unique_ptr<NotificationManager> notificationManager_;
    std::unique_ptr<GoalManager> goalManager_;
    std::unique_ptr<HelpManager> helpManager_;
    std::unique_ptr<InviteManager> inviteManager_;
};

DataManager& dataManager();
