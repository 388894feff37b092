/*
 * Turns the database that a server keeps in the test's folder into one string: the outer loop
 * walks SQLite's own list of tables, the inner one each table's rows, so contents can be compared
 * before and after.
 */
#include "tests/server/ServerTest.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace server {

std::string ServerTest::storedRows()
{
    const SQLite::Database database(folder_.path() + "players.sqlite");
    std::string dump;
    for (SQLite::Statement tables(database, "SELECT name FROM sqlite_master WHERE type = 'table'");
         tables.executeStep();) {
        const std::string table = tables.getColumn(0);
        for (SQLite::Statement rows(database, "SELECT * FROM " + table); rows.executeStep();) {
            dump += "\n" + table;
            for (int column = 0; column < rows.getColumnCount(); ++column)
                dump += " " + rows.getColumn(column).getString();
        }
    }
    return dump;
}

} // namespace server
