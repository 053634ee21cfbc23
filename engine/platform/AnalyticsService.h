#pragma once

#include <filesystem>
#include <memory>

namespace engine {

// The game starts an analytics session at launch and reports nothing else.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void init() = 0;
    virtual void startSession() = 0;

    static AnalyticsService& shared();
    static void install(std::unique_ptr<AnalyticsService> service);
};

// The desktop stand-in: appends each session start (Unix time) to a local log file; nothing leaves
// the machine. With no file it only notes the start in the game's log.
class SandboxAnalytics : public AnalyticsService {
public:
    explicit SandboxAnalytics(std::filesystem::path logFile);

    void init() override { initialised_ = true; }
    void startSession() override;

private:
    std::filesystem::path logFile_;
    bool initialised_ = false;
};

} // namespace engine
