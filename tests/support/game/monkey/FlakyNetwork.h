// Makes a journey's server refuse, fail and drop requests at random, and its answers come late, for as long as it
// lives. The same seed brings the same mishaps, however the threads run.
#pragma once

#include "server/Controls.h"
#include "tests/support/game/monkey/Dice.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>

class FlakyNetwork {
public:
    FlakyNetwork(server::Controls& server, std::uint32_t seed);
    ~FlakyNetwork();

    /// A calm network answers truly and at once.
    void setCalm(bool calm) { calm_ = calm; }
    /// Begins and ends the lags. Call it once a frame.
    void turnFrame();

private:
    void meddleWith(const std::string& path);
    /// Below 1000.
    int rollFor(const std::string& path);

    server::Controls& server_;
    const std::uint32_t seed_;
    std::atomic<bool> calm_ = false;

    std::mutex mutex_;
    std::map<std::string, Dice> pathDice_;
    std::atomic<bool> answerIsDue_ = false;

    Dice lagDice_;
    int lagFrames_ = 0;
};
