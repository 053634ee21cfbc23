/*
 * Turns the command line into options: an argument the parser rejects prints its reason to the
 * error stream and exits with 2, and help is answered before version.
 */
#include "game/LaunchOptions.h"

#include <iostream>
#include <stdexcept>

int main(int argc, char** argv) {
    LaunchOptions options;
    try {
        options = LaunchOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        std::cerr << "ostrevan: " << error.what() << '\n';
        return 2;
    }
    if (options.help) {
        std::cout << LaunchOptions::usage();
        return 0;
    }
    if (options.version) {
        std::cout << "ostrevan " << OSTREVAN_VERSION << '\n';
        return 0;
    }
    return 0;
}
