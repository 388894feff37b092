/*
 * Copies the texts of the articles, ticker, help topics and reminders from one file into the
 * world. The four lists look nothing up in each other or in other tables, so their order here is
 * free. Dates and times pass through readLike, which checks their form.
 */
#include "server/world/load/Loader.h"

#include <algorithm>

namespace server {
namespace {

/// A text in the given form, in which each 0 stands for any digit.
std::string readLike(const Field& field, std::string_view form)
{
    const std::string text = field.text();
    const auto fits = [](char got, char wanted) { return wanted == '0' ? got >= '0' && got <= '9' : got == wanted; };
    // The lengths must agree as well: against 00:00:00, the text 09:30:00 passes and 9:30:00
    // fails.
    field.check(std::ranges::equal(text, form, fits), "must have the form " + std::string(form));
    return text;
}

} // namespace

void loadNotices(Loader& loader, const Field& notices)
{
    World& world = loader.world;
    for (const Field& row : notices["articles"].list())
        row.addTo(world.articles,
                  Article{row["id"].integer(), row["title"].text(), row["category"].text(), row["text"].text(),
                          readLike(row["date"], "0000-00-00"), row["picture"].textOr()});
    for (const Field& line : notices["ticker"].list())
        world.ticker.push_back(line.text());
    for (const Field& row : notices["help"].list())
        row.addTo(world.helpTopics, HelpTopic{row["id"].integer(), row["title"].text(), row["text"].text()});
    for (const Field& row : notices["reminders"].list()) {
        // Here sunday is 1, saturday 7 and daily 8, unlike the days of map events, which start
        // with daily.
        const int day =
            row["day"].word({"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "daily"});
        row.addTo(world.reminders, Reminder{row["id"].integer(), row["type"].text(), row["text"].text(), day,
                                            readLike(row["time"], "00:00:00")});
    }
}

} // namespace server
