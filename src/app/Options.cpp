/*
 * Turns the command line into Options. Profile, settings and size are first read as plain strings,
 * and are converted only after the whole line has parsed. Asking for help prints it and returns
 * nothing, while a bad option becomes a std::runtime_error that points to --help.
 */
#include "app/Options.h"

#include "platform/Profile.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <stdexcept>

namespace {

eng::Size parseSize(const std::string& text)
{
    constexpr int smallest = 160, largest = 8192;
    int width = 0, height = 0;
    char rest = 0;
    // Exactly two conversions must succeed: "640x1136" gives 2, but "640x1136px" gives 3, as the
    // trailing character lands in rest. Five digits at most keep each number within an int, and a
    // sixth digit of the height also falls into rest.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || std::min(width, height) < smallest ||
        std::max(width, height) > largest)
        throw std::runtime_error("--size takes WIDTHxHEIGHT, each from 160 to 8192 pixels, not \"" + text + '"');
    return {width, height};
}

} // namespace

std::optional<Options> Options::parse(int argc, const char* const* argv)
{
    Options options;
    std::string profile, settings, size;

    CLI::App parser("Tolvane: fling your squad through walled arenas. The mouse is your finger; Escape goes back.",
                    "tolvane");
    parser.add_option("--profile", profile, "The folder for this player's files; a second one is a second player")
        ->type_name("DIR");
    parser.add_option("--settings", settings, "Play on the server that wrote this file, instead of in your own world")
        ->type_name("FILE");
    parser
        .add_option("--language", options.language, "\"ja\" for Japanese, any other for English (default: the locale)")
        ->type_name("CODE");
    parser.add_option("--size", size, "The window's first size in pixels, such as 640x1136 or 640x960")
        ->type_name("WxH");
    parser.add_flag("--debug", options.debug, "Open the developer screens, and your own world's debug requests");
    try {
        // Help arrives as an exception too. CallForHelp derives from ParseError, so it has to be
        // caught first.
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << parser.help();
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(error.what() + std::string(" (see --help)"));
    }

    // Looked up only now, so that the help and a wrong option need no home folder.
    options.profile = profile.empty() ? platform::Profile::defaultFolder() : std::filesystem::path(profile);
    options.settings = settings;
    // Left out, the size stays as Options sets it by default.
    if (!size.empty())
        options.size = parseSize(size);
    return options;
}
