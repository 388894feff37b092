/*
 * Declares the web API requests as functions that hand their result to a callback taking a Success
 * and an Error pointer. HttpClient sets one of them and leaves the other null, and both objects
 * last only while the callback runs. A 400 that opens the connection dialog reaches no callback,
 * so nothing essential may depend on it alone. Where `immediate` is offered, it comes last and is
 * off by default.
 */
#pragma once

#include "net/ApiTypes.h"

#include <cstdint>
#include <string>
#include <vector>

// Declared without its values, which is enough to pass it by value and spares users of this header
// the definition. The definition must name the same underlying type.
enum class RoomType : std::int32_t;

/// One function for each request of the web API. They fix paths and parameters; the managers read the answers.
///
/// With `immediate` the exchange runs on the calling thread and the callback normally runs before the function
/// returns. It runs later when the answer is cached or the session had expired, so it must never refer to the
/// caller's stack.
class NetworkRequest {
public:
    using Callback = ServerCallback;

    // There is no state to hold, so objects are ruled out and every function is static.
    NetworkRequest() = delete;

    // Account, player and data
    static void loginSync(Callback callback, bool immediate = false);
    // The uuid, password and name are neighbouring strings, so the compiler accepts them in the
    // wrong order.
    static void createAccount(const std::string& uuid, const std::string& password, const std::string& name, int unitId,
                              Callback callback);
    // Passing true holds up the calling thread for the whole exchange; on the main thread the game
    // stands still meanwhile.
    static void getUser(Callback callback, bool immediate = false);
    static void getDailyLoginInfo(Callback callback, bool immediate = false);
    /// An order outside 0 to 5 sends nothing and never calls back.
    static void postSquadOrderInUse(int squadOrder, Callback callback, bool immediate = false);
    // The bool is part of the request and not the `immediate` flag, which this call does not
    // offer.
    static void postUserRate(bool rateLater, Callback callback);
    static void postForcedTutorialStepCompletion(int step, Callback callback, bool immediate = false);
    static void postTriggeredTutorialStepCompletion(int tutorialId, Callback callback, bool immediate = false);
    static void getVersion(Callback callback, bool immediate = false);
    /// Always served from the cache once this version has been fetched.
    static void getMaster(int version, Callback callback, bool immediate = false);
    static void getUserMaster(Callback callback, bool immediate = false);
    static void getServerTime(Callback callback, bool immediate = false);
    static void getMaintenance(Callback callback);
    static void getNews(Callback callback);
    // Quest mode and room type are plain text here, whereas postLobby takes the RoomType enum.
    // totalTurns and continues are neighbouring ints that can be swapped unnoticed.
    static void postTrackingQuestStage(int stageId, const std::string& questMode, const std::string& roomType,
                                       int battleId, const std::string& winOrLose, int totalTurns, int continues,
                                       const std::string& userUnitIds, Callback callback);

    // Units, squads and items
    static void getUserUnit(Callback callback, bool immediate = false);
    static void getUserUnitCollection(Callback callback, bool immediate = false);
    static void getSquad(Callback callback, bool immediate = false);
    // Four ints in a row: the squad's id and order, then the unit's id and order. A mix-up still
    // compiles.
    static void postSquadUnit(int squadId, int squadOrder, int userUnitId, int unitOrder, Callback callback,
                              bool immediate = false);
    static void deleteSquad(int squadId, Callback callback, bool immediate = false);
    // `tutorial` stands before the callback and belongs to the request; only the bool after the
    // callback is `immediate`. postUnitMorph has the same layout with inSquad.
    static void postUnitEnhancement(int targetId, const std::vector<int>& materialIds, bool tutorial, Callback callback,
                                    bool immediate = false);
    static void postUnitDisposal(const std::vector<int>& userUnitIds, Callback callback, bool immediate = false);
    static void postUnitResetNew(const std::vector<int>& userUnitIds, Callback callback);
    // Takes the lock state as an argument, so one function covers both locking and unlocking.
    static void postUnitUpdateLockStatus(int userUnitId, bool locked, Callback callback);
    static void postUnitMorph(int baseUserUnitId, bool inSquad, Callback callback, bool immediate = false);
    static void getUserItem(Callback callback, bool immediate = false);
    static void postMorphMaterialUpgrade(int baseMaterialId, Callback callback, bool immediate = false);
    static void getUserGoal(Callback callback);
    static void postUserGoal(int goalId, Callback callback);

    // Quests and co-op rooms
    static void getUserQuest(Callback callback, bool immediate = false);
    static void getUserQuestAlly(Callback callback, bool immediate = false);
    static void postQuestEventUnlock(int eventType, Callback callback, bool immediate = false);
    // The uids come as one string, so a caller with several joins them first, unlike the id lists
    // that postUnitDisposal and postSeenGift take as vectors.
    static void getQuestBattle(int stageId, const std::string& uids, Callback callback, bool immediate = false);
    // useCache has no default, so each caller has to decide. With true a stored answer is used if
    // there is one, and a fresh one is stored; with false the cache is neither read nor filled.
    // clearQuestAlly drops the stored answer, so that the next call asks the server.
    static void getQuestAlly(int stageId, Callback callback, bool useCache);
    /// Sends nothing: forgets the cached allies of the stage.
    static void clearQuestAlly(int stageId);
    static void postQuestAttempt(int stageId, const std::string& questMode, Callback callback, bool immediate = false);
    // Takes the host's uid where postQuestAttempt takes the quest mode.
    static void postQuestAttemptWithoutStamina(int stageId, int hostUid, Callback callback, bool immediate = false);
    static void postQuestStageHost(int hostUid, const std::string& questMode, Callback callback);
    static void postQuestComplete(int stageId, const std::string& questMode, const std::string& miniGameItemIds,
                                  const std::string& miniGameQuantities, int speedClear, const std::string& userUnitIds,
                                  Callback callback, bool immediate = false);
    /// Always immediate.
    static void postContinue(Callback callback);
    static void getLobby(const std::string& password, Callback callback);
    static void postLobby(int stageId, RoomType roomType, Callback callback);
    static void postJoinPrivate(const std::string& password, Callback callback);
    static void postJoinPublic(Callback callback);
    static void postCloseLobby(const std::string& room, Callback callback);

    // Shop and purchases
    static void postSummon(int summonItemId, Callback callback);
    static void postStaminaRecover(Callback callback);
    static void postExpandInventory(Callback callback);
    static void postLimitedTimePurchase(int saleItemId, Callback callback);
    static void postLimitedTimeViewed(int saleItemId, Callback callback);
    static void postSaleItemPurchase(int saleItemId, Callback callback);
    // The real-money purchases come in pairs: the start call carries only the item's id, the end
    // call adds how the order went.
    static void postStartLimitedTimePurchaseRealMoney(int saleItemId, Callback callback);
    /// `orderStatus` is "success", "cancel" or "fail".
    static void postEndLimitedTimePurchaseRealMoney(int saleItemId, const std::string& orderStatus, Callback callback);
    static void postStartSaleItemPurchaseRealMoney(int saleItemId, Callback callback);
    static void postEndSaleItemPurchaseRealMoney(int saleItemId, const std::string& orderStatus, Callback callback);
    // Five strings in a row, so their order is up to the caller. The Apple form has a single
    // receipt in place of the package name, purchase data and signature.
    static void postPurchaseFulfillGoogle(const std::string& packageName, const std::string& productId,
                                          const std::string& purchaseData, const std::string& signature,
                                          const std::string& transactionId, Callback callback, bool immediate = false);
    static void postPurchaseFulfillApple(const std::string& productId, const std::string& receipt,
                                         const std::string& transactionId, Callback callback, bool immediate = false);

    // Friends, gift box and invites
    static void getFriends(Callback callback);
    static void getSearchFriend(const std::string& inviteId, Callback callback);
    static void postInviteFriend(int inviteeUid, Callback callback, bool immediate = false);
    // Identifies the invitation, not the player, unlike postInviteFriend and postUnfriend, which
    // take a uid.
    static void postRespondInvite(int friendInviteId, const std::string& response, Callback callback,
                                  bool immediate = false);
    static void postInviteDeclineAll(Callback callback, bool immediate = false);
    static void postUnfriend(int friendUid, Callback callback, bool immediate = false);
    static void getGiftbox(Callback callback);
    static void postClaimGift(int giftItemId, Callback callback);
    // Takes several gifts at once, while claiming, locking and deleting name one gift per call.
    static void postSeenGift(const std::vector<int>& giftItemIds, Callback callback);
    static void postLockGift(int giftItemId, bool locked, Callback callback);
    static void postDeleteGift(int giftItemId, Callback callback);
    static void postDeleteAllGift(Callback callback);
    static void getInvites(Callback callback);
    static void getInvitedHistories(Callback callback);
    static void postRedeemInvite(const std::string& inviteCode, Callback callback);
};
