// Texts, integers and flags that outlive the process. Every change is on disk before its call returns. Thread-safe.
#pragma once

#include "engine/core/Files.h"
#include "engine/core/Value.h"

#include <mutex>
#include <string>

namespace eng {

class KeyValueStore {
public:
    /// The game's store, in the writable folder.
    static KeyValueStore& instance();

    /// A damaged file is renamed to "<path>.damaged" (numbered if that exists) and the store starts empty.
    explicit KeyValueStore(std::string path, FileAccess access = FileAccess::Normal);

    std::string getString(const std::string& key, const std::string& fallback = "") const;
    int getInt(const std::string& key, int fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    Value get(const std::string& key, const Value& fallback = {}) const;

    void setString(const std::string& key, const std::string& value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, value); }
    void setBool(const std::string& key, bool value) { set(key, value); }
    void set(const std::string& key, const Value& value);
    /// Changes several keys in one write.
    void setAll(const ValueMap& values);

private:
    void setDamagedFileAside() const;

    mutable std::mutex mutex_;
    std::string path_;
    FileAccess access_;
    Value values_;
};

} // namespace eng
