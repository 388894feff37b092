/*
 * Loads the text table at the first lookup and answers later ones from memory.
 */
#include "frame/Util.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <algorithm>

namespace {

using StringTable = std::map<std::string, std::string, std::less<>>;

std::string_view trim(std::string_view text, std::string_view leading, std::string_view trailing)
{
    // With nothing but leading characters, `min` turns "not found" into the full length; below,
    // "not found" plus one wraps to 0. Both give an empty text.
    text.remove_prefix(std::min(text.find_first_not_of(leading), text.size()));
    return text.substr(0, text.find_last_not_of(trailing) + 1);
}

/// Reads lines of the form `"key" = "value";`. There are no escapes, and the first line of a key wins.
StringTable parseStrings(const std::string& file)
{
    StringTable table;
    for (const std::string& text : Util::split(file, '\n')) {
        const std::string_view line = text;
        const auto equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0)
            continue;
        // The character before the equals sign is dropped as a space, and at position 0 the
        // subtraction would wrap. For `"ok" = "Yes";` the sign is at 5, giving `ok` and `Yes`.
        table.emplace(trim(line.substr(0, equals - 1), " \"", " \""), trim(line.substr(equals + 1), " \"", " \";"));
    }
    return table;
}

StringTable loadStrings()
{
    if (eng::deviceLanguage() == "ja")
        eng::Files::addSearchPath("ja.lproj");
    eng::Files::addSearchPath("en.lproj");
    return parseStrings(eng::Files::read("Localized.strings").value_or(""));
}

} // namespace

const std::string& Util::LS(std::string_view key)
{
    static const std::string nothing;
    static StringTable table;
    // Search paths must be set before the first lookup. A table that is still empty is loaded
    // again next time.
    if (table.empty())
        table = loadStrings();

    const auto row = table.find(key);
    if (row != table.end())
        return row->second;
    eng::MissingAssets::report("text \"" + std::string(key) + "\"");
    return nothing;
}
