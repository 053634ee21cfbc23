#pragma once

#include <functional>
#include <string>
#include <vector>

// The program the command line starts: the options, the data folder and its lock, the settings store
// and the launch (or a save's export or import, a replay, the pending reminders). Returns the exit
// status; whatever stops it on the way is said on the standard error and ends it with status 1.
namespace GameProgram {

// `onStarted` runs once the game's own start-up is done, before its first scene (test programs).
int run(const std::vector<std::string>& arguments, const std::function<void()>& onStarted = {});

} // namespace GameProgram
