/*
 * Reads the ticker lines and the news articles from the master data and resets the flag that
 * records whether the popup was shown.
 */
#include "data/news/NewsManager.h"

#include "data/DataManager.h"
#include "data/Tables.h"

using namespace eng;

namespace {

NewsItem readArticle(const Value& row)
{
    return {.id = row["id"].asInt(),
            .title = row["title"].asString(),
            .category = row["category"].asString(),
            .content = row["content"].asString(),
            .postDate = row["post_date"].asString(),
            .image = row["image"].asString()};
}

} // namespace

NewsManager& newsManager()
{
    return *dataManager().getNewsManager();
}

void NewsManager::loadMaster(const Value& master)
{
    loadTicker(master["ticker"]);
    setNews(master["article"]);
    // Has to follow setNews, which clears the flag. With no articles the popup counts as shown
    // already.
    if (articles_.empty())
        newsShown = true;
}

void NewsManager::loadTicker(const Value& rows)
{
    tickers_ = readRows(rows, [](const Value& row) { return row["content"].asString(); });
}

void NewsManager::setNews(const Value& rows)
{
    articles_ = readRows(rows, readArticle);
    // Holds for an empty list too when setNews is called directly; only loadMaster makes that
    // exception.
    newsShown = false;
}
