/*
 * Checks how SkeletonJson and Atlas turn text into skeleton data, and what they report when they
 * cannot. The loading tests read the Figure fixture and compare the resulting bones, attachments
 * and clips. The failure tests feed in small broken documents or absent paths, then read the
 * message left in error() or in the error argument. They swap the log sink for the duration and
 * put the previous one back.
 */
#include "engine/skeleton/SkeletonJson.h"

#include "engine/base/AssetFiles.h"
#include "engine/base/Log.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/engine/skeleton/Figure.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {} // namespace

// The effect shows against the same fixture at scale 1: the arm's offset of 50 becomes 25 and the
// square's corner (-10, -10) becomes (-5, -5), while the arm's angle stays 90.
TEST(SkeletonJson, ScaleAppliesToLengthsButNotToAnglesOrScaleFactors) {
    const Figure loaded(0.5f);
    // ASSERT rather than EXPECT, since the lines below dereference the data and a failed load
    // leaves it null.
    ASSERT_TRUE(loaded.data);
    const SkeletonData& data = *loaded.data;
    EXPECT_EQ(data.scale(), 0.5f);
    EXPECT_EQ(data.width(), 100);
    EXPECT_EQ(data.height(), 150);
    const BoneData& arm = data.bones()[data.findBone("arm")];
    EXPECT_EQ(arm.x, 25);
    EXPECT_EQ(arm.angle, 90);
    EXPECT_EQ(arm.parent, data.findBone("body"));
    const AttachmentMesh* square = data.findAttachment(data.findSlot("body"), "square");
    ASSERT_TRUE(square);
    EXPECT_EQ(square->positions.front(), Vec2(-5, -5));
    EXPECT_EQ(square->indices.size(), 6u); // two triangles, no outline
    EXPECT_EQ(data.findAnimation("hop")->duration(), 0.5f);
    EXPECT_EQ(data.findAnimation("swing")->duration(), 1.0f); // the last key when none is given
}

TEST(SkeletonJson, RegionAttachmentsTakeTheirPictureFromTheAtlasPage) {
    const Figure loaded;
    ASSERT_TRUE(loaded.data);
    // An attachment is looked up by slot and name together, so the slot index has to be found
    // first.
    const AttachmentMesh* badge = loaded.data->findAttachment(loaded.data->findSlot("badge"), "badge");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->texture, "Figure/skeleton.png");
    ASSERT_EQ(badge->uvs.size(), 4u);
    EXPECT_EQ(badge->uvs[0], Vec2(0, 1)); // bottom left corner, picture rows run downwards
    // Index 2 is the corner opposite index 0, so the region spans the left half of the page over
    // its full height. uvs and positions share their indices, which makes (8, 8) the same top
    // right corner.
    EXPECT_EQ(badge->uvs[2], Vec2(0.5f, 0));
    EXPECT_EQ(badge->positions[2], Vec2(8, 8));
}

TEST(SkeletonJson, MalformedDocumentsAreErrorsNamingTheFile) {
    // Holds the members without the outer braces, which are added where it is read at the end.
    // That read is the control showing that the reader does accept a sound document.
    const std::string good = R"("skeleton": {"width": 1, "height": 1}, "bones": [{"name": "root"}])";
    // Each document has one fault, and the second column is a part of the message that must name
    // it. The number 1e111 is valid JSON and fits a double, but it is far beyond the largest
    // float, about 3.4e38, so it has to be caught as a range error instead of becoming infinity.
    const struct {
        const char* document;
        const char* fault;
    } cases[] = {
        {"{ \"bones\": [", "Syntax error"},
        {"[1, 2]", "not a JSON object"},
        {R"({"bones": []})", "at least one bone"},
        {R"({"bones": [{"name": "a", "parent": "b"}]})", "parent 'b'"},
        {R"({"bones": [{"name": "a", "x": "left"}]})", "'x' is not a number"},
        {R"({"bones": [{"name": "a", "y": 1e111}]})", "'y' is out of range"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "attachments": {"s": {"e": {"type": "ellipse", "width": 300, "height": 1e111}}}})",
         "'height' is out of range"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "attachments": {"s": {"p": {"type": "polygon", "points": [0, 0, 1, "x", 2, 2]}}}})",
         "'points' is not a number"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "z"}]})", "no bone 'z'"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})",
         "colour 'red'"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "x"}]})",
         "no attachment 'x'"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "attachments": {"s": {"p": {"type": "region", "region": "r"}}}})",
         "no region 'r'"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "attachments": {"s": {"p": {"type": "polygon", "points": [0, 0, 1]}}}})",
         "three or more"},
        {R"({"bones": [{"name": "a"}], "animations": {"go": {"bones": {"a": {"angle": [{"time": 1}, {"time": 0}]}}}}})",
         "must not decrease"},
        {R"({"bones": [{"name": "a"}], "animations": {"go": {"bones": {"a": {"angle": [{"curve": "bouncy"}]}}}}})",
         "unknown curve"},
        {R"({"bones": [{"name": "a"}], "animations": {"go": {"bones": {"a": {"angle": 5}}}}})",
         "non-empty list"},
    };
    std::vector<std::string> logged;
    // The sink writes to the local list by reference, so the previous sink must be back before the
    // list goes out of scope.
    const Log::Sink previous =
        Log::setSink([&](LogLevel, const std::string& message) { logged.push_back(message); });
    for (const auto& c : cases) {
        // A new reader for each document keeps an earlier error from satisfying a later check.
        // Without an atlas, a region attachment cannot find its region, which the "no region 'r'"
        // case relies on.
        SkeletonJson json(nullptr);
        EXPECT_FALSE(json.read(c.document, "Broken/skeleton.json")) << c.document;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(json.error().rfind("Broken/skeleton.json: ", 0), 0u) << json.error();
        EXPECT_NE(json.error().find(c.fault), std::string::npos) << json.error();
    }
    Log::setSink(previous);
    // One message per document: a failure is logged as well as returned, and not twice.
    EXPECT_EQ(logged.size(), std::size(cases));
    SkeletonJson json(nullptr);
    EXPECT_TRUE(json.read("{" + good + "}", "Good/skeleton.json")) << json.error();
}

TEST(SkeletonJson, MissingFilesAreReportedWithTheirPath) {
    AssetFiles files(OSTREVAN_TEST_FIXTURES);
    // Silences the failures this test provokes on purpose.
    const Log::Sink previous = Log::setSink([](LogLevel, const std::string&) {});
    SkeletonJson json(nullptr);
    EXPECT_FALSE(json.readFile(files, "Nobody/skeleton.json"));
    EXPECT_EQ(json.error(), "Nobody/skeleton.json: missing");
    std::string error;
    // A path that climbs out of the asset root is reported exactly like a file that does not
    // exist.
    EXPECT_FALSE(Atlas::load(files, "../outside/skeleton.atlas", error));
    EXPECT_EQ(error, "../outside/skeleton.atlas: missing");
    // The word x stands where the width should be, on the second line; line numbers in messages
    // count from 1. The whole string is compared, so the message must replace the one left by the
    // load above, not follow it.
    EXPECT_FALSE(Atlas::parse("page a.png 10 10\nregion r 0 0 x 1\n", "A/skeleton.atlas", error));
    EXPECT_EQ(error, "A/skeleton.atlas:2: expected 'region <name> <x> <y> <width> <height>'");
    Log::setSink(previous);
}
