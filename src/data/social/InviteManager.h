#pragma once

#include "data/social/InviteData.h"
#include "engine/core/Value.h"
#include "net/ManagerRequest.h"

#include <map>
#include <string>

/// The invite campaigns and the invites that the player has redeemed.
class InviteManager {
public:
    void loadMaster(const eng::Value& master);
    void loadUserMasterData(const eng::Value& data);

    /// The running campaign with the lowest id, or the empty record.
    InviteData getActiveInvite() const;
    InvitedHistoryData getInvitedHistoryByInviteId(int inviteId) const;
    void appendInvitedHistory(int uid, int inviteeUid, int inviteId);

    /// `inviteId` is the player's own, from the profile.
    static std::string generateInviteCode(const std::string& prefix, const std::string& inviteId);
    static std::string generateInviteMessage(std::string message, const std::string& code);

    void redeemInvite(const std::string& code, ManagerRequest::StatusCallback onDone);

private:
    void loadInvites(const eng::Value& rows);
    void loadInvitedHistories(const eng::Value& rows);
    void loadInvitedHistory(const eng::Value& row);

    std::map<int, InviteData> invites_;
    std::map<int, InvitedHistoryData> historyByInviteId_;
};

InviteManager& inviteManager();
