// One profile and one world that outlast the game's process, for journeys about restarts. The test's own process
// must not have a Stage or a Journey: each run is forked from it.
#pragma once

#include "tests/support/game/Journey.h"

class Installation {
public:
    explicit Installation(JourneyOptions options = {});

    /// Plays in a process of its own, which is then killed with its server: nothing is shut down or flushed. Each run
    /// starts a minute after the last one ended. False, and a test failure, when the run failed.
    bool run(const std::function<void(Journey&)>& play);
    void skipTime(std::time_t seconds) { options_.startTime += seconds; }

    /// Carries a text from one run to a later one.
    void remember(const std::string& name, const std::string& text) const;
    std::string recall(const std::string& name) const;

private:
    [[noreturn]] void playAndDie(const std::function<void(Journey&)>& play) const;

    TempDir folder_;
    JourneyOptions options_;
};
