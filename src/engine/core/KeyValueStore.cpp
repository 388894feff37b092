/*
 * The whole store is held in memory as one map, loaded by the constructor. Reading a key touches
 * only memory; a change rewrites the entire file as JSON. One mutex guards the values, and it
 * stays locked during the write, so the file receives changes in the order in which they were
 * made.
 */
#include "engine/core/KeyValueStore.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"

#include <cstdio>
#include <filesystem>

namespace eng {

KeyValueStore& KeyValueStore::instance()
{
    // The first call fixes the path, so the writable folder must be set before it.
    static auto* store = new KeyValueStore(Files::writablePath() + "store.json");
    return *store;
}

KeyValueStore::KeyValueStore(std::string path, FileAccess access)
    : path_(std::filesystem::absolute(path)), access_(access)
{
    if (!Files::exists(path_))
        return;
    // An unreadable file, an empty one and invalid JSON all become a null Value here, so the check
    // below treats them like JSON that is not an object.
    values_ = parseJson(Files::read(path_).value_or("")).value_or(Value());
    if (!values_.isMap()) {
        values_ = {};
        setDamagedFileAside();
    }
}

void KeyValueStore::setDamagedFileAside() const
{
    auto aside = path_ + ".damaged";
    // Renaming would replace an existing file, so a free name is sought first.
    for (int number = 2; Files::exists(aside); ++number)
        aside = path_ + ".damaged" + std::to_string(number);
    std::rename(path_.c_str(), aside.c_str());
    log("A damaged file was set aside as " + aside);
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const
{
    return get(key, fallback).asString();
}

int KeyValueStore::getInt(const std::string& key, int fallback) const
{
    return get(key, fallback).asInt();
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const
{
    return get(key, fallback).asBool();
}

Value KeyValueStore::get(const std::string& key, const Value& fallback) const
{
    const std::lock_guard lock(mutex_);
    return values_.has(key) ? values_[key] : fallback;
}

void KeyValueStore::set(const std::string& key, const Value& value)
{
    setAll({{key, value}});
}

void KeyValueStore::setAll(const ValueMap& values)
{
    const std::lock_guard lock(mutex_);
    // Kept for comparison, so that setting what is already there writes nothing. If the write
    // fails the new values stay in memory, and the next change writes them as well.
    const Value before = values_;
    for (const auto& [key, value] : values)
        values_.set(key, value);
    if (values_ != before && !writeFileAtomically(path_, toJson(values_), access_))
        log("Could not write " + path_);
}

} // namespace eng
