#pragma once

#include "server/rules/Tutorial.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace server {

/// An account as a test wants it. It starts with what registration gives: the leader and two more units
/// in squad 0, one spare unit, and the leader's morph materials.
struct AccountSetup {
    struct Unit {
        int unitId = 0;
        /// Cut down to the unit's highest level.
        int level = 1;
        bool locked = false;
    };

    std::string name = "Tester";
    int leaderUnitId = 110;
    TutorialStep tutorialStep = TutorialStep::Complete;
    /// Whether the one-off battle and loot lessons count as seen.
    bool lessonsSeen = true;
    /// When false, the home screen opens with the daily reward.
    bool loggedInToday = true;
    int level = 1;

    /// Units beyond the starting ones.
    std::vector<Unit> units{};
    /// Up to three more units, which take the places in squad 0 from the leader's on.
    std::vector<Unit> squad{};
    /// Item id to the quantity held.
    std::map<int, int> items{};
    std::vector<int> clearedStages{};

    /// Balances that are not given stay at what a new player has.
    std::optional<int> credits{};
    std::optional<int> prism{};
    std::optional<int> summonPoints{};
    std::optional<int> energy{};
    std::optional<int> maxUnit{};
};

/// An account that was set up, with what a client needs to log in to it.
struct Account {
    int uid = 0;
    std::string uuid;
    std::string password;
    std::string inviteId;
    /// The user-unit ids of AccountSetup::units, in order.
    std::vector<int> unitIds;
    /// The user-unit ids in squad 0.
    std::vector<int> squadIds;
};

/// Registers the account and arranges it as asked.
Account setUpAccount(const Context& ctx, const AccountSetup& setup);

} // namespace server
