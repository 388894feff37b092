/*
 * Hashes the bytes gathered so far in a fresh engine, so more may be added afterwards.
 */
#include "frame/SHA1.h"

#include <Poco/SHA1Engine.h>

#include <algorithm>

SHA1::Digest SHA1::getDigest() const
{
    Poco::SHA1Engine engine;
    engine.update(bytes_);
    Digest digest{};
    std::ranges::copy(engine.digest(), digest.begin());
    return digest;
}
