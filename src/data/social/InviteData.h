#pragma once

#include <string>

/// An invite campaign. The empty record has id 0.
struct InviteData {
    int id = 0;
    std::string name;
    std::string codePrefix;
    std::string message; ///< May hold "%INVITE_CODE%".
    std::string bannerUrl;
    std::string startDate;
    std::string endDate;
};

/// An invite that the player has redeemed.
struct InvitedHistoryData {
    int uid = 0; ///< The player who invited.
    int inviteeUid = 0;
    int inviteId = 0; ///< The campaign.
};
