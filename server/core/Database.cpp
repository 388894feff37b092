/*
 * Wraps one SQLite connection and carries values between Json and SQL. Statements with arguments
 * go through prepare, which compiles a literal on first use and binds afresh on each later one.
 * Since a cached statement is shared by its callers, select copies the rows out before resetting
 * it.
 */
#include "server/core/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <limits>
#include <unordered_map>

namespace server {
namespace {

// Lists and objects are stored as JSON text and flags as 0 or 1, so they read back as strings and
// integers.
void bind(SQLite::Statement& statement, int index, const Json& value)
{
    if (value.isNull())
        statement.bind(index);
    else if (value.isString())
        statement.bind(index, value.asString());
    else if (value.isInteger() || value.isBool())
        statement.bind(index, value.asInt64());
    else if (value.isNumber())
        statement.bind(index, value.asDouble());
    else
        statement.bind(index, value.dump());
}

Json read(const SQLite::Column& column)
{
    if (column.isInteger())
        return column.getInt64();
    if (column.isNull())
        return {};
    return column.isFloat() ? Json(column.getDouble()) : Json(column.getString());
}

} // namespace

struct Database::Connection {
    explicit Connection(const std::filesystem::path& file)
        : database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
    {
    }

    SQLite::Statement& prepare(Sql sql, Arguments arguments)
    {
        // The key is the literal's address, not its text. try_emplace compiles only when that key
        // is new, and the map's references survive later growth.
        SQLite::Statement& statement = statements.try_emplace(sql.text, database, sql.text).first->second;
        // The last run may have failed or stopped midway. tryReset returns such an old error where
        // reset would throw it, and clearing keeps old arguments from leaking into this run.
        statement.tryReset();
        statement.clearBindings();
        int index = 0;
        for (const Json& argument : arguments)
            bind(statement, ++index, argument);
        return statement;
    }

    Json select(Sql sql, Arguments arguments, std::size_t limit)
    {
        SQLite::Statement& statement = prepare(sql, arguments);
        Json rows = Json::array();
        // The limit is tested first, so a single-row query never steps to a second row.
        while (rows.size() < limit && statement.executeStep()) {
            Json row = Json::object();
            for (int column = 0; column < statement.getColumnCount(); ++column)
                row.set(statement.getColumnName(column), read(statement.getColumn(column)));
            rows.push(std::move(row));
        }
        // Ends a select that the limit cut short, which would otherwise keep its read open.
        statement.reset();
        return rows;
    }

    // Declared before the statements, so it is destroyed after them.
    SQLite::Database database;
    std::unordered_map<const char*, SQLite::Statement> statements;
};

Database::Database(const std::filesystem::path& file) : connection_(std::make_unique<Connection>(file))
{
    // A commit is in the write-ahead log before its answer leaves, so it survives the death of the process.
    runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

Database::~Database() = default;

void Database::runScript(const char* statements)
{
    connection_->database.exec(statements);
}

void Database::transact(const std::function<void()>& work)
{
    // If work throws, the destructor rolls back. SQLite transactions don't nest, so work must not
    // call transact.
    SQLite::Transaction transaction(connection_->database);
    work();
    transaction.commit();
}

int Database::run(Sql sql, Arguments arguments)
{
    return connection_->prepare(sql, arguments).exec();
}

int Database::insert(Sql sql, Arguments arguments)
{
    run(sql, arguments);
    // The id belongs to the connection: a statement that inserts nothing leaves that of an earlier
    // insert.
    return static_cast<int>(connection_->database.getLastInsertRowid());
}

Json Database::rows(Sql sql, Arguments arguments)
{
    return connection_->select(sql, arguments, std::numeric_limits<std::size_t>::max());
}

Json Database::row(Sql sql, Arguments arguments)
{
    return connection_->select(sql, arguments, 1).at(0);
}

Json Database::value(Sql sql, Arguments arguments)
{
    const Json first = row(sql, arguments);
    return first.empty() ? Json() : first.members().front().second;
}

bool Database::exists(Sql sql, Arguments arguments)
{
    // A found row is an object even if its columns are all null.
    return !row(sql, arguments).isNull();
}

} // namespace server
