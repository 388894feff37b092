// Energy comes back at a fixed rate of server time. Between answers the client counts it for itself.

#include "data/user/UserManager.h"

#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

std::int64_t secondsSinceStaminaUpdate(const UserData& user)
{
    return eng::Clock::now() + user.serverTimeOffset - user.staminaUpdated;
}

std::int64_t missingStamina(const UserData& user)
{
    return std::int64_t{user.staminaMax} - user.stamina;
}

} // namespace

void UserManager::recoverStamina()
{
    const auto elapsed = static_cast<float>(secondsSinceStaminaUpdate(userData_));
    if (elapsed < kSecondsPerStamina || missingStamina(userData_) <= 0)
        return;

    const auto periods = static_cast<std::int64_t>(std::floor(elapsed / kSecondsPerStamina));
    userData_.stamina += static_cast<int>(std::min(periods, missingStamina(userData_)));
    userData_.staminaUpdated = static_cast<int>(userData_.staminaUpdated + periods * kSecondsPerStamina);
}

int UserManager::getStaminaRecoveryTimeCountDown() const
{
    if (missingStamina(userData_) <= 0)
        return 0;
    return static_cast<int>(kSecondsPerStamina - secondsSinceStaminaUpdate(userData_));
}

int UserManager::getFullStaminaRecoveryTimeCountDown() const
{
    const std::int64_t laterPoints = std::max<std::int64_t>(missingStamina(userData_) - 1, 0);
    return static_cast<int>(getStaminaRecoveryTimeCountDown() + laterPoints * kSecondsPerStamina);
}
