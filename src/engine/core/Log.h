// The console log, and the list of assets that were asked for and not found. Usable on any thread.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace eng {

/// Writes one line to the standard error stream.
void log(std::string_view line);

/// A missing picture, movie, movie label, sound or text never stops the game; it is noted here, and tests fail on it.
namespace MissingAssets {

void report(const std::string& name);
/// The names reported since the last call.
std::set<std::string> take();

} // namespace MissingAssets

} // namespace eng
