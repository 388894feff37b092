/*
 * Calls static methods by Java class path, method name and JNI signature, and checks what each
 * call returns or leaves behind: a file in the profile, an opened URL, the clipboard or a pending
 * notification. The fixture gives every test its own temporary folder with a platform started on
 * it. A restart() inside a test starts the platform again on that same folder, so values read
 * afterwards show what was kept on disk.
 */
#include "engine/core/Files.h"
#include "platform/AnalyticsLog.h"
#include "platform/LocalNotifications.h"
#include "platform/Profile.h"
#include "platform/StaticMethods.h"
#include "tests/platform/PlatformTest.h"

#include <thread>

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr const char* kUtil = "com/dunmarek/android/util/Util";
constexpr const char* kProperties = "com/dunmarek/android/util/UserProperty";
constexpr const char* kTracker = "com/dunmarek/android/util/MarketingTracker";
// JNI signatures put the parameter types in brackets and the return type after them, with V for
// void. They take part in the lookup, so they must match exactly.
constexpr const char* kGivesText = "()Ljava/lang/String;";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";
constexpr const char* kTakesTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";

std::string property(const std::string& key)
{
    return callStatic(kProperties, "get", "(Ljava/lang/String;)Ljava/lang/String;", {key}).text();
}

void setProperty(const std::string& key, const std::string& value)
{
    callStatic(kProperties, "set", kTakesTwoTexts, {key, value});
}

using JavaClassesTest = PlatformTest;

TEST_F(JavaClassesTest, FindsAMethodOnlyByClassNameAndSignature)
{
    const auto uuid = callStatic(kUtil, "getUUID", kGivesText).text();
    // The text form of a UUID has 32 hex digits and 4 hyphens.
    EXPECT_EQ(uuid.size(), 36u);
    EXPECT_NE(callStatic(kUtil, "getUUID", kGivesText).text(), uuid);

    // A wrong class, a name in different case or a wrong signature gives an empty text instead of
    // an error. Only a found method with an argument of the wrong type throws.
    EXPECT_EQ(callStatic(kTracker, "getUUID", kGivesText).text(), "");
    EXPECT_EQ(callStatic(kUtil, "getUuid", kGivesText).text(), "");
    EXPECT_EQ(callStatic(kUtil, "getUUID", "()V").text(), "");
    EXPECT_THROW(callStatic(kUtil, "openURL", kTakesText, {1}), std::logic_error);
}

TEST_F(JavaClassesTest, KeepsLongPropertiesFromManyThreadsOverARestart)
{
    // Besides its length, the text has line breaks, quotes, a backslash and non-ASCII letters,
    // which storage could escape badly or normalise.
    const auto text = std::string(20000, 'x') + "\n\"日本\" = \\\r\n";
    {
        // Leaving this block joins the threads, so all six writes have returned before the
        // restart. Each thread copies i, which the loop goes on changing, but may share text,
        // which outlives it.
        std::vector<std::jthread> writers;
        for (int i = 0; i < 6; ++i)
            writers.emplace_back([&, i] { setProperty(std::to_string(i), text); });
    }
    restart();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(property(std::to_string(i)), text);
    EXPECT_EQ(property("unset"), "");
}

TEST_F(JavaClassesTest, KeepsTheAccountPrivateAndSetsADamagedOneAside)
{
    callStatic(kUtil, "saveUUIDAndPassword", kTakesTwoTexts, {"id", "secret"});
    restart();
    EXPECT_EQ(callStatic(kUtil, "getSavedUUID", kGivesText).text(), "id");
    EXPECT_EQ(callStatic(kUtil, "getSavedPassword", kGivesText).text(), "secret");
    const auto file = profile().dataFile("account.json");
    // Equality, not a mask, so a single extra permission bit for group or others fails the test.
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // The JSON breaks off inside a string. The restart makes the platform read it; the account
    // then counts as unset, and the damaged bytes survive under a new name.
    folder.write("app_data/account.json", "{\"uuid\": \"i");
    restart();
    EXPECT_EQ(callStatic(kUtil, "getSavedUUID", kGivesText).text(), "");
    EXPECT_EQ(eng::Files::read(file.string() + ".damaged"), "{\"uuid\": \"i");
}

TEST_F(JavaClassesTest, OpensOnlyWebAndMailLinksAndSharesByClipboard)
{
    for (const char* url : {"https://example.org/?a=1&b=$(c)", "file:///etc/passwd", "/bin/sh", "--help", "",
                            "http://example.org/\nx", "mailto:help@example.org", "HTTP://example.org"})
        callStatic(kUtil, "openURL", kTakesText, {url});
    // Three of the eight pass, in order and unaltered. The scheme is matched regardless of case,
    // and a line break rules out even an http address.
    EXPECT_THAT(desktop->openedUrls, testing::ElementsAre("https://example.org/?a=1&b=$(c)", "mailto:help@example.org",
                                                          "HTTP://example.org"));

    callStatic(kUtil, "openShareApps", kTakesText, {"Join me"});
    EXPECT_EQ(desktop->clipboard, "Join me");
}

TEST_F(JavaClassesTest, MakesAndRemovesNestedFolders)
{
    callStatic(kUtil, "createDirectory", "(Ljava/lang/String;)Z", {folder.path() + "a/b/c"});
    EXPECT_TRUE(fs::is_directory(folder.path() + "a/b/c"));
    callStatic(kUtil, "removeDirectory", "(Ljava/lang/String;)Z", {folder.path() + "a"});
    EXPECT_FALSE(fs::exists(folder.path() + "a"));
}

TEST_F(JavaClassesTest, ReplacesAndCancelsNotificationsById)
{
    // The last argument is the id, so "new" takes the place of "old" under id 1.
    for (const auto& arguments : {JavaArguments{"old", 10, 1}, {"other", 20, 2}, {"new", 30, 1}})
        callStatic(kUtil, "registerLocalNotification", "(Ljava/lang/String;II)V", arguments);
    // Despite the method's name, only the listed ids go: an empty list cancels nothing, and the
    // unknown id 9 is ignored.
    callStatic(kUtil, "cancelAllLocalNotifications", "([I)V", {std::vector<int>()});
    callStatic(kUtil, "cancelAllLocalNotifications", "([I)V", {std::vector{2, 9}});

    const auto pending = localNotifications().pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending.at(1).message, "new");
    EXPECT_EQ(pending.at(1).seconds, 30);
}

TEST_F(JavaClassesTest, WritesAnalyticsToABoundedLog)
{
    const auto file = profile().dataFile("analytics.log");
    for (int i = 0; i < 200; ++i)
        callStatic(kTracker, "trackScene", kTakesText, {std::string(10000, 's')});
    callStatic(kTracker, "sendApsalarEvent", "(Ljava/lang/String;[Ljava/lang/String;)V",
               {"two\nlines", std::vector<std::string>{"key", "value"}});

    EXPECT_THAT(*eng::Files::read(file), testing::EndsWith("sendApsalarEvent [\"two\\nlines\",[\"key\",\"value\"]]\n"));
    // file_size throws for a missing file, so the log must also have been moved to ".old" at least
    // once.
    EXPECT_LT(fs::file_size(file) + fs::file_size(file.string() + ".old"), 3 * AnalyticsLog::kMaxBytes);
}

} // namespace
