/*
 * Checks which strings count as web addresses and how an accepted one reaches an external opener
 * program. A table of cases goes through the static check first. The later tests call open with a
 * recording program, whose output file is polled and compared, or with a program name that does
 * not exist.
 */
#include "engine/platform/UrlOpener.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <thread>

using engine::UrlOpener;

namespace {

TEST(UrlOpenerTest, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool web;
    };
    const Case cases[] = {
        {"https://example.org/games", true},
        {"HTTP://example.org", true},
        {"http://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"example.org", false},
        {"https://example.org/\nrm", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UrlOpener::isWebAddress(c.url), c.web) << c.url;
    }
    EXPECT_FALSE(UrlOpener(OSTREVAN_TEST_FIXTURES "/record-arguments").open("file:///etc/passwd"));
}

TEST(UrlOpenerTest, TheAddressReachesTheOpenerAsOneArgumentWithoutAShell) {
    std::random_device seed;
    const auto record = std::filesystem::temp_directory_path() / ("ostrevan-url-" + std::to_string(seed()));
    // Set before open, because the started program reads the path from the environment it
    // inherits.
    setenv("OSTREVAN_RECORD_FILE", record.c_str(), 1);
    // A shell would split this at the space and the semicolon and would expand $(id).
    const std::string url = "https://example.org/a b;touch /tmp/ostrevan-pwned$(id)&x='1'";
    ASSERT_TRUE(UrlOpener(OSTREVAN_TEST_FIXTURES "/record-arguments").open(url));

    // The opener runs on its own; wait for what it wrote (generously: a loaded machine is slow).
    for (int i = 0; i < 1000 && !std::filesystem::exists(record); ++i) {
        // At most 1000 waits of 10 ms, about ten seconds; without a file the text below stays
        // empty and the comparison fails.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(record);
    std::stringstream text;
    text << in.rdbuf();
    // The leading 1 is the argument count, so an address split at its space would show here.
    EXPECT_EQ(text.str(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists("/tmp/ostrevan-pwned"));
    std::filesystem::remove(record);
}

TEST(UrlOpenerTest, AMissingOpenerIsReported) {
    EXPECT_FALSE(UrlOpener("ostrevan-no-such-opener").open("https://example.org"));
}

} // namespace
