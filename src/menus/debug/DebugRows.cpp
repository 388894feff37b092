// What the debug menu's rows do, in their order.

#include "menus/debug/Debug.h"

#include "data/goal/GoalManager.h"
#include "data/item/ItemManager.h"
#include "data/quest/QuestManager.h"
#include "data/shop/ShopManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "frame/NativeBridge.h"
#include "frame/Navigation.h"
#include "frame/Util.h"
#include "menus/title/Start.h"
#include "net/assets/AssetsManager.h"
#include "units/list/UnitFilterPopup.h"

#include <cstdio>

using namespace eng;

namespace {

// Used for both the row's label and the amount posted, so the two agree.
constexpr int kCredits = 100000;
// Each listed screen has a filter file of its own. A screen left out of this list keeps its stored
// filter after the reset.
constexpr Screen kScreensWithFilters[] = {Screen::Inventory, Screen::Disposal, Screen::Enhancement, Screen::SquadUpdate,
                                          Screen::MorphSelectTarget};

// For answers whose content is not used: the profile is fetched again instead. A failed sync
// returns false, and post then neither refreshes the screen nor reports success.
bool resyncUser(const Value& /*answer*/)
{
    return userManager().syncUser().ok();
}

// Resetting quests also brings new sale countdowns, so the shop is updated along with the quest
// list.
bool loadResetQuests(const Value& answer)
{
    questManager().loadUserQuest(answer["user_quest"]);
    shopManager().loadUserSaleItemCountdown(answer["user_sale_item_countdown"]);
    return true;
}

bool loadGoals(const Value& answer)
{
    goalManager().loadUserGoal(answer["user_goal"]);
    return true;
}

// Here the quest list lies one level deeper than in the reset answer, under "quest", because
// "user_quest" also carries the event locks. The goals come in the same answer and are loaded
// last.
bool loadCompletedQuests(const Value& answer)
{
    questManager().loadUserQuest(answer["user_quest"]["quest"]);
    questManager().loadUserEventLockStatus(answer["user_quest"]["event"]);
    return loadGoals(answer);
}

bool loadItems(const Value& answer)
{
    itemManager().loadUserItem(answer["user_items"]);
    return true;
}

void goToTitle()
{
    resetSceneStack(Start::createScene(false, false));
}

} // namespace

// Being static, it can run from a callback after the screen has gone. Both the units and the
// collection are replaced from the one answer.
bool Debug::loadUnits(const Value& answer)
{
    unitManager().setUserUnits(answer["user_unit"]);
    unitManager().setUserUnitCollections(answer["user_unit_collection"]);
    return true;
}

// The request is copied into the row's action, as the callers pass temporaries that are gone long
// before the tap.
void Debug::addRequestRow(const std::string& label, const Request& request)
{
    addRow(label, [this, request] { post(request); });
}

// The balance's name serves as both the end of the path and the parameter's key. For "gacha_point"
// and 5000 it posts {"gacha_point": "5000"} to "debug/gacha_point". The new figure is not read
// from the answer but comes with the resync.
void Debug::postBalance(const Balance& balance, int amount)
{
    post({.path = "debug/" + balance.name,
          .params = {{balance.name, std::to_string(amount)}},
          .apply = resyncUser,
          .title = balance.title,
          .message = balance.message,
          .failureLog = balance.failureLog});
}

void Debug::addBalanceRows()
{
    addRow("Add friend point 5000", [this] {
        postBalance({"gacha_point", "Gacha Point", "Got gacha point", "Cannot debug add gacha_point: %s"}, 5000);
    });
    addRow("0 Prism", [this] {
        // For prisms the amount is a change, not a total: a wallet of 1200 is emptied by posting
        // -1200. The balance is read at the tap, so it must be in step with the server for the
        // result to be 0.
        postBalance({"wallet_point", "Prism", "0 Prism", "Cannot debug 0 wallet_point: %s"},
                    -userManager().getUserData().walletPoint);
    });
    addRow("Add prism 500", [this] {
        postBalance({"wallet_point", "Prism", "Got Prism", "Cannot debug add wallet_point: %s"}, 500);
    });
    // Unlike prisms, stamina is posted as the value to reach: 0 here, and the player's maximum in
    // the next row.
    addRow("0 Stamina", [this] {
        postBalance({"stamina", "Zero Stamina", "No more stamina", "Cannot debug set stamina: %s"}, 0);
    });
    addRow("Full Stamina", [this] {
        postBalance({"stamina", "Stamina", "Got full stamina", "Cannot debug set stamina: %s"},
                    userManager().getUserData().staminaMax);
    });
}

// Both requests cover the screen while they run, and so give no failureLog.
void Debug::addQuestRows()
{
    addRequestRow("Reset user_quest", {.path = "debug/delete_user_quest",
                                       .apply = loadResetQuests,
                                       .title = "User Quest",
                                       .message = "0 quest completed",
                                       .showsLoading = true});
    addRequestRow("Complete all quests", {.path = "debug/complete_all_quest",
                                          .apply = loadCompletedQuests,
                                          .title = "User Quest",
                                          .message = "All quest completed",
                                          .showsLoading = true});
}

void Debug::addAccountRows()
{
    addRow("Add credit " + Util::getStringWithComma(kCredits), [this] {
        postBalance({"credit", "Credit", "Got some credit", "Cannot debug supply credit: %s"}, kCredits);
    });
    // A plain function is enough here, since it replaces the scene stack and needs nothing from
    // this screen.
    addRow("Go to Start screen(Refresh)", goToTitle);
    // Changes the unit manager directly and posts nothing from this screen, so the popup can
    // follow at once.
    addRow("Super power fever", [this] {
        unitManager().zeroTurns();
        showPopup("Fever!", "Enjoy Super Powers!!");
    });
    addRequestRow("Remove none deck units", {.path = "debug/delete_user_unit",
                                             .apply = loadUnits,
                                             .title = "User Unit Update",
                                             .message = "All none deck units, unit_collection removed",
                                             .failureLog = "Cannot debug remove user_unit"});
    addRow("Delete current user", [this] {
        userManager().clearAuthProperties();
        showPopup("User Deleted", "Please close the app and restart.");
    });
    addRow("Delete stored assets", [this] { deleteStoredAssets(); });
}

void Debug::addUnitRows()
{
    // The tap only opens the form; the request goes out when GET is pressed.
    addRow("Get unit", [this] { setupPostUnitPopup(); });
    addRequestRow("Add morph materials", {.path = "debug/morph_material",
                                          .apply = loadItems,
                                          .title = "Morph",
                                          .message = "Got some morph materials",
                                          .failureLog = "Cannot debug morph materials: %s"});
    addRow("Add level", [this] { setupPostLevelPopup(); });
}

void Debug::addGoalRows()
{
    addRequestRow("Reset user_goal", {.path = "debug/delete_user_goal",
                                      .apply = loadGoals,
                                      .title = "GOALS RESET",
                                      .message = "Goals has been reset, 0 goals completed",
                                      .failureLog = "Cannot debug remove user_goal"});
    addRequestRow("Complete all goals", {.path = "debug/complete_all_goal",
                                         .apply = loadGoals,
                                         .title = "ALL GOAL COMPLETE",
                                         .message = "All goals completed",
                                         .failureLog = "Cannot debug complete all goal"});
}

// Forgets the stored package entries and version before deleting the files, so that the records do
// not outlast the assets they describe. The root and its directories are then set up again,
// because the deletion took them away.
void Debug::deleteStoredAssets()
{
    // Each package's address is also the key of its stored property, hence the same lookup for the
    // log and the write.
    for (const mf::AssetsManager::Package& package : mf::AssetsManager::packages) {
        log("Delete userDefault key " + package.at("url"));
        NativeBridge::setNativeUserProperty(package.at("url"), "");
    }
    mf::AssetsManager::resetVersion();
    NativeBridge::removeDirectory(Util::getAssetsRoot());
    // Or the packaged files that the downloads hid would not be found again.
    Files::purgeCachedEntries();
    Util::setupAssetsRoot();
    Util::createAssetsDirectories();
    Util::printSearchPaths();

    // Leaving is put off to the popup's callback, so that the message can be read first. The scene
    // is cleaned up before the title replaces the stack.
    showPopup("Success", "Removed assets successfully, go to StartScene", [this] {
        cleanUpScene();
        goToTitle();
    });
}

void Debug::resetUnitFilters()
{
    // The result of the removal is ignored: a screen that never saved a filter has no file, and
    // that counts as success too.
    for (Screen screen : kScreensWithFilters)
        std::remove(UnitFilterPopup::pathFor(std::to_string(toTag(screen))).c_str());
    showPopup("Success", "Fileter setting is removed successfully.");
}
