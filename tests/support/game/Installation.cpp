/*
 * Runs the game repeatedly over one folder, each time in a forked process that exits without
 * clean-up. What passes between runs goes through files in that folder, including the end time
 * that sets the next start.
 */
#include "tests/support/game/Installation.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

Installation::Installation(JourneyOptions options) : options_(std::move(options))
{
    options_.folder = folder_.path();
}

bool Installation::run(const std::function<void(Journey&)>& play)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
        playAndDie(play);
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "A run of the game failed";
    // Only a run that passed has surely noted its end: one ending at 5000 makes the next start at
    // 5060.
    if (status == 0)
        options_.startTime = std::stol(recall("end time")) + 60;
    return status == 0;
}

void Installation::playAndDie(const std::function<void(Journey&)>& play) const
{
    // The run never removes its temporary folders, so it makes them inside ours.
    setenv("TMPDIR", folder_.path().c_str(), 1);
    Journey* journey = nullptr;
    try {
        // Never deleted, because its destructor would shut the game down in good order.
        journey = new Journey(options_);
        play(*journey);
        journey->checkAssets();
        remember("end time", std::to_string(eng::Clock::now()));
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? 1 : 0);
}

void Installation::remember(const std::string& name, const std::string& text) const
{
    folder_.write("notes/" + name, text);
}

std::string Installation::recall(const std::string& name) const
{
    return eng::Files::read(folder_.path() + "notes/" + name).value_or("");
}
