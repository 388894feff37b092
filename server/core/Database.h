#pragma once

#include "server/core/Json.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>

namespace server {

/// The world's SQLite file. Statements are literals, prepared once; values only ever travel as bound
/// arguments (`?` or `?1`). Rows come back as objects keyed by column name, ready to be sent.
/// Not thread-safe: the Api lets one request in at a time.
class Database {
public:
    /// A statement's text. Only a compile-time constant makes one, so no input can end up in it.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };
    using Arguments = std::initializer_list<Json>;

    explicit Database(const std::filesystem::path& file);
    ~Database();

    /// Runs several statements without arguments, such as an area's schema.
    void runScript(const char* statements);
    /// Commits what `work` did, or nothing at all if it throws.
    void transact(const std::function<void()>& work);

    /// Gives the number of rows changed.
    int run(Sql sql, Arguments arguments = {});
    /// Gives the new row's id.
    int insert(Sql sql, Arguments arguments = {});
    /// A list of all rows.
    Json rows(Sql sql, Arguments arguments = {});
    /// The first row; null when there is none.
    Json row(Sql sql, Arguments arguments = {});
    /// The first column of the first row; null (which reads as 0 or empty) when there is none.
    Json value(Sql sql, Arguments arguments = {});
    bool exists(Sql sql, Arguments arguments = {});

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

} // namespace server
