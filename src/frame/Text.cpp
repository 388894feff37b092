/*
 * Fills a localised text. Replacements run in list order, so a value containing a later
 * placeholder's name is itself filled.
 */
#include "frame/Text.h"

#include "frame/Util.h"

std::string localized(std::string_view key, std::initializer_list<Placeholder> placeholders)
{
    std::string text = Util::LS(key);
    Util::strReplace(text, "%br%", "\n");
    for (const Placeholder& placeholder : placeholders)
        Util::strReplace(text, placeholder.name, placeholder.value);
    return text;
}
