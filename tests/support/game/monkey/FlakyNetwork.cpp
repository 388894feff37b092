#include "tests/support/game/monkey/FlakyNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace {

constexpr int kLatePercent = 35;
constexpr int kLongLagPercent = 25;
constexpr int kShortLagFrames = 45;
constexpr int kLongLagFrames = 300;
/// The seed also decides how bad the network is: mishaps are up to this many times as common as listed.
constexpr std::uint32_t kHarshestFactor = 4;

struct Mishap {
    const char* name;
    int perThousand;
    void (*bring)(server::Controls& server, const std::string& path);
};

// The last two send the player back to the title, so more of them would keep every run shallow.
constexpr Mishap kMishaps[] = {
    {"refused", 40, [](auto& server, auto& path) { server.refuseNext(path, "Not now."); }},
    {"dropped", 40, [](auto& server, auto& path) { server.dropNext(path); }},
    {"failed", 15, [](auto& server, auto& path) { server.failNext(path, 500); }},
    {"out of session", 15, [](auto& server, auto&) { server.expireSessions(); }},
    {"called broken", 6, [](auto& server, auto& path) { server.failNext(path, 400); }},
    {"met maintenance", 6, [](auto& server, auto& path) { server.failNext(path, 503); }},
};

} // namespace

FlakyNetwork::FlakyNetwork(server::Controls& server, std::uint32_t seed) : server_(server), seed_(seed), lagDice_(~seed)
{
    server_.onRequest([this](const std::string& path) { meddleWith(path); });
}

FlakyNetwork::~FlakyNetwork()
{
    server_.onRequest(nullptr);
    eng::MainThread::holdPosted(false);
}

// An answer is made late on its way to the main thread. The server could not do that: it does not know which requests
// block that thread, and with it the clock that would end the wait.
void FlakyNetwork::turnFrame()
{
    if (answerIsDue_.exchange(false) && lagFrames_ == 0 && !calm_ && lagDice_.percent(kLatePercent))
        lagFrames_ = lagDice_.below(lagDice_.percent(kLongLagPercent) ? kLongLagFrames : kShortLagFrames);
    else if (lagFrames_ > 0)
        --lagFrames_;
    eng::MainThread::holdPosted(lagFrames_ > 0);
}

void FlakyNetwork::meddleWith(const std::string& path)
{
    answerIsDue_ = true;
    int roll = rollFor(path) / static_cast<int>(1 + seed_ % kHarshestFactor);
    if (calm_)
        return;
    for (const Mishap& mishap : kMishaps) {
        if ((roll -= mishap.perThousand) < 0) {
            eng::log("monkey: " + path + " " + mishap.name);
            return mishap.bring(server_, path);
        }
    }
}

// Each path has dice of its own, because a blocking request may overtake a queued one.
int FlakyNetwork::rollFor(const std::string& path)
{
    const auto mix = [](std::uint32_t hash, char letter) { return hash * 31 + static_cast<std::uint32_t>(letter); };
    const std::scoped_lock lock(mutex_);
    return pathDice_.try_emplace(path, std::accumulate(path.begin(), path.end(), seed_, mix)).first->second.below(1000);
}
