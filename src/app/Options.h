// The game's command line.
#pragma once

#include "engine/core/Geometry.h"

#include <filesystem>
#include <optional>
#include <string>

struct Options {
    std::filesystem::path profile;
    /// Empty plays in the player's own local world.
    std::filesystem::path settings;
    /// Empty is the locale's.
    std::string language;
    /// Empty is as large as fits the desktop.
    eng::Size size;
    bool debug = false;

    /// Nothing when only the help was asked for, which has then been printed. Throws a one-line std::runtime_error
    /// for a bad option.
    static std::optional<Options> parse(int argc, const char* const* argv);
};
