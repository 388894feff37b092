// What a screen is going to show, loaded in one go so that the files can be found and decoded side by side.
#pragma once

#include <string>
#include <vector>

namespace eng {

struct PreloadList {
    std::vector<std::string> pictures{};
    std::vector<std::string> movies{};
    std::vector<std::string> particles{};

    /// Returns once these files, and the pictures that they name, are in the caches.
    void load() const;
};

} // namespace eng
