// The real program, as a player's shell starts it.
#include "engine/core/Files.h"
#include "platform/Profile.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <sys/wait.h>

using testing::HasSubstr;

namespace {

// Runs the program through the shell in a temporary directory of its own, and keeps what it
// printed in `output` until the next run.
struct CommandLine : testing::Test {
    TempDir home;
    std::string output;

    /// With no display, as in a login that set up no desktop session.
    int run(const std::string& arguments, const std::string& environment = "XDG_DATA_HOME=\"$PWD\"")
    {
        // The program is looked for beside the running test binary, so the directory that the
        // tests are started from does not matter.
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tolvane");
        // `environment` stands among the arguments of `env`, so it can hold `-u NAME` as well as
        // assignments. The shell expands `$PWD` after the `cd`, which puts the data home into the
        // temporary directory.
        const std::string command = "cd '" + home.path() +
                                    "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR " +
                                    environment + " '" + program + "' " + arguments + " >output 2>&1";
        const int status = std::system(command.c_str());
        output = eng::Files::read(home.path() + "output").value_or("");
        // A real exit status lies between 0 and 255, so -1 can only mean that the shell did not
        // exit normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

} // namespace

TEST_F(CommandLine, HelpExplainsTheOptions)
{
    EXPECT_EQ(run("--help"), 0);
    for (const char* option : {"--profile", "--settings", "--language", "--size", "--debug"})
        EXPECT_THAT(output, HasSubstr(option));

    // With no home, there is no default profile; the help does not need one.
    EXPECT_EQ(run("--help", "-u HOME -u XDG_DATA_HOME"), 0);
    EXPECT_THAT(output, HasSubstr("--profile"));
}

TEST_F(CommandLine, WhatStopsAStartIsSaidInOneLine)
{
    // Held until the test ends, so that `--profile taken`, which is resolved from the same
    // directory, finds it in use.
    const platform::Profile inUse(home.path() + "taken");
    // The last case has nothing wrong in its arguments, and so gets as far as the display that
    // `run` took away.
    const std::pair<const char*, const char*> cases[] = {{"--colour", "--colour"},
                                                         {"--size 12", "WIDTHxHEIGHT"},
                                                         {"--settings absent.json", "absent.json"},
                                                         {"--profile taken", "in use"},
                                                         {"", "no display"}};
    for (const auto& [arguments, reason] : cases) {
        EXPECT_EQ(run(arguments), 1) << arguments;
        EXPECT_THAT(output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}
