// The desktop program's runs, each in a fresh child process (as a player starts the game, so no cache
// is warm), timed from inside:
// - FirstFrame: `--level level_1 --headless --frames 1`, from the start of main's work to the end of
//   the first frame;
// - FastAutoplay: `--level level_30 --autoplay --headless --fast` to the end of the battle, with the
//   battle seconds played and the ratio to real time; apart, the same launch stopped after its first
//   frame (start_ms) and what remains, the battle loop's own time and ratio.
// Each prints the wall time, the process's CPU time (every thread), and apart from them the time in
// SDL's drawing calls and texture uploads; median of several runs.
#include "bench/common/RasteriserClock.h"
#include "engine/base/DesktopNotificationHost.h"
#include "engine/base/JniBridge.h"
#include "engine/base/SettingsStore.h"
#include "game/app/DesktopLaunch.h"
#include "game/app/LaunchOptions.h"
#include "game/services/notification/LocalNotification.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct RunFigures {
    double wallMs = 0;
    double cpuMs = 0;
    double drawingMs = 0;
    double uploadMs = 0;
};

double cpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Runs the game with `arguments` in a child process, from a fresh player; its figures come back
// through a pipe. The child's own output (the autoplayer's line) goes to /dev/null.
RunFigures runChild(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        std::freopen("/dev/null", "w", stdout);
        const auto begun = Clock::now();
        const auto player =
            std::filesystem::temp_directory_path() / ("ostrevan-launch-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(player);
        LaunchOptions options = LaunchOptions::parse(arguments);
        engine::SettingsStore::openShared(player / "settings.sqlite3");
        engine::DesktopNotificationHost::install(engine::JniBridge::shared(), LocalNotification::hostClass);
        DesktopLaunch(options).run();
        RunFigures figures{std::chrono::duration<double, std::milli>(Clock::now() - begun).count(),
                           cpuMilliseconds(), bench::milliseconds(bench::RasteriserClock::drawing()),
                           bench::milliseconds(bench::RasteriserClock::uploads())};
        std::filesystem::remove_all(player);
        (void)!write(pipeEnds[1], &figures, sizeof figures);
        _exit(0);
    }
    close(pipeEnds[1]);
    RunFigures figures;
    (void)!read(pipeEnds[0], &figures, sizeof figures);
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    return figures;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void report(benchmark::State& state, const std::vector<std::string>& arguments, int runs) {
    std::vector<double> wall, cpu, drawing, uploads;
    for (auto _ : state) {
        for (int i = 0; i < runs; ++i) {
            const RunFigures figures = runChild(arguments);
            wall.push_back(figures.wallMs);
            cpu.push_back(figures.cpuMs);
            drawing.push_back(figures.drawingMs);
            uploads.push_back(figures.uploadMs);
        }
    }
    state.counters["wall_ms"] = median(wall);
    state.counters["cpu_ms"] = median(cpu);
    state.counters["sdl_drawing_ms"] = median(drawing);
    state.counters["texture_upload_ms"] = median(uploads);
    state.counters["runs"] = runs;
}

void FirstFrame(benchmark::State& state) {
    report(state, {"--level", "level_1", "--headless", "--frames", "1"}, 9);
}

void FirstFrameWithScreenshot(benchmark::State& state) {
    const auto shot = std::filesystem::temp_directory_path() / "ostrevan-launch-bench.png";
    report(state, {"--level", "level_1", "--headless", "--frames", "1", "--screenshot", shot.string()}, 9);
    std::filesystem::remove(shot);
}

// Level 30's battle lasts 113 s when the autoplayer plays it.
constexpr double level30BattleSeconds = 113;

void FastAutoplay(benchmark::State& state) {
    report(state, {"--level", "level_30", "--autoplay", "--headless", "--fast"}, 5);
    state.counters["battle_s"] = level30BattleSeconds;
    state.counters["x_real_time"] = level30BattleSeconds * 1e3 / state.counters["wall_ms"];
    // The same launch stopped after its first frame; the rest of the run is the battle loop's own.
    std::vector<double> start;
    for (int i = 0; i < 5; ++i) {
        start.push_back(
            runChild({"--level", "level_30", "--autoplay", "--headless", "--fast", "--frames", "1"}).wallMs);
    }
    const double loopMs = state.counters["wall_ms"] - median(start);
    state.counters["start_ms"] = median(start);
    state.counters["battle_loop_ms"] = loopMs;
    state.counters["battle_loop_x_real_time"] = loopMs > 0 ? level30BattleSeconds * 1e3 / loopMs : 0;
}

} // namespace

BENCHMARK(FirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstFrameWithScreenshot)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FastAutoplay)->Iterations(1)->Unit(benchmark::kMillisecond);
