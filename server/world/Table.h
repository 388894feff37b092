// The rows of one kind of world record, in the order of their file, with look-up by id.
#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace server {

template <typename Record>
class Table {
public:
    /// Returns false, and adds nothing, when the id is taken.
    bool add(Record record)
    {
        if (!positions_.emplace(record.id, rows_.size()).second)
            return false;
        rows_.push_back(std::move(record));
        return true;
    }

    /// Null when there is no such row: for ids that come from a request.
    const Record* find(int id) const
    {
        const auto position = positions_.find(id);
        return position == positions_.end() ? nullptr : &rows_[position->second];
    }

    /// For ids that the world itself holds, which were checked on load.
    const Record& at(int id) const
    {
        if (const Record* record = find(id))
            return *record;
        throw std::out_of_range("the world has no record " + std::to_string(id));
    }

    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    std::size_t size() const { return rows_.size(); }

private:
    std::vector<Record> rows_;
    std::map<int, std::size_t> positions_;
};

} // namespace server
