// The way from any thread to the main one.
#pragma once

#include <functional>

namespace eng::MainThread {

/// Runs the task at the start of a later frame: never inline, first in first out, whichever scene is running.
void post(std::function<void()> task);

/// Runs the tasks posted so far and says whether there were any. The director calls this once a frame.
bool runPosted();

/// For tests: while held, posted tasks wait, as if the threads that posted them were slow.
void holdPosted(bool held);

} // namespace eng::MainThread
