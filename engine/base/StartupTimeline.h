#pragma once

#include <string>

namespace engine {

// Marks on the way from the program's start to its first frame (`--startup-times`), so the time
// a player waits can be split into its steps. Off until switched on; marking is then a clock read.
class StartupTimeline {
public:
    // Switched on from main, which is the first mark: the work done before main (the dynamic
    // loader, the static constructors) is read as the process's CPU time so far, all of it spent on
    // this one thread with nothing to wait for.
    static void switchOn();
    static bool isOn();
    // Safe from any thread; nothing when off.
    static void mark(const std::string& step);
    // One line, each step's end in milliseconds since the program started:
    // "start-up: main 8.1 ms, window 13.0 ms, ...".
    static std::string summary();
};

} // namespace engine
