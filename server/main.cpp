// tolvane-server: serves a world until it is interrupted.

#include "server/Server.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <csignal>
#include <iostream>

namespace {

namespace fs = std::filesystem;

/// The build puts the program in build/<preset>/bin and the world in build/assets.
fs::path builtWorldFolder()
{
    // The link names the running executable, so the result doesn't depend on the working
    // directory: build/debug/bin/server gives build/debug/bin/../../assets/world, which normalizes
    // to build/assets/world.
    return (fs::read_symlink("/proc/self/exe").parent_path() / "../../assets/world").lexically_normal();
}

void setAddress(server::ServerOptions& options, const std::string& address)
{
    // The last colon, because an IPv6 host has colons of its own: "[::1]:8080" splits into "[::1]"
    // and "8080".
    const std::size_t colon = address.rfind(':');
    const char* end = address.data() + address.size();
    if (colon == std::string::npos || colon == 0)
        throw CLI::ValidationError("--listen", "expected HOST:PORT");
    // With nothing after the colon the range is empty and from_chars reports an error. Comparing
    // the end pointer refuses trailing text such as "80x", which would otherwise be read as 80.
    if (const auto read = std::from_chars(&address[colon + 1], end, options.port);
        read.ec != std::errc() || read.ptr != end)
        throw CLI::ValidationError("--listen", "the port must be a number up to 65535");
    // Brackets only separate an IPv6 host from its port, so they are dropped: in "[::1]:8080" the
    // colon is at 5, and the 3 characters from index 1 are "::1".
    const bool isBracketed = address.front() == '[' && address[colon - 1] == ']';
    options.host = isBracketed ? address.substr(1, colon - 2) : address.substr(0, colon);
}

int serveUntilInterrupted(const server::ServerOptions& options)
{
    // Blocked before the server's threads exist, so that only the wait below receives them.
    sigset_t interruptions;
    sigemptyset(&interruptions);
    sigaddset(&interruptions, SIGINT);
    sigaddset(&interruptions, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &interruptions, nullptr);

    try {
        const server::Server server(options);
        std::cout << "Serving on port " << server.port() << ". Players join with --settings "
                  << server.settingsFile().string() << std::endl;
        int received = 0;
        // Blocks the main thread until one of the two signals arrives. The return then destroys
        // the server, which a signal's default action would skip.
        sigwait(&interruptions, &received);
        return EXIT_SUCCESS;
    } catch (const server::StartError& error) {
        std::cerr << "tolvane-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The default is set before parsing, so it stays unless --world replaces it.
    server::ServerOptions options{.worldFolder = builtWorldFolder()};
    CLI::App program("Serves a Tolvane world.", "tolvane-server");
    program.add_option("--data", options.dataFolder, "Folder for the players, the keys and the settings file")
        ->type_name("DIR")
        ->required();
    program.add_option("--world", options.worldFolder, "Folder of the world's data files")->type_name("DIR");
    program
        .add_option_function<std::string>(
            "--listen", [&](const std::string& address) { setAddress(options, address); },
            "Where players reach the server (default: loopback, on the port used last)")
        ->type_name("HOST:PORT");
    program.add_flag("--debug", options.debug, "Open the developer menu's requests to every player");
    // On a parse error, or for --help, the macro returns from main with CLI11's exit code. That
    // covers the ValidationError thrown by setAddress, which runs during the parse.
    CLI11_PARSE(program, argc, argv);
    return serveUntilInterrupted(options);
}
