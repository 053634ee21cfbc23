// The installed program started as a player starts it: a fresh process (exec, so the dynamic loader
// and every library's start-up count), a fresh player, `--startup-times`. Each step's end, in ms
// since the program started, as median and minimum of several runs:
// - main: the libraries loaded and the static constructors run;
// - window: the window (or the headless frame), its renderer and the sound device;
// - scene: the first scene built (layouts, skeletons, pictures asked for);
// - first_frame: the first frame drawn and shown (with its screenshot when one is asked for);
// - exit: the process gone, as seen from outside (the teardown after the frame included).
// The window runs need a display (DISPLAY set, e.g. a virtual one); without one they are skipped.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Steps = std::map<std::string, double>;

// The "start-up: main 20.1 ms, window 31.0 ms, ..." line the program writes, as step -> ms.
Steps parseTimeline(const std::string& output) {
    Steps steps;
    const auto line = output.find("start-up:");
    if (line == std::string::npos) {
        return steps;
    }
    const std::string text = output.substr(line, output.find('\n', line) - line);
    static const std::regex step(R"(([a-z][a-z ]*?) ([0-9.]+) ms)");
    for (auto it = std::sregex_iterator(text.begin() + 9, text.end(), step); it != std::sregex_iterator();
         ++it) {
        steps[(*it)[1].str()] = std::stod((*it)[2].str());
    }
    return steps;
}

// Runs the program once with `arguments`; its standard error comes back through a pipe.
Steps runProgram(std::vector<std::string> arguments) {
    const auto player =
        std::filesystem::temp_directory_path() / ("ostrevan-start-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(player);
    arguments.insert(arguments.end(), {"--data-dir", player.string(), "--startup-times"});
    std::vector<char*> argv{const_cast<char*>(OSTREVAN_PROGRAM)};
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return {};
    }
    const auto begun = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::freopen("/dev/null", "w", stdout);
        execv(OSTREVAN_PROGRAM, argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    Steps steps = parseTimeline(output);
    steps["exit"] = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
    std::filesystem::remove_all(player);
    return steps;
}

void report(benchmark::State& state, const std::vector<std::string>& arguments, bool window) {
    if (window && std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display (run under a virtual one)");
        return;
    }
    constexpr int runs = 9;
    std::map<std::string, std::vector<double>> figures;
    for (auto _ : state) {
        for (int i = 0; i < runs; ++i) {
            for (const auto& [step, ms] : runProgram(arguments)) {
                figures[step].push_back(ms);
            }
        }
    }
    for (auto& [step, values] : figures) {
        std::sort(values.begin(), values.end());
        std::string name = step;
        std::replace(name.begin(), name.end(), ' ', '_');
        state.counters[name] = values[values.size() / 2];
        state.counters[name + "_min"] = values.front();
    }
}

void LevelHeadless(benchmark::State& state) {
    report(state, {"--level", "level_1", "--headless", "--frames", "1"}, false);
}

void LevelHeadlessScreenshot(benchmark::State& state) {
    const auto shot = std::filesystem::temp_directory_path() / "ostrevan-start-bench.png";
    report(state, {"--level", "level_1", "--headless", "--frames", "1", "--screenshot", shot.string()},
           false);
    std::filesystem::remove(shot);
}

void SplashHeadless(benchmark::State& state) {
    report(state, {"--headless", "--frames", "1"}, false);
}

void LevelWindow(benchmark::State& state) {
    report(state, {"--level", "level_1", "--frames", "1"}, true);
}

void SplashWindow(benchmark::State& state) {
    report(state, {"--frames", "1"}, true);
}

} // namespace

BENCHMARK(LevelHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelHeadlessScreenshot)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SplashHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelWindow)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SplashWindow)->Iterations(1)->Unit(benchmark::kMillisecond);
