#pragma once

// Writes and reads cereal's portable binary archive: the one encoding of co-op messages and saved files. Include this
// and the layout headers from source files only; they are slow to compile.

#include "data/archive/BoundedInputArchive.h"

#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/common.hpp>
#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include <sstream>
#include <string>
#include <string_view>
#include <tuple>

/// One archive that holds the values in order.
template <class... Values>
std::string writeArchive(const Values&... values)
{
    std::ostringstream stream;
    {
        cereal::PortableBinaryOutputArchive archive(stream);
        archive(values...);
    }
    return std::move(stream).str();
}

/// Reads newly made values from an archive, in order. When the bytes are short or damaged it returns false and
/// changes none of the values.
template <class... Values>
[[nodiscard]] bool readArchive(std::string_view bytes, Values&... values)
{
    std::tuple<Values...> read;
    try {
        BoundedInputArchive archive(bytes);
        std::apply(archive, read);
    } catch (const cereal::Exception&) {
        return false;
    }
    std::tie(values...) = std::move(read);
    return true;
}
