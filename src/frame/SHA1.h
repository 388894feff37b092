#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

/// The SHA-1 digest of bytes given in any number of pieces.
class SHA1 {
public:
    using Digest = std::array<std::uint8_t, 20>;

    void addBytes(const char* bytes, std::size_t count) { bytes_.append(bytes, count); }
    Digest getDigest() const;

private:
    std::string bytes_;
};
