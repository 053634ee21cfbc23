/*
 * Times the timer registry under load, driving it by simulated frames and keeping set-up and
 * clearing outside the measured time.
 */
#include "engine/base/FrameDriver.h"
#include "engine/base/Scheduler.h"
#include "game/core/TimerManager.h"

#include <benchmark/benchmark.h>

// 100 running timers stepped through one simulated minute of 60 Hz frames (6,000 timer steps each).
static void BM_HundredTimersForAMinute(benchmark::State& state) {
    auto* timers = TimerManager::getInstance();
    engine::FrameDriver frames(engine::Scheduler::main());
    float sink = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 100; ++i) {
            // At 120 s against 3600 / 60 = 60 s simulated, no timer runs out midway.
            timers->addBasicTimer(120.0f, nullptr, [&sink](timerInfoStruct info) { sink += info.progress; });
        }
        state.ResumeTiming();
        for (int frame = 0; frame < 3600; ++frame) {
            frames.runFrame(1.0f / 60.0f);
            timers->update(0);
        }
        state.PauseTiming();
        // Without this the second iteration would step 200 timers.
        timers->removeAllTimers();
        timers->update(0);
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(sink);
    // As a rate, this reports simulated frames per second.
    state.counters["frames"] =
        benchmark::Counter(3600.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HundredTimersForAMinute)->Unit(benchmark::kMillisecond);
