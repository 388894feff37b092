#pragma once

#include "engine/core/Value.h"

#include <string>
#include <vector>

struct HelpContent {
    int id = 0;
    std::string title;
    std::string content;
    std::string image;
    int displayOrder = 0;
};

/// The topics of the help screen.
class HelpManager {
public:
    void loadMaster(const eng::Value& master);
    void setContents(const eng::Value& rows);

    /// In display order.
    std::vector<HelpContent> contents;
};

HelpManager& helpManager();
