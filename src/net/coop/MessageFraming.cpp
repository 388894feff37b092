#include "net/coop/MessageFraming.h"

#include "data/coop/MessageArchive.h"
#include "engine/core/Log.h"
#include "net/coop/Base64.h"

#include <zlib.h>

#include <charconv>
#include <optional>

namespace {

constexpr uLong kMaxArchiveBytes = 16 << 20;

Bytef* bytesOf(std::string& text)
{
    return reinterpret_cast<Bytef*>(text.data());
}

std::optional<uLong> declaredLength(std::string_view digits)
{
    uLong length = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
    if (error != std::errc() || end != digits.data() + digits.size() || length < 1 || length > kMaxArchiveBytes)
        return std::nullopt;
    return length;
}

} // namespace

std::string frameMessage(const std::shared_ptr<NetworkMessage>& message)
{
    std::string archive = archiveMessage(message);
    uLong compressedLength = compressBound(archive.size());
    std::string compressed(compressedLength, '\0');
    compress2(bytesOf(compressed), &compressedLength, bytesOf(archive), archive.size(), Z_BEST_COMPRESSION);

    const std::string length = std::to_string(archive.size());
    eng::log("Length- uncompressed:" + length + ", compressed:" + std::to_string(compressedLength));
    return base64::encode(compressed.data(), compressedLength) + "$" + length;
}

std::shared_ptr<NetworkMessage> unframeMessage(std::string_view text)
{
    const std::size_t mark = text.rfind('$');
    const auto declared = mark == std::string_view::npos ? std::nullopt : declaredLength(text.substr(mark + 1));
    if (!declared)
        return nullptr;

    std::string compressed = base64::decode(text.substr(0, mark));
    std::string archive(*declared, '\0');
    uLong length = *declared;
    if (uncompress(bytesOf(archive), &length, bytesOf(compressed), compressed.size()) != Z_OK || length != *declared)
        return nullptr;
    return readMessage(archive);
}
