/*
 * Wraps parsed JSON in small cursors that remember their path and throw a WorldError naming it
 * when a value is missing or of the wrong kind. WorldFile owns the document and one set of visited
 * values, and the fields reached from its root point into both, so they must not outlive it.
 * Making a Field marks its value as visited. Once a loader has read what it knows, checkAllRead()
 * walks the tree and reports the first member that was left unmarked.
 */
#include "server/world/load/WorldFile.h"

#include "server/core/Files.h"
#include "server/world/World.h"

#include <algorithm>

namespace server {

Field::Field(const Json& value, std::string place, std::set<const Json*>& visited)
    : value_(&value), place_(std::move(place)), visited_(&visited)
{
    visited.insert(value_);
}

Field Field::operator[](std::string_view key) const
{
    expect(value_->isObject(), "an object");
    // Places grow as fields are chained: from a root "units.json", the member "units", its third
    // row with id 12 and then "cost" give "units.json, units row 3 (id 12), cost".
    return {(*value_)[key], place_ + ", " + std::string(key), *visited_};
}

Field Field::at(std::size_t index) const
{
    // Static because the Field keeps a pointer to its value. An index past the end yields this
    // null, which fails only when it is read.
    static const Json missing;
    expect(value_->isArray(), "a list");
    const Json& element = index < value_->size() ? value_->at(index) : missing;
    std::string place = place_ + " row " + std::to_string(index + 1);
    // Looks at the id without making a Field, so naming it in a place does not count as reading
    // it.
    if (element["id"].isInteger())
        place += " (id " + std::to_string(element["id"].asInt()) + ")";
    return {element, std::move(place), *visited_};
}

std::vector<Field> Field::list(std::size_t least, std::size_t most) const
{
    if (!present() && least == 0)
        return {};
    expect(value_->isArray(), "a list");
    check(value_->size() >= least, "needs at least " + std::to_string(least) + " entries");
    check(value_->size() <= most, "may have at most " + std::to_string(most) + " entries");
    std::vector<Field> fields;
    for (std::size_t index = 0; index < value_->size(); ++index)
        fields.push_back(at(index));
    return fields;
}

std::vector<std::pair<std::string, Field>> Field::members() const
{
    expect(!present() || value_->isObject(), "an object");
    std::vector<std::pair<std::string, Field>> fields;
    // Going through operator[] marks each member as visited, so checkAllRead() accepts these keys
    // whatever they are called.
    for (const auto& member : value_->members())
        fields.emplace_back(member.first, (*this)[member.first]);
    return fields;
}

int Field::integer(int lowest, int highest) const
{
    // The range is tested on 64 bits before asInt() narrows the value.
    expect(value_->isInteger() && value_->asInt64() >= lowest && value_->asInt64() <= highest,
           "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest));
    return value_->asInt();
}

int Field::integerOr(int fallback, int lowest, int highest) const
{
    return present() ? integer(lowest, highest) : fallback;
}

double Field::number(double lowest, double highest) const
{
    expect(value_->isNumber() && value_->asDouble() >= lowest && value_->asDouble() <= highest,
           "a number from " + Json(lowest).dump() + " to " + Json(highest).dump());
    return value_->asDouble();
}

std::string Field::text() const
{
    expect(!value_->asString().empty(), "a text");
    return value_->asString();
}

std::string Field::textOr(const std::string& fallback) const
{
    return present() ? text() : fallback;
}

bool Field::flag() const
{
    expect(!present() || value_->isBool(), "true or false");
    return value_->asBool();
}

int Field::word(Words words) const
{
    const auto match = std::ranges::find(words, value_->asString());
    if (match == words.end()) {
        std::string choices = "one of";
        for (std::string_view word : words)
            choices.append(" \"").append(word).append("\"");
        expect(false, choices);
    }
    // With the words "fire" and "ice", "ice" is found at offset 1 and returns 2, so 0 never comes
    // from a match.
    return static_cast<int>(match - words.begin()) + 1;
}

int Field::wordOr(int fallback, Words words) const
{
    return present() ? word(words) : fallback;
}

void Field::expect(bool rightKind, const std::string& kind) const
{
    if (!rightKind)
        fail(present() ? "must be " + kind : "is missing");
}

void Field::check(bool condition, const std::string& fault) const
{
    if (!condition)
        fail(fault);
}

void Field::fail(const std::string& fault) const
{
    throw WorldError(place_ + ": " + fault);
}

void Field::checkAllRead() const
{
    for (const auto& [key, member] : value_->members()) {
        // Must come before operator[] below, which would mark the member itself.
        check(visited_->contains(&member), "\"" + key + "\" means nothing here");
        (*this)[key].checkAllRead();
    }
    for (std::size_t index = 0; index < value_->elements().size(); ++index)
        at(index).checkAllRead();
}

WorldFile::WorldFile(const std::filesystem::path& folder, const std::string& name) : name_(name)
{
    try {
        // A std::runtime_error from reading or parsing is rethrown with the file's name in front.
        content_ = Json::parse(readFile(folder / name));
    } catch (const std::runtime_error& error) {
        throw WorldError(name + ": " + error.what());
    }
}

} // namespace server
