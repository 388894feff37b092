/*
 * Cuts, joins and formats strings, hashes them to hex and makes a password of random digits.
 * strReplace and mapToCommaString write to the strings they are given, while the others return new
 * ones. Only the password depends on anything but the arguments: it reads the system's random
 * source.
 */
#include "frame/Util.h"

#include "frame/SHA1.h"

#include <Poco/DigestEngine.h>
#include <Poco/RandomStream.h>

#include <sstream>
#include <stdexcept>

namespace {

/// A decimal digit from the system's secure random source.
char secureDigit(Poco::RandomInputStream& random)
{
    // Bytes from 250 up would favour the digits 0 to 5.
    constexpr int kUnbiasedLimit = 250;
    int byte = 0;
    do {
        byte = random.get();
    } while (byte >= kUnbiasedLimit);
    // A failed read gives -1, which also ends the loop above, so it has to be caught before it is
    // turned into a digit.
    if (byte < 0)
        throw std::runtime_error("the system's random source cannot be read");
    return static_cast<char>('0' + byte % 10);
}

} // namespace

bool Util::strReplace(std::string& text, const std::string& from, const std::string& to)
{
    if (from.empty())
        return false;
    bool replaced = false;
    // The search goes on behind the inserted text, so replacing "a" by "aa" comes to an end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        replaced = true;
    }
    return replaced;
}

// Empty pieces between separators are kept, but a separator at the end adds none: "a,,b," gives
// "a", "" and "b". An empty text gives no pieces.
std::vector<std::string> Util::split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

std::vector<std::string> Util::getTagString(const std::string& text, const std::string& opening,
                                            const std::string& closing)
{
    std::vector<std::string> found;
    if (opening.empty() || closing.empty())
        return found;
    for (auto open = text.find(opening); open != std::string::npos;) {
        const auto inner = open + opening.size();
        const auto close = text.find(closing, inner);
        // An opening tag that is not closed ends the search; the parts found before it are kept.
        if (close == std::string::npos)
            break;
        found.push_back(text.substr(inner, close - inner));
        open = text.find(opening, close + closing.size());
    }
    return found;
}

std::string Util::getStringWithComma(int number)
{
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Goes from right to left, so an insertion does not shift the places still to come. -1234567
    // gets commas at 5 and then 2, giving -1,234,567; -123 starts at 1, its first digit, and gets
    // none.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3)
        text.insert(static_cast<std::size_t>(at), ",");
    return text;
}

std::string Util::implodeHttpParam(const std::string& /*name*/, const std::vector<int>& numbers)
{
    return vectorToCommaString(numbers);
}

std::string Util::vectorToCommaString(const std::vector<int>& numbers)
{
    std::string text;
    for (int number : numbers)
        text += (text.empty() ? "" : ",") + std::to_string(number);
    return text;
}

// Appends without clearing. Keys come in ascending order, and each value has the same place in its
// list as its key.
void Util::mapToCommaString(const std::map<int, int>& map, std::string& keys, std::string& values)
{
    const char* separator = "";
    for (const auto& [key, value] : map) {
        keys += separator + std::to_string(key);
        values += separator + std::to_string(value);
        separator = ",";
    }
}

std::string Util::generateSha1(const std::string& text)
{
    SHA1 sha1;
    sha1.addBytes(text.data(), text.size());
    const SHA1::Digest digest = sha1.getDigest();
    return Poco::DigestEngine::digestToHex({digest.begin(), digest.end()});
}

std::string Util::getUUPW()
{
    Poco::RandomInputStream random;
    std::string password = "############.###";
    for (char& character : password) {
        if (character == '#')
            character = secureDigit(random);
    }
    return password;
}
