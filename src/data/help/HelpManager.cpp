/*
 * Fills the help topics from the "help_content" table of the master data and keeps them sorted for
 * display.
 */
#include "data/help/HelpManager.h"

#include "data/DataManager.h"
#include "data/Tables.h"

#include <algorithm>

using namespace eng;

namespace {

HelpContent readTopic(const Value& row)
{
    return {.id = row["id"].asInt(),
            .title = row["title"].asString(),
            .content = row["content"].asString(),
            .image = row["image"].asString(),
            .displayOrder = row["display_order"].asInt()};
}

} // namespace

HelpManager& helpManager()
{
    return *dataManager().getHelpManager();
}

void HelpManager::loadMaster(const Value& master)
{
    setContents(master["help_content"]);
}

void HelpManager::setContents(const Value& rows)
{
    contents = readRows(rows, readTopic);
    // The sort is stable, so topics that share a display order stay in the order in which readRows
    // returned them.
    std::ranges::stable_sort(contents, {}, &HelpContent::displayOrder);
}
