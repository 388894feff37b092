/*
 * Turns a screen id into a fixed text name by searching one table from top to bottom. An id with
 * an entry gets the name beside it; the others get a text that carries their number, so a caller
 * has a non-empty string in either case. Nothing is kept between calls.
 */
#include "frame/Util.h"

#include <utility>

namespace {

// The search compares ids instead of using them as an index, so the entries need not follow the
// numeric order and gaps between ids do no harm. If an id stood here twice, the upper entry would
// win. A new screen needs a line here to get a name of its own.
constexpr std::pair<Screen, const char*> kTrackingNames[] = {
    {Screen::Unknown, "unknown"},
    {Screen::LeaderSelect, "leader_select"},
    {Screen::Enroll, "enroll"},
    {Screen::Start, "start"},
    {Screen::Maintenance, "maintenance"},
    {Screen::Home, "home"},
    {Screen::Quest, "quest"},
    {Screen::QuestMenu, "quest_menu"},
    {Screen::QuestLobby, "quest_lobby"},
    {Screen::QuestRoom, "quest_room"},
    {Screen::QuestRoomCreate, "quest_room_create"},
    {Screen::QuestMapSelect, "quest_map_select"},
    {Screen::QuestListSelect, "quest_list_select"},
    {Screen::QuestStageSelect, "quest_stage_select"},
    {Screen::QuestSquadSelect, "quest_squad_select"},
    {Screen::QuestAllySelect, "quest_ally_select"},
    {Screen::QuestResult, "quest_result"},
    {Screen::QuestReward, "quest_reward"},
    {Screen::QuestMultiPlayer, "quest_multi_player"},
    {Screen::QuestMultiRoom, "quest_multi_room"},
    {Screen::QuestEventSelect, "quest_event_select"},
    {Screen::Units, "units"},
    {Screen::Inventory, "inventory"},
    {Screen::Enhancement, "enhancement"},
    {Screen::EnhancementConfirm, "enhancement_confirm"},
    {Screen::EnhancementResult, "enhancement_result"},
    {Screen::SelectMaterial, "select_material"},
    {Screen::Evolution, "evolution"},
    {Screen::Disposal, "disposal"},
    {Screen::Collection, "collection"},
    {Screen::UnitDetail, "unit_detail"},
    {Screen::Squad, "squad"},
    {Screen::SquadUpdate, "squad_update"},
    {Screen::SquadSwapUnit, "squad_swap_unit"},
    {Screen::UnitAcquireAnimation, "unit_acquire_animation"},
    {Screen::MorphMaterial, "morph_material"},
    {Screen::MorphSelectTarget, "morph_select_target"},
    {Screen::MorphDetail, "morph_detail"},
    {Screen::MorphResult, "morph_result"},
    {Screen::Shop, "shop"},
    {Screen::Purchase, "purchase"},
    {Screen::Gacha, "gacha"},
    {Screen::GachaConfirm, "gacha_confirm"},
    {Screen::GachaAnimation, "gacha_animation"},
    {Screen::GachaResult, "gacha_result"},
    {Screen::Friend, "friend"},
    {Screen::FriendSearch, "friend_search"},
    {Screen::FriendSearchResult, "friend_search_result"},
    {Screen::FriendRequest, "friend_request"},
    {Screen::FriendList, "friend_list"},
    {Screen::Menu, "menu"},
    {Screen::NotificationSetting, "notification_setting"},
    {Screen::Help, "help"},
    {Screen::GiftBox, "gift_box"},
    {Screen::Debug, "debug"},
    {Screen::AssetDebug, "asset_debug"},
};

} // namespace

std::string Util::getScreenName(Screen screen)
{
    for (const auto& [id, name] : kTrackingNames) {
        if (id == screen)
            return name;
    }
    // Reached by ids without an entry: one whose tag is 905 gives "need_screen_name: 905".
    // Screen::Unknown does not get here, as the table names it.
    return "need_screen_name: " + std::to_string(toTag(screen));
}
