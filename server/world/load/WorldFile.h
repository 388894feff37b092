// Strict reading of the world's hand-edited files: every fault throws a WorldError that says where it is.
#pragma once

#include "server/core/Json.h"
#include "server/world/Table.h"

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

/// One value of a world file, and the way to it. A missing value is a fault only once it is read.
class Field {
public:
    static constexpr int kLargest = 100'000'000;

    /// The words that a field may hold; the first stands for 1, the next for 2.
    using Words = std::initializer_list<std::string_view>;

    Field(const Json& value, std::string place, std::set<const Json*>& visited);

    bool present() const { return !value_->isNull(); }
    Field operator[](std::string_view key) const;
    Field at(std::size_t index) const;
    /// A list that may be left out when `least` is 0.
    std::vector<Field> list(std::size_t least = 0, std::size_t most = kLargest) const;
    /// The members of an object that may be left out.
    std::vector<std::pair<std::string, Field>> members() const;

    int integer(int lowest = 1, int highest = kLargest) const;
    int integerOr(int fallback, int lowest = 0, int highest = kLargest) const;
    double number(double lowest, double highest) const;
    std::string text() const;
    std::string textOr(const std::string& fallback = {}) const;
    /// False when it is left out.
    bool flag() const;
    int word(Words words) const;
    int wordOr(int fallback, Words words) const;

    /// An id that must be in the table; `what` names the kind of record.
    template <typename Record>
    int idIn(const Table<Record>& table, const char* what) const
    {
        const int id = integer();
        check(table.find(id), std::string("there is no ") + what + " " + std::to_string(id));
        return id;
    }

    template <typename Record>
    std::vector<int> idsIn(const Table<Record>& table, const char* what, int least) const
    {
        std::vector<int> ids;
        for (const Field& id : list(static_cast<std::size_t>(least)))
            ids.push_back(id.idIn(table, what));
        return ids;
    }

    /// Adds the record that was read from this row.
    template <typename Record>
    void addTo(Table<Record>& table, Record record) const
    {
        const int id = record.id;
        check(table.add(std::move(record)), "the id " + std::to_string(id) + " is taken");
    }

    void check(bool condition, const std::string& fault) const;
    [[noreturn]] void fail(const std::string& fault) const;

    /// Fails on a member, at any depth, that nobody has read: most likely its name is misspelt.
    void checkAllRead() const;

private:
    void expect(bool rightKind, const std::string& kind) const;

    const Json* value_;
    std::string place_;
    std::set<const Json*>* visited_;
};

class WorldFile {
public:
    WorldFile(const std::filesystem::path& folder, const std::string& name);
    WorldFile(const WorldFile&) = delete;
    WorldFile& operator=(const WorldFile&) = delete;

    Field root() { return {content_, name_, visited_}; }

private:
    std::string name_;
    Json content_;
    std::set<const Json*> visited_;
};

} // namespace server
