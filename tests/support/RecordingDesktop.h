// A desktop that launches nothing and remembers what it was asked to do.
#pragma once

#include "platform/Desktop.h"

#include <string>
#include <vector>

struct RecordingDesktop final : platform::Desktop {
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void setClipboard(const std::string& text) override { clipboard = text; }

    std::vector<std::string> openedUrls;
    std::string clipboard;
};
