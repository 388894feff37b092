/*
 * Turns the world's records about players, news, help, reminders and invitations into the JSON
 * tables of five categories. Each public function wraps one or more lists, and most lists come
 * from rowsOf with a small function that maps one record to one row. Nothing is kept between
 * calls: the output depends on the world alone, and rows follow the order of its containers.
 */
#include "server/master/Categories.h"

namespace server::master {
namespace {

Json levelRow(const PlayerLevel& level)
{
    return Json::object(
        {{"level", level.id}, {"exp", level.exp}, {"stamina_max", level.energy}, {"friend_max", level.friends}});
}

Json rateTriggerRow(int level)
{
    // The rule is a bare level with no id of its own, so the level serves as both. A level listed
    // twice would give two rows with the same id.
    return Json::object({{"id", level}, {"level", level}});
}

Json articleRow(const Article& article)
{
    // The record holds a day without a time, and midnight is appended: "2020-05-01" becomes
    // "2020-05-01 00:00:00".
    return Json::object({{"id", article.id},
                         {"title", article.title},
                         {"category", article.category},
                         {"content", article.content},
                         {"post_date", article.date + " 00:00:00"},
                         {"image", article.picture}});
}

Json tickerRow(const std::string& line)
{
    return Json::object({{"content", line}});
}

Json reminderRow(const Reminder& reminder)
{
    // Both timestamps are zero in every row, so only the weekday and the time of day carry the
    // schedule.
    return Json::object({{"id", reminder.id},
                         {"type", reminder.type},
                         {"message", reminder.message},
                         {"day_of_week_int", reminder.dayOfWeek},
                         {"time_of_day", reminder.timeOfDay},
                         {"published_timestamp", 0},
                         {"expired_timestamp", 0}});
}

Json campaignRow(const InviteCampaign& campaign)
{
    // The dates are the same for every campaign. One is ended by taking it out of the world's
    // data, not by a date here.
    return Json::object({{"id", campaign.id},
                         {"name", campaign.name},
                         {"code_prefix", campaign.codePrefix},
                         {"message", campaign.message},
                         {"banner_url", campaign.banner},
                         {"start_date", kLongAgo},
                         {"end_date", kFarAhead}});
}

} // namespace

Json userCategory(const World& world)
{
    return Json::object({
        {"user_level", rowsOf(world.playerLevels, levelRow)},
        {"rate_trigger", rowsOf(world.rules.ratePromptLevels, rateTriggerRow)},
        {"app_url", Json::object({{"google", world.rules.appUrl}})},
    });
}

Json newsCategory(const World& world)
{
    return Json::object({{"article", rowsOf(world.articles, articleRow)}, {"ticker", rowsOf(world.ticker, tickerRow)}});
}

Json helpCategory(const World& world)
{
    Json rows = Json::array();
    // Written as a loop because the row needs its position, which rowsOf doesn't pass on. The size
    // is read before the push, so the first topic gets 1, and reordering the topics changes the
    // numbers.
    for (const HelpTopic& topic : world.helpTopics)
        rows.push(Json::object({{"id", topic.id},
                                {"title", topic.title},
                                {"content", topic.content},
                                {"image", ""},
                                {"display_order", rows.size() + 1}}));
    return Json::object({{"help_content", rows}});
}

Json notificationCategory(const World& world)
{
    return Json::object({{"local_notification", rowsOf(world.reminders, reminderRow)}});
}

Json inviteCategory(const World& world)
{
    return Json::object({{"invite", rowsOf(world.campaigns, campaignRow)}});
}

} // namespace server::master
