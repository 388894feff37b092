// What the connection's tests share: a profile, a scripted server that it trusts, and frames.
#pragma once

#include "engine/core/Files.h"
#include "net/ApiTypes.h"
#include "platform/Settings.h"
#include "server/http/Authority.h"
#include "tests/net/ScriptedSite.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

/// What a call's callback was told.
struct Reply {
    ServerCallback callback();

    int count = 0;
    /// Empty for a success.
    std::string errorCode;
    eng::Value data;
};

class NetTest : public testing::Test {
protected:
    static constexpr int kUid = 7;
    static inline const std::string kAccountKey = "0123456789abcdefghijklmnopqrstuv";

    NetTest();
    ~NetTest() override;

    /// Starts the platform afresh with `settings`.
    void applySettings();
    /// Turns frames, in which no time passes, until the condition holds. False when it never does.
    [[nodiscard]] static bool runUntil(const std::function<bool()>& condition);
    /// Turns frames until no request, cache read or download is left.
    static void settle();

    /// The tests run on a few assets of their own unless they go back to these.
    const std::string gameAssets = eng::Files::assetRoot();
    TempDir folder;
    server::Authority authority{folder.path() + "authority.pem"};
    ScriptedSite web{authority.contextFor("127.0.0.1")};
    platform::Settings settings;
};
