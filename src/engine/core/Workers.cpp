/*
 * Runs jobs and loops on threads of their own and keeps them in a registry until they are joined.
 * Starting a thread first joins those that have finished, and `shutDown` wakes and joins the rest.
 * The thread list and the count of work under way have separate mutexes, so marking work does not
 * wait for a join.
 */
#include "engine/core/Workers.h"

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace eng::Workers {

namespace {

// The running thread refers to its entry, so entries live in a `std::list`, where they keep their
// address while others come and go or the list is moved.
struct Worker {
    std::thread thread;
    std::atomic<bool> finished = false;
};

struct Registry {
    std::mutex threadsMutex;
    std::list<Worker> workers;
    std::vector<std::function<void()>> wakers;
    std::atomic<bool> stopping = false;

    std::mutex busyMutex;
    std::condition_variable idle;
    int busy = 0;
};

Registry& registry()
{
    static auto* instance = new Registry;
    return *instance;
}

// Empties the member under the lock so that the caller can wake and join without it; a thread
// being joined may itself need the lock to start another.
template <class Member>
Member take(Member& member)
{
    const std::lock_guard lock(registry().threadsMutex);
    return std::exchange(member, {});
}

bool joinIfFinished(Worker& worker)
{
    if (!worker.finished)
        return false;
    worker.thread.join();
    return true;
}

} // namespace

Busy::Busy()
{
    const std::lock_guard lock(registry().busyMutex);
    ++registry().busy;
}

Busy::~Busy()
{
    const std::lock_guard lock(registry().busyMutex);
    if (--registry().busy == 0)
        registry().idle.notify_all();
}

void start(std::function<void()> job)
{
    // The mark is made on the calling thread, so a wait right after `start` already sees the work.
    startService([busy = Busy(), job = std::move(job)] { job(); });
}

void startService(std::function<void()> loop)
{
    // Held until `thread` is assigned, so another start cannot join a worker that is half set up.
    const std::lock_guard lock(registry().threadsMutex);
    registry().workers.remove_if(joinIfFinished);
    Worker& worker = registry().workers.emplace_back();
    worker.thread = std::thread([&worker, loop = std::move(loop)]() mutable {
        loop();
        // What the loop captured, such as a `Busy`, goes before the thread is marked finished, so
        // a later join under the lock does not wait for its destructors.
        loop = nullptr;
        worker.finished = true;
    });
}

int busyCount()
{
    const std::lock_guard lock(registry().busyMutex);
    return registry().busy;
}

bool waitUntilIdle(std::chrono::milliseconds limit)
{
    std::unique_lock lock(registry().busyMutex);
    return registry().idle.wait_for(lock, limit, [] { return registry().busy == 0; });
}

bool stopping()
{
    return registry().stopping;
}

void onShutDown(std::function<void()> wake)
{
    const std::lock_guard lock(registry().threadsMutex);
    registry().wakers.push_back(std::move(wake));
}

void shutDown()
{
    // Set before the wakers run, so that a loop they wake finds it true.
    registry().stopping = true;
    for (auto& wake : take(registry().wakers))
        wake();
    // A thread may start another before it notices.
    for (auto workers = take(registry().workers); !workers.empty(); workers = take(registry().workers))
        for (auto& worker : workers)
            worker.thread.join();
}

} // namespace eng::Workers
