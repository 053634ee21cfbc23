#pragma once

#include <string>
#include <vector>

// The problems the content checker found, each naming the asset file it is about.
class ContentReport {
public:
    void add(const std::string& file, const std::string& message);
    // A check that could not run, for example because the assets it looks at have not been made yet.
    void skip(const std::string& what, const std::string& reason);

    bool passed() const { return problems_.empty(); }
    const std::vector<std::string>& problems() const { return problems_; }
    const std::vector<std::string>& skipped() const { return skipped_; }
    // Every problem and skipped check, one per line.
    std::string text() const;

private:
    std::vector<std::string> problems_;
    std::vector<std::string> skipped_;
};
