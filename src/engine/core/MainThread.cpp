/*
 * Tasks posted from any thread gather in one queue behind a mutex, and `runPosted` swaps the whole
 * batch out before running it unlocked. A task may therefore post again without deadlock, and what
 * it posts waits for the next call.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

namespace eng::MainThread {

namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
    bool held = false;
};

Queue& queue()
{
    // Never destroyed, so a thread that still posts during exit finds a live mutex.
    static auto* instance = new Queue;
    return *instance;
}

} // namespace

void post(std::function<void()> task)
{
    const std::lock_guard lock(queue().mutex);
    queue().tasks.push_back(std::move(task));
}

bool runPosted()
{
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(queue().mutex);
        if (!queue().held)
            tasks.swap(queue().tasks);
    }
    for (auto& task : tasks)
        task();
    return !tasks.empty();
}

void holdPosted(bool held)
{
    const std::lock_guard lock(queue().mutex);
    queue().held = held;
}

} // namespace eng::MainThread
