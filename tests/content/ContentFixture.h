#pragma once

#include <filesystem>
#include <functional>
#include <json/json.h>
#include <string>

// A temporary copy of the shipped catalogs that a test may break before running the checker on it.
class ContentFixture {
public:
    ContentFixture();
    ~ContentFixture();
    ContentFixture(const ContentFixture&) = delete;
    ContentFixture& operator=(const ContentFixture&) = delete;

    const std::filesystem::path& root() const { return root_; }
    void edit(const std::string& file, const std::function<void(Json::Value&)>& change) const;
    void write(const std::string& file, const std::string& text) const;

private:
    std::filesystem::path root_;
};
