// A Stage with the real game on it, and the real server behind it over TLS. A journey plays by taps and drags, then
// checks what is on screen and what the server holds; it never calls a handler.
#pragma once

#include "engine/scene/Director.h"
#include "server/AccountSetup.h"
#include "server/Controls.h"
#include "tests/support/RecordingDesktop.h"
#include "tests/support/Stage.h"

#include <memory>

namespace eng {
class Application;
}
namespace server {
class Server;
}

struct JourneyOptions {
    /// In pixels. The variables TOLVANE_FRAME ("640x960") and TOLVANE_LANGUAGE change the defaults, for screenshots.
    eng::Size frame = defaultFrame();
    std::string language = defaultLanguage();
    /// As if the game were started with --debug.
    bool debug = false;
    /// Whether the server has a staging address of its own.
    bool staging = false;
    /// Holds the profile and the server's data; empty is a temporary folder.
    std::string folder;
    /// The settings file of a server that runs elsewhere; empty starts one in this process.
    std::string settingsFile;
    std::time_t startTime = Stage::kStartTime;

    static eng::Size defaultFrame();
    static std::string defaultLanguage();
};

class Journey : public Stage {
public:
    /// Starts the server and the platform, but not yet the game.
    explicit Journey(JourneyOptions options = {});
    ~Journey() override;

    // Starting

    /// Makes an account on the server and stores its identity in the profile. Call it before the game starts.
    const server::Account& signUp(const server::AccountSetup& setup = {});
    void useAccount(const server::Account& account);
    /// Starts the game as the host does: the intro plays.
    void launch();
    /// Launches, taps through the intro and the title, and waits until the title has gone.
    void launchPastTitle();
    /// A short cut for journeys about one screen: launches, loads the data as the title would, and runs the home
    /// screen, without its news, or the given scene over it. Signs up a default account if the profile has none.
    void startAt(const std::function<eng::Scene*()>& makeScene = nullptr);

    // The server

    server::Controls& server();
    void stopServer();
    void startServer();
    const server::Account& account() const { return account_; }
    /// The server's id of the account in the profile.
    int uid();
    /// The player's "user" record as the server holds it.
    server::Json serverUser() { return server().user(uid()); }

    // The device

    void goToBackground();
    void comeToForeground();
    /// Moves the game's and the server's clocks on without turning frames.
    void skipTime(double seconds);
    RecordingDesktop& desktop() { return *desktop_; }

    /// In a battle, also its turn state and the locks that hold it.
    std::string describe() const override;

protected:
    void settle() override;

private:
    void loadData();

    JourneyOptions options_;
    TempDir temporary_;
    std::unique_ptr<server::Server> server_;
    std::shared_ptr<RecordingDesktop> desktop_ = std::make_shared<RecordingDesktop>();
    eng::Application* application_ = nullptr;
    server::Account account_;
};
