// The paths under "access/", "data/", "mydata/" and "maintenance/".
#pragma once

#include "server/core/Context.h"

namespace server::handlers {

Json logIn(const Context& ctx);
Json createAccount(const Context& ctx);
Json checkMaintenance(const Context& ctx);

Json dataVersion(const Context& ctx);
Json master(const Context& ctx);

Json dailyLogin(const Context& ctx);
Json chooseSquad(const Context& ctx);
Json rate(const Context& ctx);
Json completeTutorialStep(const Context& ctx);
Json completeLesson(const Context& ctx);

} // namespace server::handlers
