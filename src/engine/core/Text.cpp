/*
 * Converts between UTF-8 and whole code points, cuts text without splitting a character, and works
 * out the language. Decoding takes characters off the front of a view one at a time, and counting
 * goes through the same decoder, so a malformed byte counts as one character. The language set by
 * hand is a plain global without a lock and wins over the environment.
 */
#include "engine/core/Text.h"

#include <bit>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::string chosenLanguage;

bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Needs a text that is not empty. On a malformed sequence just the lead byte is used up, and
// decoding resumes at the next one: E3 81 41 gives U+FFFD, U+FFFD and "A".
char32_t takeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The number of leading one bits is the sequence length; 0 means ASCII and 1 a stray
    // continuation byte.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || text.size() < length - 1)
        return kReplacement;
    char32_t character = lead & (0x7Fu >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if (!isContinuation(byte))
            return kReplacement;
        character = character << 6 | (static_cast<unsigned char>(byte) & 0x3Fu);
    }
    text.remove_prefix(length - 1);
    return character;
}

} // namespace

std::string format(const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    char* buffer = nullptr;
    const int length = vasprintf(&buffer, pattern, arguments);
    va_end(arguments);
    // After a failure the buffer's content is undefined, so it is not freed.
    if (length < 0)
        return {};
    std::string text(buffer, static_cast<std::size_t>(length));
    std::free(buffer);
    return text;
}

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters) {
        const int extra = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The shifted mask supplies the length bits, and the cast keeps the low byte. U+3042 has
        // `extra` 2: E0 | 3 gives E3, then 81 and 82 follow.
        text += static_cast<char>((extra ? 0xFF80u >> extra : 0) | character >> 6 * extra);
        for (int i = extra - 1; i >= 0; --i)
            text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return text;
}

std::size_t characterCount(std::string_view text)
{
    return decodeUtf8(text).size();
}

std::string cutToBytes(std::string_view text, std::size_t maxBytes)
{
    // The byte at `maxBytes` is the first one dropped; if it continues a character, the cut moves
    // back to that character's lead byte.
    while (maxBytes > 0 && maxBytes < text.size() && isContinuation(text[maxBytes]))
        --maxBytes;
    return std::string(text.substr(0, maxBytes));
}

std::string deviceLanguage()
{
    if (!chosenLanguage.empty())
        return chosenLanguage;
    // The first variable that is set and not empty decides: "ja_JP.UTF-8" gives "ja", while "C" is
    // no two-letter code and gives "en".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        const std::string_view locale = value;
        const auto code = locale.substr(0, locale.find_first_of("_.@"));
        return code.size() == 2 ? std::string(code) : "en";
    }
    return "en";
}

void setDeviceLanguage(std::string code)
{
    chosenLanguage = std::move(code);
}

} // namespace eng
