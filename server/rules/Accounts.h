// Who may log in as which player, and the sessions of those who have.
#pragma once

#include "server/core/Context.h"

#include <string>

namespace server {

extern const char* const kAccountSchema;

/// Makes a player with the chosen leader and all that a new player starts with. Gives the uid.
int registerAccount(const Context& ctx, const std::string& uuid, const std::string& password, const std::string& name,
                    int leaderUnitId);
/// 0 when there is no such account.
int uidOfAccount(const Context& ctx, const std::string& uuid);
bool isPasswordOf(const Context& ctx, const std::string& uuid, const std::string& password);

/// Gives the token for the session cookie.
std::string openSession(const Context& ctx);
/// 0 when the session is unknown or over.
int uidOfSession(const Context& ctx, const std::string& token);
void endAllSessions(const Context& ctx);

} // namespace server
