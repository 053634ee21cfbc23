/*
 * Keeps one process-wide list of named times behind a mutex and formats it as a single line of
 * text. Switching on ties a steady clock to the CPU time the process has used so far, each later
 * mark adds the time elapsed since then, and the summary joins the entries in the order they were
 * added.
 */
#include "engine/base/StartupTimeline.h"

#include <chrono>
#include <ctime>
#include <iomanip>
#include <mutex>
#include <sstream>
#include <vector>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

struct Mark {
    std::string step;
    double sinceStartMs;
};

struct Timeline {
    std::mutex mutex;
    bool on = false;
    Clock::time_point atMain;
    double mainMs = 0;
    std::vector<Mark> marks;
};

Timeline& timeline() {
    static Timeline instance;
    return instance;
}

double processCpuMs() {
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6;
}

} // namespace

void StartupTimeline::switchOn() {
    Timeline& t = timeline();
    std::lock_guard<std::mutex> lock(t.mutex);
    t.on = true;
    t.atMain = Clock::now();
    t.mainMs = processCpuMs();
    // Assigning replaces the whole list, so switching on again starts over instead of appending.
    t.marks = {{"main", t.mainMs}};
}

bool StartupTimeline::isOn() {
    Timeline& t = timeline();
    std::lock_guard<std::mutex> lock(t.mutex);
    return t.on;
}

void StartupTimeline::mark(const std::string& step) {
    Timeline& t = timeline();
    std::lock_guard<std::mutex> lock(t.mutex);
    if (t.on) {
        // With 8.1 ms of CPU time at switchOn and a mark 4.9 ms later, the entry reads 13.0 ms.
        t.marks.push_back(
            {step, t.mainMs + std::chrono::duration<double, std::milli>(Clock::now() - t.atMain).count()});
    }
}

std::string StartupTimeline::summary() {
    Timeline& t = timeline();
    std::lock_guard<std::mutex> lock(t.mutex);
    std::ostringstream out;
    out << "start-up:" << std::fixed << std::setprecision(1);
    const char* separator = " ";
    for (const Mark& mark : t.marks) {
        out << separator << mark.step << ' ' << mark.sinceStartMs << " ms";
        separator = ", ";
    }
    return out.str();
}

} // namespace engine
