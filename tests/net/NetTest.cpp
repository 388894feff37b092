/*
 * Sets up a player, settings and a profile in a temporary folder, all pointing at the scripted
 * server, and gives tests two ways to wait. runUntil pumps the game until a condition holds, for
 * stopping midway through a call; settle runs everything to its end.
 */
#include "tests/net/NetTest.h"

#include "data/user/UserManager.h"
#include "engine/core/Files.h"
#include "engine/core/MainThread.h"
#include "engine/core/Workers.h"
#include "engine/scene/Director.h"
#include "frame/NativeBridge.h"
#include "platform/Platform.h"
#include "tests/support/RecordingDesktop.h"

#include <chrono>
#include <thread>

using namespace std::chrono_literals;

ServerCallback Reply::callback()
{
    // The callback keeps a pointer to this reply, which therefore must neither move nor die before
    // the call is answered.
    return [this](Success* success, Error* error) {
        // Exactly one of the two pointers has to be set.
        ASSERT_NE(success == nullptr, error == nullptr);
        ++count;
        errorCode = error ? error->code : "";
        data = error ? error->value : success->value;
    };
}

NetTest::NetTest()
{
    settings.apiHost = settings.staticHost = settings.socketHost = web.host();
    settings.accountKey = kAccountKey;
    settings.testAppId = "demo";
    settings.caBundle = authority.certificate();
    applySettings();

    // This version is the app_version that a login sends.
    folder.write("assets/conf.plist", R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>
        <key>appVersion</key><dict><key>android</key><real>1.25</real></dict></dict></plist>)");
    eng::Files::setAssetRoot(folder.path() + "assets/");

    NativeBridge::saveUUIDAndPassword("the-uuid", "the-password");
    userManager().setUserData(eng::ValueMap{{"uid", kUid}, {"name", "Ada"}});
}

NetTest::~NetTest()
{
    // The workers end first, while the scenes and the platform that their jobs may use still
    // exist.
    eng::Workers::shutDown();
    eng::director().clear();
    platform::stop();
}

void NetTest::applySettings()
{
    platform::start(folder.path() + "profile", settings, std::make_shared<RecordingDesktop>());
}

bool NetTest::runUntil(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        eng::director().step(0);
        std::this_thread::yield();
    }
    return true;
}

void NetTest::settle()
{
    // Main-thread work can start new jobs, such as the next queued call, so one wait is not
    // enough. The loop ends when the workers are idle and nothing was posted.
    do
        ASSERT_TRUE(eng::Workers::waitUntilIdle(60s));
    while (eng::MainThread::runPosted());
}
