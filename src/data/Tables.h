#pragma once

// Small helpers for filling the managers' tables from server rows and looking records up in them.

#include "engine/core/Value.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string_view>
#include <type_traits>
#include <vector>

/// One record for each row of a list, in order.
template <typename Read>
auto readRows(const eng::Value& rows, Read read)
{
    std::vector<std::invoke_result_t<Read, const eng::Value&>> records;
    records.reserve(rows.asList().size());
    for (const eng::Value& row : rows.asList())
        records.push_back(std::invoke(read, row));
    return records;
}

/// The enumerator with the value's number, which need not be one that has a name.
template <typename Enum>
Enum asEnum(const eng::Value& value)
{
    return static_cast<Enum>(value.asInt());
}

inline std::vector<int> readInts(const eng::Value& list)
{
    return readRows(list, &eng::Value::asInt);
}

/// -1 when the row lacks the key.
inline int readIdOrNone(const eng::Value& row, std::string_view key)
{
    return row.has(key) ? row[key].asInt() : -1;
}

/// Which of two records with the same key stays in a table.
enum class Keep { First, Last };

/// The records filed under one of their members.
template <typename Key, typename Record>
std::map<Key, Record> indexBy(const std::vector<Record>& records, Key Record::*key, Keep keep)
{
    std::map<Key, Record> table;
    for (const Record& record : records) {
        if (keep == Keep::Last || !table.contains(record.*key))
            table.insert_or_assign(record.*key, record);
    }
    return table;
}

/// A copy of the record under the key, or the empty record.
template <typename Key, typename Record>
Record findOrEmpty(const std::map<Key, Record>& table, const std::type_identity_t<Key>& key)
{
    const auto found = table.find(key);
    return found != table.end() ? found->second : Record{};
}

/// A copy of the first record whose member has the value, or the empty record.
template <typename Key, typename Record>
Record findOrEmpty(const std::vector<Record>& records, Key Record::*member, const std::type_identity_t<Key>& value)
{
    const auto found = std::ranges::find(records, value, member);
    return found != records.end() ? *found : Record{};
}
