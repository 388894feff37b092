/*
 * Keeps the player's friends, pending requests and last search result in memory and offers the
 * server calls around them. The lists come from setFriendMap, at load and again after syncFriends,
 * while searchFriend fills the search result through setSearchResult. Readers get copies, so they
 * have to ask again once a sync or search is done.
 */
#pragma once

#include "data/social/FriendInfo.h"
#include "engine/core/Value.h"
#include "net/ManagerRequest.h"

#include <string>
#include <vector>

/// The player's friends, pending friend requests and last search.
class FriendManager {
public:
    static inline const std::string INVITE_ACCEPTED = "accepted";
    static inline const std::string INVITE_DECLINED = "declined";
    static inline const std::string ACTION_ACCEPT_DISABLE = "accept_disable";
    static inline const std::string ACTION_RESPONSE_DONE = "responded";
    static inline const std::string SEND_INVITE_ACTION_INVITING = "inviting";
    static inline const std::string SEND_INVITE_ACTION_INVITE_DISABLE = "invite_disable";
    static inline const std::string SEND_INVITE_ACTION_INVITED = "invited";
    static inline const std::string FRIEND_MAX_REACHED = "friend_max_reached";

    void loadUserMasterData(const eng::Value& data) { setFriendMap(data); }
    /// Replaces the friends and the requests.
    void setFriendMap(const eng::Value& data);
    // Takes the whole answer, not just its "user" part, because the "action" decides whether the
    // result is cleared.
    void setSearchResult(const eng::Value& answer);

    // A copy stays valid when a sync replaces the list, but does not follow the change.
    std::vector<FriendInfo> getFriends() const { return friends; }
    std::vector<FriendInfo> getRequests() const { return requests; }
    /// Its uid is -1 when nobody was found.
    FriendInfo getSearchResult() const { return searchResult; }
    int getMaxRequestNum() const { return maxRequestNum; }
    bool isFriend(int uid) const;

    void syncFriends(ManagerRequest::StatusCallback onDone);
    void searchFriend(const std::string& inviteId, ManagerRequest::StatusCallback onDone);

    // These leave the lists as they are; the caller applies the answer or syncs afterwards.
    void sendInvite(int uid, ManagerRequest::DataCallback<eng::Value> onDone);
    void declineAll(ManagerRequest::DataCallback<eng::Value> onDone);
    // Names the request by its FriendInfo::inviteIdx, not by the sender's uid as sendInvite and
    // unFriend do.
    void respondInvite(int inviteIdx, const std::string& response, ManagerRequest::DataCallback<eng::Value> onDone);
    void unFriend(int uid, ManagerRequest::DataCallback<eng::Value> onDone);

private:
    static inline const std::string notMatchAction = "not_match_invite_id";

    // Stays 0 until setFriendMap has run.
    int maxRequestNum = 0;
    std::vector<FriendInfo> friends;
    std::vector<FriendInfo> requests;
    FriendInfo searchResult;
};

FriendManager& friendManager();
