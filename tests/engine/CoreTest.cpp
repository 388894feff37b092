/*
 * Covers the engine's basic services without a stage: tolerant values and JSON, UTF-8 text, file
 * lookup, the key-value store, object lifetimes, timers and the hand-over from workers to the main
 * thread. Timers, posted tasks and frame holds progress only when a test calls advanceAll,
 * runPosted or releaseFrameHolds, so each test decides when a frame passes.
 */
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/MainThread.h"
#include "engine/core/Object.h"
#include "engine/core/Text.h"
#include "engine/core/Timer.h"
#include "engine/core/Workers.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace eng;
using testing::ElementsAre;

TEST(Value, ReadingNeverFails)
{
    const Value value =
        *parseJson(R"({"n": 12, "digits": "34", "big": 3000000000.0, "half": 2.5, "list": [1], "no": "0"})");
    EXPECT_EQ(value["n"].asString(), "12");
    EXPECT_EQ(value["digits"].asInt(), 34);
    EXPECT_EQ(value["big"].asString(), "3000000000");
    // Too large for an int, so it stops at INT_MAX instead of wrapping. Lists read as 0 or empty
    // text, and a missing key can be indexed further.
    EXPECT_EQ(value["big"].asInt(), INT_MAX);
    EXPECT_EQ(value["half"].asInt(), 2);
    EXPECT_FALSE(value["no"].asBool());
    EXPECT_EQ(value["list"].asInt(), 0);
    EXPECT_EQ(value["list"].asString(), "");
    EXPECT_TRUE(value["n"].asList().empty());
    EXPECT_TRUE(value["missing"]["deeper"].isNull());
    EXPECT_FALSE(value.has("missing"));
}

TEST(Json, RoundTripsAndRefusesJunk)
{
    const std::string text = R"({"a":[1,true,null,"x\n"],"b":0.5})";
    EXPECT_EQ(toJson(*parseJson(text)), text);
    // The 5000 nested lists are well-formed JSON; they are refused for their depth.
    for (const std::string& junk : {std::string(), std::string("{"), std::string(5000, '[') + std::string(5000, ']')})
        EXPECT_FALSE(parseJson(junk));
}

TEST(Text, CountsAndCutsByCharacter)
{
    const std::string text = "aé日😀";
    EXPECT_EQ(characterCount(text), 4u);
    EXPECT_EQ(encodeUtf8(decodeUtf8(text)), text);
    // The characters take 1, 2, 3 and 4 bytes. A limit of 5 falls inside the third, so the cut
    // goes back to 3 bytes.
    EXPECT_EQ(cutToBytes(text, 5), "aé");
    // E6 opens a three-byte character, but x does not continue it. The broken byte is replaced and
    // x is kept.
    EXPECT_EQ(decodeUtf8("\xE6x"), U"\uFFFDx");
}

TEST(Files, SearchPathsGoInOrderAndMissesAreNotRemembered)
{
    const TempDir assets, downloads;
    assets.write("pictures/sub/a.txt", "packaged");
    assets.write("top.txt", "root");
    Files::setAssetRoot(assets.path());
    // The download folder comes before the packaged pictures, and the asset root is still tried
    // although it is not listed.
    Files::setSearchPaths({downloads.path(), "pictures"});

    EXPECT_EQ(Files::read("sub/a.txt"), "packaged");
    EXPECT_EQ(Files::read("top.txt"), "root");
    EXPECT_FALSE(Files::exists("b.txt"));

    // b.txt was just looked up in vain, yet it must be found without a purge. For sub/a.txt, which
    // was found before, the purge comes first so that the lookup starts again.
    downloads.write("b.txt", "new");
    downloads.write("sub/a.txt", "downloaded");
    EXPECT_EQ(Files::read("b.txt"), "new");
    Files::purgeCachedEntries();
    EXPECT_EQ(Files::read("sub/a.txt"), "downloaded");
}

TEST(KeyValueStore, KeepsValuesAndSetsDamagedFilesAside)
{
    const TempDir folder;
    const std::string path = folder.path() + "store";
    KeyValueStore(path, FileAccess::OwnerOnly).setAll({{"text", "two\nlines"}, {"number", -1}});
    // Every check opens a new store, so the values must come from the disk.
    EXPECT_EQ(KeyValueStore(path).getString("text"), "two\nlines");
    EXPECT_EQ(KeyValueStore(path).getInt("number", 5), -1);
    EXPECT_TRUE(KeyValueStore(path).getBool("unset", true));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);

    // Writing to a damaged store moves the old file away first. The second one gets a new name, so
    // the first is not overwritten.
    for (const char* damage : {"first", "second"}) {
        folder.write("store", damage);
        KeyValueStore(path).setInt("number", 1);
    }
    EXPECT_EQ(Files::read(path + ".damaged"), "first");
    EXPECT_EQ(Files::read(path + ".damaged2"), "second");
}

TEST(Handles, AnObjectLivesForItsFrameAndItsHolders)
{
    int calls = 0;
    Ref<Object> kept = make<Object>();
    // Nothing but the frame's hold keeps the loose object alive, so it goes with
    // releaseFrameHolds, while the other still has its Ref.
    const Weak<Object> weakKept = kept.get(), weakLoose = make<Object>();
    const auto callback = whileAlive(kept, [&](int by) { calls += by; });
    EXPECT_TRUE(weakLoose);

    Object::releaseFrameHolds();
    EXPECT_FALSE(weakLoose);
    callback(1);

    kept = nullptr;
    EXPECT_FALSE(weakKept);
    // The holder is gone, so the wrapped callback does nothing and the total stays at 1.
    callback(10);
    EXPECT_EQ(calls, 1);
}

TEST(Timer, KeepsItsRateAndMayEndItself)
{
    int seconds = 0, frames = 0, selfEnding = 0;
    Timer slow, fast;
    auto doomed = std::make_unique<Timer>();
    slow.repeat(1, [&](float) { ++seconds; });
    fast.repeat(0.001f, [&](float) { ++frames; });
    doomed->repeat(0, [&](float) {
        // The timer is destroyed inside its own callback, and the next line still uses a capture,
        // so the callback must outlive the timer until it returns.
        doomed.reset();
        ++selfEnding;
    });
    // 600 steps of 1/60 make ten seconds. The 0.001 timer fires once per step, with no catching
    // up.
    for (int i = 0; i < 600; ++i)
        Timer::advanceAll(1.f / 60);
    EXPECT_EQ(seconds, 10);
    EXPECT_EQ(frames, 600);
    EXPECT_EQ(selfEnding, 1);
}

TEST(MainThread, RunsTasksInOrderAndNeverInline)
{
    std::vector<int> order;
    Workers::start([&] {
        MainThread::post([&] {
            // Posted from within a running task, this one waits for the next runPosted. Run
            // inline, 3 would come before 1.
            MainThread::post([&] { order.push_back(3); });
            order.push_back(1);
        });
        MainThread::post([&] { order.push_back(2); });
    });
    ASSERT_TRUE(Workers::waitUntilIdle(std::chrono::minutes(1)));
    MainThread::runPosted();
    EXPECT_THAT(order, ElementsAre(1, 2));
    MainThread::runPosted();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
    Workers::shutDown();
}
