/*
 * Checks that layout documents become node trees with their fields and a running timeline, and
 * that broken ones are refused with a message saying where the fault is. read and parse give a
 * Layout holding the root, while load and loadCached give the root node itself. Strict mode is a
 * static switch that turns unknown fields from warnings into errors; the fixture sets it before
 * each test and clears it afterwards. Timelines advance only when a test updates the main
 * ActionManager.
 */
#include "engine/ui/LayoutReader.h"

#include "engine/base/AssetFiles.h"
#include "engine/base/Log.h"
#include "engine/scene/ActionManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutError.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <typeinfo>

using namespace engine;

namespace {

class LayoutReaderTest : public ::testing::Test {
protected:
    LayoutReaderTest() {
        AssetFiles::setSharedRoot(OSTREVAN_TEST_FIXTURES);
        LayoutReader::setStrict(true);
    }
    ~LayoutReaderTest() override { LayoutReader::setStrict(false); }

    // The message of the LayoutError that parsing `root` (one node) raises, or "" when none.
    static std::string errorFor(const std::string& root, const std::string& extra = "") {
        // extra is pasted in directly after the root value, so text that adds a member has to
        // bring its own leading comma. The file name is only a label for messages, since parse
        // works on the text. Exceptions of other types are not caught and fail the test.
        try {
            LayoutReader::parse("{\"root\": " + root + extra + "}", "Popups/Broken.csb");
        } catch (const LayoutError& error) {
            return error.what();
        }
        return "";
    }
};

} // namespace

TEST_F(LayoutReaderTest, BuildsTheTreeWithEveryKindsFields) {
    const Layout layout = LayoutReader::read("Popups/SamplePopup.csb", Size{1000, 600});
    Node& root = *layout.root;
    EXPECT_EQ(root.name(), "SamplePopup");
    EXPECT_EQ(root.contentSize(), (Size{1000, 600})); // resized by the caller

    // dynamic_cast gives null for a node of another kind as well as for a null pointer, so the
    // ASSERT covers a wrong type and a missing node at once.
    auto* title = dynamic_cast<TextLabel*>(root.findDescendantByName("labelTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Energy");
    EXPECT_EQ(title->fontSize(), 48);
    // The position is 50 % of 1000 and 86 % of 600. A position fixed at the file's own size would
    // not follow the size passed to read.
    EXPECT_EQ(title->position(), (Vec2{500, 516})); // a percent position follows the new size
    EXPECT_EQ(title->color(), (Color3B{255, 230, 160}));

    auto* bar = dynamic_cast<LoadingBar*>(root.findDescendantByName("progressEnergy"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->percent(), 62.5f);
    EXPECT_EQ(bar->contentSize(), (Size{400, 30})); // the picture's size

    auto* confirm = dynamic_cast<Button*>(root.findDescendantByName("btnConfirm"));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->titleText(), "ok");
    EXPECT_EQ(confirm->contentSize(), (Size{300, 100}));
    // 0.8 has no exact binary form, so this one allows for rounding, unlike the 62.5 above, which
    // is exact.
    EXPECT_FLOAT_EQ(confirm->scaleY(), 0.8f);
    EXPECT_FALSE(dynamic_cast<Button*>(root.findDescendantByName("btnClose"))->isBright());

    auto* scroll = dynamic_cast<ScrollView*>(root.findDescendantByName("scrollView"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->innerContainerSize(), (Size{400, 300}));
    // Children of a scroll view live in its inner container, and the breadth-first search finds them.
    Node* description = root.findDescendantByName("labelDescription");
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->parent(), &scroll->innerContainer());
}

// The light falls evenly from 255 by 100 in each 15 frames, giving 155 and then 55. The title's
// visibility is switched off by frame 45, and the wrap at frame 60 must restore both values.
TEST_F(LayoutReaderTest, TimelinePlaysFromFrameZeroInALoop) {
    std::unique_ptr<Node> root = LayoutReader::load("Popups/SamplePopup.csb");
    Node* light = root->findDescendantByName("light");
    Node* title = root->findDescendantByName("labelTitle");
    EXPECT_EQ(light->opacity(), 255); // frame 0 at once
    auto frames = [](int count) {
        for (int i = 0; i < count; ++i) {
            // One update of a sixtieth of a second moves the timeline by one frame.
            ActionManager::main().update(1 / 60.0f);
        }
    };
    frames(15);
    EXPECT_EQ(light->opacity(), 155);
    frames(15);
    EXPECT_EQ(light->opacity(), 55);
    EXPECT_TRUE(title->isVisible());
    frames(15);
    EXPECT_FALSE(title->isVisible());
    frames(15); // frame 60 wraps to frame 0
    EXPECT_EQ(light->opacity(), 255);
    EXPECT_TRUE(title->isVisible());
    // The whole timeline is one action on the root, and it is still running after the wrap instead
    // of being added a second time.
    EXPECT_EQ(root->runningActionCount(), 1u);
}

// Each node's kind, name, geometry, state and text, its children after it, one line per node.
std::string describe(const Node& node, const std::string& indent = "") {
    std::ostringstream out;
    // typeid on a reference to a polymorphic class gives the actual kind of the node, not Node.
    out << indent << typeid(node).name() << " " << node.name() << " at " << node.position().x << ","
        << node.position().y << " size " << node.contentSize().width << "x" << node.contentSize().height
        << " scale " << node.scaleX() << "/" << node.scaleY() << " z " << node.localZOrder() << " opacity "
        << int(node.opacity()) << (node.isVisible() ? "" : " hidden") << " actions "
        << node.runningActionCount();
    if (const auto* label = dynamic_cast<const TextLabel*>(&node)) {
        out << " text " << label->text();
    }
    out << "\n";
    for (const auto& child : node.children()) {
        out << describe(*child, indent + "  ");
    }
    return out.str();
}

TEST_F(LayoutReaderTest, ACachedLayoutBuildsTheTreeAFreshReadDoesWithoutReadingTheFileAgain) {
    const std::string fresh = describe(*LayoutReader::load("Popups/SamplePopup.csb"));
    std::unique_ptr<Node> first = LayoutReader::loadCached("Popups/SamplePopup.csb");
    EXPECT_EQ(describe(*first), fresh);
    // If builds shared nodes, the moved title and the hidden root would show up in the second
    // tree's description below.
    first->findDescendantByName("labelTitle")->setPosition(1, 2); // each build is a tree of its own
    first->setVisible(false);

    // Counted after the first cached build, so that any lookups it needed are left out and the
    // second build must add none.
    const std::size_t lookups = AssetFiles::lookups();
    std::unique_ptr<Node> second = LayoutReader::loadCached("Popups/SamplePopup.csb");
    EXPECT_EQ(AssetFiles::lookups(), lookups) << AssetFiles::lastLookup();
    EXPECT_EQ(describe(*second), fresh);
}

TEST_F(LayoutReaderTest, BrokenLayoutsNameTheFileAndTheNode) {
    struct Case {
        std::string root;
        std::string extra;
        std::string message;
    };
    // Opens a node "top" and its list of children; each case that uses it closes both with "]}".
    // This puts the fault one level down, so the message has to give a path such as top/s.
    const std::string child = R"({"kind": "node", "name": "top", "children": [)";
    // Messages are matched as parts, so some leave out the file name or the end. A node without a
    // name appears as "?" in the path. Tracks and keyframes count from 0, and two keyframes on the
    // same frame 5 are refused, with the second one named.
    const Case cases[] = {
        {R"({"kind": "node"})", ", ]", "Popups/Broken.csb: not valid JSON"},
        {R"({"name": "x"})", "", "Popups/Broken.csb: x: missing 'kind'"},
        {child + R"({"kind": "slider", "name": "s"}]})", "",
         "Popups/Broken.csb: top/s: unknown kind 'slider'"},
        {child + R"({"kind": "node", "name": "p", "position": [1]}]})", "",
         "Popups/Broken.csb: top/p: 'position' must be an array of two numbers"},
        {child + R"({"kind": "text", "text": 5}]})", "", "Popups/Broken.csb: top/?: 'text' must be a string"},
        {child + R"({"kind": "node", "colour": [300, 0, 0]}]})", "", "top/?: 'colour' must be [r, g, b]"},
        {R"({"kind": "node", "name": "n"})",
         R"(, "timeline": {"tracks": [{"node": "ghost", "property": "opacity", "keyframes": [{"frame": 0, "value": 1}]}]})",
         "Popups/Broken.csb: timeline/tracks/0: no node named 'ghost'"},
        {R"({"kind": "node", "name": "n"})",
         R"(, "timeline": {"tracks": [{"node": "n", "property": "opacity", "keyframes": [{"frame": 5, "value": 1}, {"frame": 5, "value": 2}]}]})",
         "timeline/tracks/0/keyframes/1: 'frame' must be"},
        {R"({"kind": "sprite", "name": "s", "title": "ok"})", "",
         "Popups/Broken.csb: s: unknown field 'title'"},
    };
    for (const Case& c : cases) {
        // When nothing is thrown errorFor gives "", which contains none of these messages, so an
        // accepted document fails here too. The call in the failure text runs only when the check
        // has failed.
        EXPECT_NE(errorFor(c.root, c.extra).find(c.message), std::string::npos)
            << c.root << c.extra << "\n  gave: " << errorFor(c.root, c.extra);
    }
    EXPECT_THROW(LayoutReader::read("Popups/Missing.csb"), LayoutError);
}

TEST_F(LayoutReaderTest, UnknownFieldsAreOnlyWarningsOutsideStrictMode) {
    // Undoes what the fixture's constructor switched on.
    LayoutReader::setStrict(false);
    std::string logged;
    // Messages are joined without a separator, so comparing the whole string also proves that
    // there was just one.
    const Log::Sink previous = Log::setSink([&](LogLevel, const std::string& message) { logged += message; });
    const Layout layout =
        LayoutReader::parse(R"({"root": {"kind": "node", "name": "n", "sparkle": 3}})", "Nodes/Odd.csb");
    Log::setSink(previous);
    EXPECT_EQ(layout.root->name(), "n");
    EXPECT_EQ(logged, "Nodes/Odd.csb: n: unknown field 'sparkle' ignored");
}
