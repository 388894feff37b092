// Invite codes: a campaign's prefix, a dash and a player's invite id. Redeeming one sends both players a gift.
#pragma once

#include "server/core/Context.h"

#include <string>

namespace server {

extern const char* const kInviteSchema;

/// The player with that invite id, in either case; 0 when there is none.
int uidOfInviteId(const Context& ctx, const std::string& inviteId);

/// Once for each player and campaign. Gives the new row of the history.
Json redeemInviteCode(const Context& ctx, const std::string& code);

/// The "invited_histories" list: the codes that the player has redeemed.
Json inviteHistoryTable(const Context& ctx);

} // namespace server
