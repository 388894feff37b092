// The ways in which the game reaches other programs. Tests supply a RecordingDesktop, so that nothing is launched.
#pragma once

#include <string>

namespace platform {

class Desktop {
public:
    virtual ~Desktop() = default;

    virtual void openUrl(const std::string& url) = 0;
    virtual void setClipboard(const std::string& text) = 0;
};

/// The user's own browser, mail program and clipboard.
class SystemDesktop final : public Desktop {
public:
    void openUrl(const std::string& url) override;
    void setClipboard(const std::string& text) override;
};

} // namespace platform
