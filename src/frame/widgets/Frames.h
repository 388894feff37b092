// The names of an animation's numbered pictures.
#pragma once

#include <string>
#include <vector>

/// "<prefix>1.png" to "<prefix><count>.png".
inline std::vector<std::string> frameFiles(const std::string& prefix, int count)
{
    std::vector<std::string> files;
    for (int number = 1; number <= count; ++number)
        files.push_back(prefix + std::to_string(number) + ".png");
    return files;
}
