/*
 * Builds the server from its parts and keeps them alive until it is destroyed. The constructor
 * makes the data folder, waits for its turn on a start lock and then builds Parts, which claims
 * the folder before it loads keys, opens the API and starts the live listener. The port and
 * settings files are written last, from the port the listener really got. Members of Parts use
 * earlier ones, so their order of declaration is also the order of start and, reversed, of
 * shutdown. The staging listener opens later, through the controls, and the settings are then
 * written again.
 */
#include "server/Server.h"

#include "server/Controls.h"
#include "server/api/Api.h"
#include "server/coop/Relay.h"
#include "server/core/FileLock.h"
#include "server/core/Files.h"
#include "server/core/Secrets.h"
#include "server/http/Authority.h"
#include "server/http/Interference.h"
#include "server/http/Listener.h"
#include "server/http/Site.h"
#include "server/http/StaticFiles.h"

#include <Poco/Net/DNS.h>

#include <cstdlib>

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kAccountKeyLength = 32;
constexpr const char* kTestAppId = "tolvane";
constexpr const char* kSupportAddress = "support@tolvane.example";

void makeFolder(const fs::path& folder)
{
    std::error_code error;
    // True only when a folder was made, so one that already existed keeps the permissions it had.
    if (fs::create_directories(folder, error))
        fs::permissions(folder, fs::perms::owner_all, error);
    if (error)
        throw std::system_error(error, "cannot create " + folder.string());
}

std::string accountKeyIn(const fs::path& file)
{
    // The key is made once and read back on later starts, so it stays the same for as long as the
    // file does.
    if (!fs::exists(file))
        writePrivateFile(file, randomCode(kAccountKeyLength));
    return readFile(file);
}

/// The name under which players reach a server that listens on `host`.
std::string publicName(const std::string& host)
{
    // Both values mean every interface and are no address to connect to, so the machine's own name
    // goes into the certificate and the settings.
    return host == "0.0.0.0" || host == "::" ? Poco::Net::DNS::hostName() : host;
}

std::string address(const std::string& host, std::uint16_t port)
{
    const bool isIpv6 = host.find(':') != std::string::npos;
    return (isIpv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

/// Keeps a second server off the folder.
struct FolderClaim : FileLock {
    explicit FolderClaim(const fs::path& folder) : FileLock(folder / "serving.lock", Mode::Try)
    {
        // Throwing here ends the construction of Parts before the members after the claim exist,
        // so a refused start opens neither the keys nor the database.
        if (!isHeld())
            throw AlreadyServed(folder.string() + " is already being served");
    }
};

} // namespace

struct Server::Parts {
    // The initialisers read the member `options`, not the parameter, so it must stay the first
    // member. The lambda leads to writeSettings, which needs `live`; that is set only in the body,
    // so the lambda must not run before then.
    explicit Parts(const ServerOptions& serverOptions)
        : options(serverOptions), claim(options.dataFolder), authority(options.dataFolder / "authority.pem"),
          tls(authority.contextFor(publicName(options.host))),
          api(options.worldFolder, options.dataFolder / "players.sqlite",
              accountKeyIn(options.dataFolder / "account.key"), options.debug),
          staticFiles(options.dataFolder / "static"), relay(api.services().rooms, options.debug),
          controls(api, interference, staticFiles, relay, [this] { openStaging(); })
    {
        // A port that the caller named must be had or the start fails; only 0 allows the fallback
        // to another.
        live = options.port != 0 ? listen(options.port, false) : listenOnRememberedPort();
        // Asks the listener, because with port 0 the system chooses. A port given explicitly is
        // saved too, so a later start with 0 returns to it.
        writePrivateFile(portFile(), std::to_string(live->port()));
        writeSettings();
    }

    /// The listeners wait for their handlers, so none may stay held.
    ~Parts() { interference.release(); }

    fs::path portFile() const { return options.dataFolder / "port"; }

    std::unique_ptr<Listener> listen(std::uint16_t port, bool isStaging)
    {
        // The translation to StartError is what lets listenOnRememberedPort catch a failed attempt
        // and try again.
        try {
            return std::make_unique<Listener>(options.host, port, tls,
                                              new Site(api, staticFiles, relay, interference, isStaging));
        } catch (const Poco::Exception& error) {
            throw StartError("cannot listen on " + address(options.host, port) + ": " + error.message());
        }
    }

    /// The client's caches are keyed by URL, and other players hold the settings file: both want the old port.
    std::unique_ptr<Listener> listenOnRememberedPort()
    {
        // A missing file, or one that does not begin with a number, gives 0 and so a free port.
        const int remembered = fs::exists(portFile()) ? std::atoi(readFile(portFile()).c_str()) : 0;
        try {
            return listen(static_cast<std::uint16_t>(remembered), false);
        } catch (const StartError&) {
            // A failure here is no longer about one taken port, so it is passed on.
            return listen(0, false);
        }
    }

    void openStaging()
    {
        // A repeated call keeps the listener that is already open, and with it the staging port.
        if (!staging)
            staging = listen(0, true);
        writeSettings();
    }

    void writeSettings()
    {
        const std::string liveHost = address(publicName(options.host), live->port());
        // Until staging opens, its entries repeat the live address, so the client finds every key
        // filled in.
        const std::string stagingHost = staging ? address(publicName(options.host), staging->port()) : liveHost;
        const Json settings = Json::object({
            {"api_host", liveHost},
            {"staging_api_host", stagingHost},
            {"static_host", liveHost},
            {"staging_static_host", stagingHost},
            {"socket_host", liveHost},
            {"staging_socket_host", stagingHost},
            {"account_key", api.services().accountKey},
            {"test_app_id", kTestAppId},
            {"support_address", kSupportAddress},
            {"ca_bundle", authority.certificate()},
        });
        writePrivateFile(settingsFileIn(options.dataFolder), settings.dump() + "\n");
    }

    ServerOptions options;
    // Stands before the members that use the folder's files, so it is taken before them and given
    // up after them.
    FolderClaim claim;
    Authority authority;
    Poco::Net::Context::Ptr tls;
    Api api;
    StaticFiles staticFiles;
    Relay relay;
    Interference interference;
    Controls controls;
    // Last, so that they stop before anything that their handlers use goes away.
    std::unique_ptr<Listener> live;
    // Null until openStaging succeeds.
    std::unique_ptr<Listener> staging;
};

Server::Server(const ServerOptions& options)
{
    try {
        // Both lock files lie in this folder, so it has to exist before either lock is tried.
        makeFolder(options.dataFolder);
        // Starts take turns, so whoever finds the folder served also finds its settings file written.
        const FileLock turn(options.dataFolder / "starting.lock", FileLock::Mode::Wait);
        parts_ = std::make_unique<Parts>(options);
    } catch (const StartError&) {
        // Rethrown as it is, or the last handler would turn an AlreadyServed into a plain
        // StartError.
        throw;
    } catch (const Poco::Exception& error) {
        // Must precede the general handler, since Poco's what() gives only the kind of error and
        // displayText() adds the message.
        throw StartError(error.displayText());
    } catch (const std::exception& error) {
        throw StartError(error.what());
    }
}

// Defined here because unique_ptr can delete Parts only where the type is complete.
Server::~Server() = default;

fs::path Server::settingsFileIn(const fs::path& dataFolder)
{
    return dataFolder / "settings.json";
}

fs::path Server::settingsFile() const
{
    return settingsFileIn(parts_->options.dataFolder);
}

std::uint16_t Server::port() const
{
    // The port really in use, also when the options asked for 0.
    return parts_->live->port();
}

Controls& Server::controls()
{
    parts_->interference.startWatching();
    return parts_->controls;
}

} // namespace server
