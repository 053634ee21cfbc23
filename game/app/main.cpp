/*
 * Passes the arguments after the program name to GameProgram and returns its status.
 */
#include "game/app/GameProgram.h"

int main(int argc, char** argv) {
    return GameProgram::run(std::vector<std::string>(argv + 1, argv + argc));
}
