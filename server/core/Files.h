// Whole-file reading and writing. Failures throw std::system_error naming the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace server {

std::string readFile(const std::filesystem::path& file);

/// Replaces the file in one step, so that no reader sees half of it. Only its owner can read it.
void writePrivateFile(const std::filesystem::path& file, std::string_view content);

} // namespace server
