#pragma once

#include "engine/core/Value.h"
#include "net/ManagerRequest.h"

/// Applies the "user" record in the answer to something that the player has paid for. Without one the balances on
/// screen would be wrong, so the status becomes a failure that asks for a relaunch. Tells whether it was applied.
bool applyPaidProfile(const eng::Value& answer, ManagerRequest::Status& status);
