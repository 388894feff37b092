/*
 * Runs NetworkRequest calls against a scripted HTTPS server on this machine and checks both ends:
 * what reached the callback and what the server received. A test scripts the answers first, then
 * makes its calls, then pumps the workers and the main thread until the callbacks have run.
 * Answers are used up in request order, so a redirect, a new login or a repeated call takes one of
 * its own. A held answer keeps a transfer open until it is released, which is how the tests
 * overlap, reorder or abort calls. The cache tests tell a stored answer from a fetched one by
 * giving each fetch a different number.
 */
#include "net/HttpClient.h"

#include "engine/core/Files.h"
#include "engine/core/Workers.h"
#include "net/NetworkRequest.h"
#include "net/http/CURLRaii.h"
#include "net/http/CaBundle.h"
#include "net/http/CookieStore.h"
#include "tests/net/NetTest.h"

#include <Poco/DeflatingStream.h>

#include <chrono>
#include <filesystem>
#include <sstream>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

const std::string kGetUser = "GET /web/api/mydata/user";
const std::string kLogIn =
    "POST /web/api/access/login app_version=1.25&os_type=android&uuid=the-uuid&uupw=the-password";

ScriptedSite::Answer success(const std::string& data)
{
    return {200, R"({"status":"success","data":)" + data + "}"};
}

class WebApi : public NetTest {
protected:
    // The callback writes into this local reply, so the work has to be settled before the function
    // returns.
    Reply getUser()
    {
        Reply reply;
        NetworkRequest::getUser(reply.callback());
        settle();
        return reply;
    }
};

TEST_F(WebApi, OpensTheEnvelope)
{
    struct Case {
        ScriptedSite::Answer answer;
        std::string errorCode;
        eng::Value data;
    };
    // A refusal keeps the server's data beside its error code, while a malformed envelope leaves
    // the data empty. The 200,000 nested brackets are well-formed JSON, so that row checks that
    // depth alone is rejected instead of exhausting the stack. Status 0 ends as HTTP_STATUS_-1,
    // the code for a transfer that brought no HTTP status.
    const Case cases[] = {
        {success(R"({"a":[1,"b"]})"), "", eng::ValueMap{{"a", eng::ValueList{1, "b"}}}},
        {{200, R"({"status":"success"})"}, "", {}},
        {{200, R"({"status":"error","data":{"message":"No"}})"}, "APPLICATION_ERROR", eng::ValueMap{{"message", "No"}}},
        {{200, "<html>"}, "INVALID_FORMAT", {}},
        {{200, ""}, "INVALID_FORMAT", {}},
        {{200, "[]"}, "INVALID_FORMAT", {}},
        {{200, R"({"status":1,"data":2})"}, "INVALID_FORMAT", {}},
        {success(std::string(200'000, '[') + std::string(200'000, ']')), "INVALID_FORMAT", {}},
        {{201}, "HTTP_STATUS_201", {}},
        {{400}, "HTTP_STATUS_400", {}}, // No screen is showing.
        {{500}, "HTTP_STATUS_500", {}},
        {{0}, "HTTP_STATUS_-1", {}},
    };
    for (const Case& expected : cases) {
        // Only 60 characters of the body are traced, because one of the bodies is 400,000 brackets
        // long.
        SCOPED_TRACE(std::to_string(expected.answer.status) + " " + expected.answer.body.substr(0, 60));
        web.script({expected.answer});
        const Reply reply = getUser();
        EXPECT_EQ(reply.count, 1);
        EXPECT_EQ(reply.errorCode, expected.errorCode);
        EXPECT_EQ(reply.data, expected.data);
    }
}

TEST_F(WebApi, SendsNothingToAServerItCannotVerify)
{
    // The first impostor has the right address but an authority outside the configured bundle. The
    // second has the configured authority but a certificate for another name. Both checks are
    // needed, since either one alone would let one of the two through.
    const server::Authority stranger(folder.path() + "stranger.pem");
    ScriptedSite untrusted(stranger.contextFor("127.0.0.1"));
    ScriptedSite misnamed(authority.contextFor("elsewhere.example"));
    for (ScriptedSite* impostor : {&untrusted, &misnamed}) {
        settings.apiHost = impostor->host();
        applySettings();
        EXPECT_EQ(getUser().errorCode, "HTTP_STATUS_-1");
        EXPECT_TRUE(impostor->requests().empty());
    }
}

TEST_F(WebApi, FollowsRedirectsOnlyOverTls)
{
    // The first call uses two answers, the relative redirect and then the 5. The second call gets
    // the redirect to plain http and has to fail there, even though the host is the same.
    web.script({{302, "", {{"Location", "/moved"}}}, success("5"), {302, "", {{"Location", "http://" + web.host()}}}});
    EXPECT_EQ(getUser().data, eng::Value(5));
    EXPECT_EQ(getUser().errorCode, "HTTP_STATUS_-1");
}

TEST_F(WebApi, AsksForGzipAndUnpacksIt)
{
    std::ostringstream packed;
    Poco::DeflatingOutputStream gzip(packed, Poco::DeflatingStreamBuf::STREAM_GZIP);
    gzip << success("42").body;
    // Closing writes the end of the gzip stream, so it has to come before packed.str() is read.
    gzip.close();
    web.script({{200, packed.str(), {{"Content-Encoding", "gzip"}}}});

    EXPECT_EQ(getUser().data, eng::Value(42));
    EXPECT_EQ(web.requests()[0].headers["Accept-Encoding"], "gzip");
    EXPECT_THAT(web.requests()[0].headers["User-Agent"], HasSubstr("Mozilla/5.0 (iPhone;"));
}

TEST_F(WebApi, OverlappingExchangesShareCookiesInAPrivateFile)
{
    // The slow answer is held while the fast one completes, so its cookie arrives last, in an
    // exchange that began before the other cookie existed. If an exchange saved only its own view
    // of the cookies, one of the two would be lost.
    web.script({{.headers = {{"Set-Cookie", "slow=1; Path=/; Secure; HttpOnly"}}, .held = true},
                {.headers = {{"Set-Cookie", "fast=2; Path=/"}}}});
    Reply reply;
    NetworkRequest::getUser(reply.callback());
    ASSERT_TRUE(runUntil([&] { return web.requests().size() == 1; }));
    // Passing true sends this call past the queue; otherwise it would wait behind the held one and
    // the two would not overlap.
    NetworkRequest::getUser(reply.callback(), true);
    web.release();
    settle();
    getUser();

    const std::string file = eng::Files::writablePath() + "cookieFile.txt";
    using std::filesystem::perms;
    // Cookies carry the login session, so other users of the machine must not be able to read
    // them.
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);

    // What the next launch would send.
    networkex::CookieStore reloaded(file);
    networkex::CURLRaii transfer("https://" + web.host(), networkex::caBundlePath());
    // The sink accepts the body and drops it, as only the request's Cookie header matters here.
    transfer.setBodySink([](std::string_view) { return true; });
    reloaded.attach(transfer);
    ASSERT_TRUE(transfer.perform());

    // Request 2 is the getUser call after both exchanges and shows the cookies of the running
    // game. Request 3 is the hand-made transfer and shows what was read back from the file.
    for (const int request : {2, 3})
        EXPECT_THAT(web.requests()[request].headers["Cookie"],
                    testing::AllOf(HasSubstr("slow=1"), HasSubstr("fast=2")));
}

TEST_F(WebApi, AnswersQueuedCallsInOrderAndImmediateOnesAtOnce)
{
    std::vector<std::string> heard;
    // The name is captured by value because the callback runs after note has returned; heard is
    // captured by reference and outlives the calls.
    const auto note = [&](const char* name) { return [&, name](Success*, Error*) { heard.push_back(name); }; };
    web.script({{.held = true}});
    NetworkRequest::getUser(note("first"));
    NetworkRequest::getVersion(note("second"));
    NetworkRequest::getSquad(note("third"));
    ASSERT_TRUE(runUntil([&] { return web.requests().size() == 1; }));

    NetworkRequest::postContinue(note("immediate"));
    // There is no settling before this check: an immediate call has run its callback by the time
    // it returns, even with the queue blocked by the held answer.
    EXPECT_THAT(heard, ElementsAre("immediate"));
    EXPECT_GT(eng::Workers::busyCount(), 0);
    web.release();
    settle();
    EXPECT_THAT(heard, ElementsAre("immediate", "first", "second", "third"));
}

TEST_F(WebApi, LogsInAgainAndRepeatsTheCallInTheQueue)
{
    // The three answers are for the call, the login that the 401 causes, and the repeated call.
    web.script({{401}, {.headers = {{"Set-Cookie", "session=new; Path=/"}}}, success("1")});
    Reply reply;
    testing::internal::CaptureStderr();
    NetworkRequest::getUser(reply.callback(), true);
    // The 401 ends the immediate attempt without a callback. The login and the repeat go through
    // the queue, so the caller hears only the final result, once settled.
    EXPECT_EQ(reply.count, 0);
    settle();

    EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr("the-password")));
    EXPECT_EQ(reply.count, 1);
    EXPECT_EQ(reply.data, eng::Value(1));
    ASSERT_THAT(web.lines(), ElementsAre(kGetUser, kLogIn, kGetUser));
    EXPECT_EQ(web.requests()[2].headers["Cookie"], "session=new");
}

TEST_F(WebApi, RepeatsACallOnlyOnce)
{
    struct Case {
        std::vector<ScriptedSite::Answer> answers;
        std::string errorCode;
    };
    // In turn: the repeat is refused again, the login itself gets a 401, and the login is refused
    // inside a valid envelope. A failed login passes its own error to the caller and the call is
    // not repeated, hence two requests instead of three.
    for (const Case& expected : {Case{{{401}, {}, {401}}, "HTTP_STATUS_401"}, Case{{{401}, {401}}, "HTTP_STATUS_401"},
                                 Case{{{401}, {200, R"({"status":"error"})"}}, "APPLICATION_ERROR"}}) {
        // The server's list grows over all cases, so each case counts from where the last one
        // ended.
        const std::size_t before = web.requests().size();
        web.script(expected.answers);
        const Reply reply = getUser();
        EXPECT_EQ(reply.count, 1);
        EXPECT_EQ(reply.errorCode, expected.errorCode);
        EXPECT_EQ(web.requests().size() - before, expected.answers.size());
    }
}

TEST_F(WebApi, ClosingAbortsATransferPromptly)
{
    // The answer is never released, so shutting down has to break off the open transfer. The
    // queued getVersion must not be sent in the meantime, which the final count of one request
    // shows.
    web.script({{.held = true}});
    NetworkRequest::getUser([](Success*, Error*) {});
    NetworkRequest::getVersion([](Success*, Error*) {});
    ASSERT_TRUE(runUntil([&] { return web.requests().size() == 1; }));

    const auto start = std::chrono::steady_clock::now();
    eng::Workers::shutDown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(web.requests().size(), 1u);
}

class AnswerCache : public NetTest {
protected:
    Reply getMaster(int version)
    {
        Reply reply;
        NetworkRequest::getMaster(version, reply.callback());
        settle();
        return reply;
    }

    // Follows the client's own route from URL to file name, so the tests can read or damage the
    // entry that getMaster(1) uses.
    static std::string entryOfVersion1()
    {
        return eng::Files::writablePath() + "cache/" +
               NetworkClient::cacheKey(HttpClient::getFullUrl("data/master", "GET", {{"version", "1"}}));
    }
};

// The key names the cache file, so a different digest would leave existing entries unfound. The
// longer URL exceeds one hash block, where HMAC hashes the key before using it.
TEST_F(AnswerCache, KeyIsAnHmacKeyedWithTheUrl)
{
    EXPECT_EQ(NetworkClient::cacheKey(""), "74e6f7298a9c2d168935f58c001bad88");
    EXPECT_EQ(NetworkClient::cacheKey("https://game.example/web/api/data/master?version=1&padding=past-one-block"),
              "cd181f8cc716d671c0cf55c7a749e366");
}

TEST_F(AnswerCache, KeepsSuccessesByTheirWholeUrl)
{
    ScriptedSite staging(authority.contextFor("127.0.0.1"));
    settings.stagingApiHost = staging.host();
    applySettings();
    // The refusal is not stored, so version 1 is asked for twice and version 2 once: three
    // requests for five calls. The last two calls come from the cache.
    web.script({{200, R"({"status":"error"})"}, success("1"), success("2")});
    staging.script({success("3")});

    EXPECT_EQ(getMaster(1).errorCode, "APPLICATION_ERROR");
    for (const int version : {1, 2, 1, 2})
        EXPECT_EQ(getMaster(version).data, eng::Value(version));
    EXPECT_EQ(web.requests().size(), 3u);
    EXPECT_EQ(eng::Files::read(entryOfVersion1()), success("1").body);

    // The staging host makes a different URL and so a different entry; the cached 1 must not
    // answer for it.
    NetworkClient::shouldConnectStaging = true;
    EXPECT_EQ(getMaster(1).data, eng::Value(3));
}

TEST_F(AnswerCache, AlliesAreCachedOnRequestUntilCleared)
{
    web.script({success("1"), success("2"), success("3")});
    const auto allies = [](bool useCache) {
        Reply reply;
        NetworkRequest::getQuestAlly(5, reply.callback(), useCache);
        settle();
        return reply.data.asInt();
    };
    // The uncached call fetches 2 but does not replace the stored 1, and clearing quest 6 leaves
    // quest 5 alone. Only clearing quest 5 leads to the third fetch.
    EXPECT_EQ(allies(true), 1);
    EXPECT_EQ(allies(false), 2);
    NetworkRequest::clearQuestAlly(6);
    EXPECT_EQ(allies(true), 1);
    NetworkRequest::clearQuestAlly(5);
    EXPECT_EQ(allies(true), 3);
}

TEST_F(AnswerCache, ACutOffEntryFailsOnceAndIsFetchedAgain)
{
    web.script({success("1"), success("2")});
    getMaster(1);
    ASSERT_TRUE(eng::writeFileAtomically(entryOfVersion1(), R"({"status":"succ)"));

    // The damaged entry is reported as an error and dropped in the same call, so the next call
    // goes to the server.
    EXPECT_EQ(getMaster(1).errorCode, "INVALID_FORMAT");
    EXPECT_EQ(getMaster(1).data, eng::Value(2));
}

} // namespace
