// The managers on a temporary profile, with a stopped clock and a scripted server.
#pragma once

#include "data/DataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/MainThread.h"
#include "engine/core/Workers.h"
#include "engine/scene/Director.h"
#include "frame/BaseScene.h"
#include "net/ManagerRequest.h"
#include "platform/StaticMethods.h"
#include "tests/platform/PlatformTest.h"
#include "tests/support/ScriptedServer.h"

#include <chrono>
#include <string>
#include <vector>

// Meant for literals in tests: value() is taken without a check, so the text has to be valid JSON.
inline eng::Value json(const std::string& text)
{
    return eng::parseJson(text).value();
}

/// One member of every record.
template <typename Record, typename Member>
std::vector<Member> pluck(const std::vector<Record>& records, Member Record::*member)
{
    std::vector<Member> members;
    for (const Record& record : records)
        members.push_back(record.*member);
    return members;
}

class ManagerTest : public PlatformTest {
protected:
    using Status = ManagerRequest::Status;

    static constexpr int kMinute = 60;
    static constexpr int kHour = 60 * kMinute;
    static constexpr int kDay = 24 * kHour;
    /// 2030-01-05 00:00:00 UTC, a Saturday.
    static constexpr int kMidnight = 1893801600;
    // The stopped clock shows this time, 1893844800, in every test built on ManagerTest.
    static constexpr int kNoon = kMidnight + 12 * kHour;

    ManagerTest() { eng::Clock::freezeAt(kNoon); }
    // Workers stop first, while `server` and `codes` still exist for callbacks that refer to them.
    // Members of derived fixtures are already destroyed at this point, so tests call settle()
    // before they end.
    ~ManagerTest() override
    {
        eng::Workers::shutDown();
        eng::director().clear();
    }

    // Goes through the real loader instead of setting the offset. With the clock stopped, the
    // offset is exactly `seconds`, and a negative value puts the server behind.
    static void setServerAhead(int seconds)
    {
        const int serverTime = static_cast<int>(eng::Clock::now()) + seconds;
        dataManager().loadServerTimeOffset(eng::ValueMap{{"server_time", serverTime}});
    }

    /// Lets every answer and worker finish.
    static void settle()
    {
        // An answer run on the main thread may start the next request, as the version does for the
        // master data, so both steps repeat until nothing was posted. A timeout fails the test and
        // leaves this function, but not the test body.
        do
            ASSERT_TRUE(eng::Workers::waitUntilIdle(std::chrono::seconds(30)));
        while (eng::MainThread::runPosted());
    }

    /// A callback that notes its status in `codes`.
    ManagerRequest::StatusCallback noteCode()
    {
        // Holds `this`, so the fixture must outlive the request.
        return [this](const Status& status) { codes.push_back(status.code); };
    }

    static BaseScene* runScreen(Screen id)
    {
        BaseScene* screen = BaseScene::create();
        eng::director().replaceScene(sceneOf(screen, id));
        eng::director().step(0);
        return screen;
    }

    /// Sends the calls of one method of the analytics service to `calls`.
    static void watchAnalytics(const char* method, const char* signature, std::vector<platform::JavaArguments>& calls)
    {
        // The handler keeps a reference to `calls`, so the vector must live as long as calls can
        // arrive.
        platform::registerStaticMethod("com/dunmarek/android/util/MarketingTracker", method, signature,
                                       [&calls](const platform::JavaArguments& arguments) {
                                           calls.push_back(arguments);
                                           return platform::JavaValue();
                                       });
    }

    ScriptedServer server;
    std::vector<int> codes;
};
