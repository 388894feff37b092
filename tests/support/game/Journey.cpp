/*
 * Puts the game, the platform and, unless a settings file names another, a server into one process
 * under a clock that the test controls. The constructor builds them in the order in which they
 * need each other; the game itself starts later, through `launch` or `startAt`, and an account
 * must be in place by then. `startAt` skips the title and loads the same data by itself. `settle`
 * lets background work finish in real time.
 */
#include "tests/support/game/Journey.h"

#include "app/AppDelegate.h"
#include "battle/Quest.h"
#include "data/DataManager.h"
#include "data/news/NewsManager.h"
#include "data/user/UserManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/core/Workers.h"
#include "frame/NativeBridge.h"
#include "frame/Navigation.h"
#include "frame/Routes.h"
#include "frame/Screen.h"
#include "platform/Platform.h"
#include "server/Server.h"
#include "tests/support/game/TitleSteps.h"

#include <cstdio>
#include <cstdlib>

using namespace eng;

Size JourneyOptions::defaultFrame()
{
    int width = 640, height = 1136;
    // "640x960" sets both numbers; a text such as "800" sets only the width and leaves the height
    // at 1136.
    if (const char* frame = std::getenv("TOLVANE_FRAME"))
        std::sscanf(frame, "%dx%d", &width, &height);
    return {width, height};
}

std::string JourneyOptions::defaultLanguage()
{
    const char* language = std::getenv("TOLVANE_LANGUAGE");
    return language ? language : "en";
}

// The base class is built first, so the frame is read before the options are moved away.
Journey::Journey(JourneyOptions options) : Stage(options.frame), options_(std::move(options))
{
    if (options_.folder.empty())
        options_.folder = temporary_.path();
    // The clock is frozen before the server starts, which takes its time from the same clock.
    Clock::freezeAt(options_.startTime);
    setDeviceLanguage(options_.language);
    if (options_.settingsFile.empty()) {
        startServer();
        options_.settingsFile = server_->settingsFile();
    }
    auto settings = platform::Settings::load(options_.settingsFile);
    settings.debug = options_.debug;
    platform::start(options_.folder + "profile", settings, desktop_);
}

Journey::~Journey()
{
    // Held answers are let go first, so that the shut-down need not wait for work that hangs on
    // them. The server itself outlives this body, as members are destroyed after it.
    if (server_)
        server().releaseAnswers();
    shutDown();
    platform::stop();
}

void Journey::startServer()
{
    server_ = std::make_unique<server::Server>(server::ServerOptions{
        .dataFolder = options_.folder + "world", .worldFolder = Files::assetRoot() + "world", .debug = options_.debug});
    server().setClock(Clock::now);
    // A fixed seed makes the server's draws repeat from one test run to the next.
    server().seedRandom(1);
    if (options_.staging)
        server().actAsStaging();
}

void Journey::stopServer()
{
    server_.reset();
}

server::Controls& Journey::server()
{
    // Also the case when the options named a settings file, as no server was started here then.
    if (!server_)
        fail("No server runs in this process");
    return server_->controls();
}

const server::Account& Journey::signUp(const server::AccountSetup& setup)
{
    useAccount(server().createAccount(setup));
    return account_;
}

void Journey::useAccount(const server::Account& account)
{
    account_ = account;
    NativeBridge::setNativeUserProperty("uuid", account.uuid);
    NativeBridge::saveUUIDAndPassword(account.uuid, account.password);
}

int Journey::uid()
{
    // Goes by the identity stored in the profile, not by `account_`, which stays empty when an
    // earlier run signed up.
    return server().uidOf(NativeBridge::getSavedUUID());
}

void Journey::launch()
{
    application_ = &startApplication();
    application_->applicationDidFinishLaunching();
    step();
}

void Journey::launchPastTitle()
{
    launch();
    title::tapToStart(*this);
    waitUntil("the title to end", [] { return !isScreenRunning(Screen::Start); });
}

void Journey::startAt(const std::function<Scene*()>& makeScene)
{
    // A profile kept from an earlier run stays with its account.
    if (NativeBridge::getSavedUUID().empty())
        signUp();
    application_ = &startApplication();
    application_->applicationDidFinishLaunching();
    // An empty scene takes the place of the intro while the data loads.
    show(Scene::create());
    loadData();
    // Must be set before the home screen runs, or the news would open over it.
    newsManager().newsShown = true;
    show(routes().home());
    if (makeScene)
        director().pushScene(makeScene());
    wait(1);
}

void Journey::loadData()
{
    // Turns a request with a callback into a step that waits. `outcome` is captured by reference,
    // so the wait must outlast the request. The requests below run one after another, the log-in
    // first because the others need its session.
    const auto await = [this](const std::string& what,
                              const std::function<void(ManagerRequest::StatusCallback)>& request) {
        std::optional<ManagerRequest::Status> outcome;
        request([&](ManagerRequest::Status status) { outcome = status; });
        waitUntil(what, [&] { return outcome.has_value(); });
        if (!outcome->ok())
            fail(what + " failed: " + outcome->message);
    };
    await("the log-in", [](auto done) { userManager().logIn([done](auto answer) { done(answer.status); }); });
    await("the master data", [](auto done) { dataManager().syncMaster(done, nullptr); });
    await("the player data", [](auto done) { dataManager().getUserMaster(done, nullptr); });
}

void Journey::goToBackground()
{
    application_->enterBackground();
}

void Journey::comeToForeground()
{
    application_->enterForeground();
}

void Journey::skipTime(double seconds)
{
    Clock::advance(seconds);
}

std::string Journey::describe() const
{
    std::string text = Stage::describe();
    if (const Quest* battle = first<Quest>()) {
        text += format("Turn state %d, locks:", static_cast<int>(battle->getTurnState()));
        for (const std::string& name : battle->getTurnLocks().names())
            text += " \"" + name + '"';
    }
    return text;
}

// An answer that the test holds back is no work under way: virtual time must pass while the game waits for it.
void Journey::settle()
{
    using namespace std::chrono_literals;
    // Real time, since the game's own clock stands still here and would never reach a deadline.
    const auto deadline = std::chrono::steady_clock::now() + 2min;
    // Waits in slices of 2 ms, so that an answer which the server begins to hold in the meantime
    // is noticed and ends the wait.
    while (!(server_ && server().heldAnswerCount() > 0) && !Workers::waitUntilIdle(2ms))
        if (std::chrono::steady_clock::now() > deadline)
            fail("Background work never ended");
}
