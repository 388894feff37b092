// A platform running on a temporary profile.
#pragma once

#include "platform/Platform.h"
#include "tests/support/RecordingDesktop.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

#include <memory>

class PlatformTest : public testing::Test {
protected:
    PlatformTest() { restart(); }
    ~PlatformTest() override { platform::stop(); }

    void restart(const platform::Settings& settings = {}) { platform::start(folder.path(), settings, desktop); }

    // Members are built before the constructor body and destroyed after the destructor body, so
    // folder and desktop exist from the first start until after stop().
    TempDir folder;
    std::shared_ptr<RecordingDesktop> desktop = std::make_shared<RecordingDesktop>();
};
