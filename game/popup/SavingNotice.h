#pragma once

#include <string>

// Tells the player on screen when progress is not being saved: once when the store cannot write its
// file at all, and each time a write fails and waits for its next try. A line of text over whatever
// scene is running, for a few seconds. Looks at the shared store once a second while it lives.
class SavingNotice {
public:
    static inline const std::string nodeName = "savingNotice";
    static constexpr float checkSeconds = 1;
    static constexpr float shownSeconds = 6;

    SavingNotice();
    ~SavingNotice();
    SavingNotice(const SavingNotice&) = delete;
    SavingNotice& operator=(const SavingNotice&) = delete;

private:
    void check();
    static void show(const std::string& textKey);

    float sinceCheck_ = 0;
    bool offShown_ = false;
    bool retrying_ = false;
};
