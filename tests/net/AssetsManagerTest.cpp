/*
 * Runs the asset updater against a scripted site that hands out its answers in order: first the
 * manifest, then one answer for each package to be fetched. The manager's callbacks write the
 * result into outcome and the steps into progress, which the tests compare. Unpacked files and the
 * digests of installed packages last from one update to the next within a test, so the order of
 * the updates matters.
 */
#include "net/assets/AssetsManager.h"

#include "frame/NativeBridge.h"
#include "frame/Util.h"
#include "tests/net/NetTest.h"
#include "tests/support/Zip.h"

#include <filesystem>

using mf::AssetsManager;
using testing::ElementsAre;

namespace {

// Outcomes are plain text. "success 2" means that two packages were fetched. As the tests use
// them, error 0 is an unusable package address, 1 a failed request or bad manifest, 2 a manifest
// that brings nothing new, and 3 a package that cannot be unpacked.
class AssetUpdate : public NetTest {
protected:
    static ScriptedSite::Answer manifest(const std::string& packages)
    {
        // The entries are inserted as they are, so a test can also pass text that makes a faulty
        // list.
        return {200, R"({"packages":[)" + packages + "]}"};
    }

    static ScriptedSite::Answer zipOf(const ZipEntries& entries) { return {200, zipArchive(entries)}; }

    /// Nothing holds the manager beyond this frame but itself.
    AssetsManager* newManager()
    {
        return AssetsManager::create(
            AssetsManager::getBaseUrl() + "version.manifest", Util::getAssetsRoot(),
            [this](auto code) {
                outcome = "error " + std::to_string(static_cast<int>(code));
                // The handler is emptied before it is called, so it runs once. A retry started
                // inside it that fails again does not call it a second time.
                if (onFailure)
                    std::exchange(onFailure, {})();
            },
            [this](int percent, int current, int total) {
                progress.push_back({percent, current, total});
            },
            [this](int total) { outcome = "success " + std::to_string(total); });
    }

    std::string update(std::vector<ScriptedSite::Answer> answers)
    {
        // Cleared first, so that an update that reports nothing cannot pass with the result of the
        // one before.
        outcome.clear();
        web.script(std::move(answers));
        newManager()->update();
        // Drops the frame's hold while requests are still open. From here the manager must keep
        // itself alive until settle has let them finish.
        eng::Object::releaseFrameHolds();
        settle();
        return outcome;
    }

    static std::optional<std::string> installed(const std::string& name)
    {
        return eng::Files::read(Util::getAssetsRoot() + "/" + name);
    }

    const std::string packageA = R"({"url":"a.zip","md5":"1"})";
    std::string outcome;
    std::vector<std::array<int, 3>> progress;
    std::function<void()> onFailure;
};

TEST_F(AssetUpdate, APackageReplacesAPictureAndIsFetchedOnlyWhenItChanges)
{
    folder.write("assets/hero.png", "packaged");
    eng::Files::setSearchPaths({Util::getAssetsRoot()});
    ASSERT_EQ(eng::Files::read("hero.png"), "packaged");

    // The entry without an address is skipped: the total is 2, and no request is made for it.
    const auto first = manifest(packageA + R"(,{"note":"no url"},{"url":"units/b.zip","md5":"2"})");
    EXPECT_EQ(update({first, zipOf({{"hero.png", "new"}}), zipOf({{"empty/", ""}, {"x/y/deep.txt", "deep"}})}),
              "success 2");
    EXPECT_EQ(eng::Files::read("hero.png"), "new");
    // A package unpacks into the folder named in its own address, so the content of units/b.zip
    // lands under units.
    EXPECT_EQ(installed("units/x/y/deep.txt"), "deep");
    EXPECT_TRUE(eng::Files::isDirectory(Util::getAssetsRoot() + "/units/empty"));
    EXPECT_FALSE(installed("a.zip"));
    // Each entry is percent, package index from 0, and total. Only the end of each package is
    // required, since the steps between may vary.
    EXPECT_THAT(progress, testing::IsSupersetOf({std::array{100, 0, 2}, std::array{100, 1, 2}}));
    EXPECT_THAT(web.lines(), ElementsAre("GET /web/static/version.manifest", "GET /web/static/assets/a.zip?v=1",
                                         "GET /web/static/assets/units/b.zip?v=2"));

    // The same manifest again counts as nothing new, so no package answer is scripted; the package
    // list is filled all the same.
    EXPECT_EQ(update({first}), "error 2");
    EXPECT_EQ(AssetsManager::packages.size(), 2u);
    // Only the second digest changed, so only that package is fetched.
    EXPECT_EQ(update({manifest(packageA + R"(,{"url":"units/b.zip","md5":"3"})"), zipOf({{"b", "b"}})}), "success 1");
    EXPECT_EQ(web.lines().back(), "GET /web/static/assets/units/b.zip?v=3");
    // The manifest differs, but its one package is already installed, so the update succeeds with
    // 0 fetched.
    EXPECT_EQ(update({manifest(packageA)}), "success 0");
    AssetsManager::resetVersion();
    // With the version forgotten, the same manifest is no longer "nothing new", yet the package's
    // digest is still known and nothing is fetched.
    EXPECT_EQ(update({manifest(packageA)}), "success 0");
}

TEST_F(AssetUpdate, ABadVersionFileIsANetworkError)
{
    // Failed requests, text that is not JSON, and JSON with the wrong type at the top, in the list
    // or inside an entry.
    const ScriptedSite::Answer answers[] = {{0},
                                            {200, "<html>"},
                                            {200, "[]"},
                                            {200, R"({"packages":{}})"},
                                            {503, R"({"status":"error"})"},
                                            manifest("1"),
                                            manifest(R"({"url":5})"),
                                            manifest(R"({"url":"a","md5":5})")};
    for (const auto& answer : answers)
        EXPECT_EQ(update({answer}), "error 1") << answer.body;
    // A missing list counts as an empty one, unlike a list of the wrong type above.
    EXPECT_EQ(update({{200, "{}"}}), "success 0");
}

TEST_F(AssetUpdate, ACorruptOrHostilePackageFailsAndARetryWorks)
{
    const std::string outside = folder.path() + "outside";
    auto flipped = zipOf({{"file", "contents"}});
    // Changes one byte of the stored content while the archive's checksum stays the same, so
    // unpacking must notice the difference.
    flipped.body[flipped.body.find("contents")] = 'X';
    std::filesystem::create_directories(Util::getAssetsRoot());
    // Writing to /dev/full fails as on a full disk, so the entry of this name cannot be written.
    std::filesystem::create_symlink("/dev/full", Util::getAssetsRoot() + "/no-room");

    // An error status, a damaged byte, three entries that lead out of the assets folder, a failing
    // write and a file name too long for the file system.
    const ScriptedSite::Answer unusable[] = {{404, "<html>"},
                                             flipped,
                                             zipOf({{"../../../outside", "x"}}),
                                             zipOf({{"a/../../../../outside/", ""}}),
                                             zipOf({{outside, "x"}}),
                                             zipOf({{"no-room", "x"}}),
                                             zipOf({{std::string(600, 'n'), "x"}})};
    for (const auto& package : unusable)
        EXPECT_EQ(update({manifest(packageA), package}), "error 3");
    for (const std::string& url : {outside, std::string("../../../outside"), std::string()})
        EXPECT_EQ(update({manifest(R"({"md5":"1","url":")" + url + "\"}")}), "error 0") << url;
    EXPECT_EQ(update({manifest(packageA), {0}}), "error 1");

    EXPECT_FALSE(std::filesystem::exists(outside));
    // Without a recorded digest the package still counts as missing, which lets the good one below
    // be fetched.
    EXPECT_EQ(NativeBridge::getNativeUserProperty("a.zip"), "");
    EXPECT_EQ(update({manifest(packageA), zipOf({{"file", "contents"}})}), "success 1");
    EXPECT_EQ(installed("file"), "contents");
}

TEST_F(AssetUpdate, ARetryFromTheErrorReportKeepsEarlierPackages)
{
    const auto both = manifest(packageA + R"(,{"url":"b.zip","md5":"2"})");
    auto slow = zipOf({{"a", "a"}});
    // Holds back the first package, so that the second call to update and the dropped frame hold
    // fall into a running download.
    slow.held = true;
    // The first attempt installs a and gets no answer for b; the retry loads the manifest again
    // and then b alone. That makes five requests.
    web.script({both, slow, {0}, both, zipOf({{"b", "b"}})});
    // A weak reference does not keep the manager alive, so the last check can see that it is gone
    // after its work.
    const eng::Weak<AssetsManager> manager = newManager();
    onFailure = [&] { manager->update(); };

    manager->update();
    // A call during a running update must change nothing; a second run would use up answers meant
    // for the first.
    manager->update();
    eng::Object::releaseFrameHolds();
    web.release();
    settle();

    // One package, because a was installed before the failure and is not fetched again.
    EXPECT_EQ(outcome, "success 1");
    EXPECT_EQ(web.requests().size(), 5u);
    EXPECT_FALSE(manager);
}

} // namespace
