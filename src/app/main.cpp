#include "app/Launcher.h"
#include "app/Options.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv)
{
    // A peer that hangs up is an error of that one write, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const auto options = Options::parse(argc, argv);
        return options ? play(*options) : 0;
    } catch (const std::exception& error) {
        std::cerr << "tolvane: " << error.what() << '\n';
        return 1;
    }
}
