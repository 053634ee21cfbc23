/*
 * Turns a JSON layout document into a node tree and an optional timeline. ParsedLayout holds the
 * parsed text; its build() has LayoutBuilder create the nodes from the root down, then the
 * timeline, whose tracks name nodes of that finished tree. LayoutFields reads each JSON object and
 * reports at finish the fields nobody asked for, so finish has to follow the reads. The strict
 * flag and the cache of parsed files are shared by the whole process.
 */
#include "engine/ui/LayoutReader.h"

#include "engine/base/AssetFiles.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutError.h"
#include "engine/ui/LayoutFields.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/VideoPlayer.h"

#include <json/reader.h>
#include <map>
#include <sstream>

namespace engine {
namespace {

bool& strictMode() {
    static bool strict = false;
    return strict;
}

// Kind names match exactly, case included. Null means no match; build turns it into a LayoutError,
// with separate messages for a missing and an unknown kind.
std::unique_ptr<Node> makeNode(const std::string& kind) {
    if (kind == "node") {
        return std::make_unique<Node>();
    }
    if (kind == "sprite") {
        return std::make_unique<Sprite>();
    }
    if (kind == "image") {
        return std::make_unique<ImageView>();
    }
    if (kind == "button") {
        return std::make_unique<Button>();
    }
    if (kind == "text") {
        return std::make_unique<TextLabel>();
    }
    if (kind == "loadingBar") {
        return std::make_unique<LoadingBar>();
    }
    if (kind == "scrollView") {
        return std::make_unique<ScrollView>();
    }
    if (kind == "panel") {
        return std::make_unique<Panel>();
    }
    if (kind == "video") {
        return std::make_unique<VideoPlayer>();
    }
    return nullptr;
}

// Where children are placed: a scroll view's inner container, any other node itself.
Size childArea(const Node& node) {
    // A child's percent fields multiply this size: with a view 300 high and an inner container 900
    // high, a child at half the height sits at 450, not 150.
    const auto* scroll = dynamic_cast<const ScrollView*>(&node);
    return scroll != nullptr ? scroll->innerContainerSize() : node.contentSize();
}

class LayoutBuilder {
public:
    LayoutBuilder(const std::string& file, std::optional<Size> rootSize) : file_(file), rootSize_(rootSize) {}

    std::unique_ptr<Node> buildTree(const Json::Value& json) { return build(json, "", nullptr); }
    std::unique_ptr<Timeline> buildTimeline(const Json::Value& json, const Node& root) const;

private:
    std::unique_ptr<Node> build(const Json::Value& json, const std::string& parentPath, const Node* parent);
    static void applyContent(Node& node, LayoutFields& fields);
    static void applyWidget(Node& node, LayoutFields& fields);
    void applyGeometry(Node& node, LayoutFields& fields, const Node* parent) const;
    static void applyScroll(Node& node, LayoutFields& fields);

    // Held by reference, so the string must outlive the builder; ParsedLayout passes its own
    // member.
    const std::string& file_;
    std::optional<Size> rootSize_;
};

// The order of the steps matters. Content comes first, since a picture or text sets a size that
// geometry may replace; geometry comes before scroll, because the inner container is at least as
// large as the view; and all come before the children, whose percent fields need this node's final
// area.
std::unique_ptr<Node> LayoutBuilder::build(const Json::Value& json, const std::string& parentPath,
                                           const Node* parent) {
    // Used in error messages. Under "root/topPanel" a child named "btnBack" becomes
    // "root/topPanel/btnBack" and an unnamed one "root/topPanel/?". The types are tested by hand
    // because LayoutFields needs the path before it can exist; a name of the wrong type raises its
    // LayoutError later, at fields.text.
    std::string path = parentPath.empty() ? "root" : parentPath + "/?";
    if (json.isObject() && json["name"].isString() && !json["name"].asString().empty()) {
        path = (parentPath.empty() ? "" : parentPath + "/") + json["name"].asString();
    }
    LayoutFields fields(json, file_, path);
    const std::string kind = fields.text("kind").value_or("");
    std::unique_ptr<Node> node = makeNode(kind);
    if (!node) {
        fields.fail(kind.empty() ? "missing 'kind'" : "unknown kind '" + kind + "'");
    }
    node->setName(fields.text("name").value_or(""));
    node->setTag(fields.integer("tag").value_or(-1));
    applyContent(*node, fields);
    applyGeometry(*node, fields, parent);
    applyWidget(*node, fields);
    applyScroll(*node, fields);
    if (const Json::Value* children = fields.array("children")) {
        for (const Json::Value& child : *children) {
            // A child is built with all its descendants before it is attached, so it learns its
            // parent from the argument and not from the tree.
            node->addChild(build(child, path, node.get()));
        }
    }
    // By now the steps above have asked for the fields this kind knows; a field of another kind,
    // such as "percent" on a sprite, counts as unknown.
    fields.finish(strictMode());
    return node;
}

// What each kind shows; picture kinds take their picture's size here, before "size" can override it.
void LayoutBuilder::applyContent(Node& node, LayoutFields& fields) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
        sprite->setPicture(fields.text("picture").value_or(""));
    } else if (auto* image = dynamic_cast<ImageView*>(&node)) {
        image->setPicture(fields.text("picture").value_or(""));
    } else if (auto* bar = dynamic_cast<LoadingBar*>(&node)) {
        bar->setPicture(fields.text("picture").value_or(""));
        bar->setPercent(fields.number("percent").value_or(100));
        const std::string direction = fields.text("direction").value_or("leftToRight");
        // Tested here so that a misspelt direction fails instead of ending up as right to left in
        // the choice below.
        if (direction != "leftToRight" && direction != "rightToLeft") {
            fields.fail("'direction' must be \"leftToRight\" or \"rightToLeft\"");
        }
        bar->setDirection(direction == "leftToRight" ? LoadingBar::Direction::LeftToRight
                                                     : LoadingBar::Direction::RightToLeft);
    } else if (auto* panel = dynamic_cast<Panel*>(&node)) {
        panel->setBackgroundPicture(fields.text("picture").value_or(""));
        panel->setBackgroundFilled(fields.flag("filled").value_or(false));
        panel->setClippingEnabled(fields.flag("clip").value_or(false));
    } else if (auto* button = dynamic_cast<Button*>(&node)) {
        button->setPictures(fields.text("picture").value_or(""), fields.text("pressedPicture").value_or(""),
                            fields.text("disabledPicture").value_or(""));
        button->setTitleFont(fields.text("font").value_or(TextLabel::defaultFont));
        button->setTitleFontSize(fields.number("fontSize").value_or(24));
        button->setTitleText(fields.text("title").value_or(""));
        button->setTitleColor(fields.colour("titleColour").value_or(Color3B{}));
        button->setBright(fields.flag("bright").value_or(true));
    } else if (auto* label = dynamic_cast<TextLabel*>(&node)) {
        label->setFont(fields.text("font").value_or(TextLabel::defaultFont));
        label->setFontSize(fields.number("fontSize").value_or(24));
        label->setText(fields.text("text").value_or(""));
        if (const std::optional<Vec2> box = fields.pair("box")) {
            label->setBox({box->x, box->y});
        }
        // A layout can choose only between always and never wrapping; without "wrap" the label
        // meets its box by shrinking alone, even when the shared text scale is raised.
        label->setWrapping(fields.flag("wrap").value_or(false) ? TextLabel::Wrapping::Always
                                                               : TextLabel::Wrapping::Never);
    } else if (auto* video = dynamic_cast<VideoPlayer*>(&node)) {
        video->setFileName(fields.text("file").value_or(""));
    }
}

// The last size written wins: "size", then "percentSize", then the caller's root size. Percent
// values are fractions: in an area of 800 by 600, [0.5, 0.25] gives 400 by 150. On the root they
// are read, so finish does not report them, but they have no effect.
void LayoutBuilder::applyGeometry(Node& node, LayoutFields& fields, const Node* parent) const {
    const Size area = parent != nullptr ? childArea(*parent) : Size{};
    if (const auto size = fields.pair("size")) {
        node.setContentSize({size->x, size->y});
    }
    if (const auto percent = fields.pair("percentSize"); percent && parent != nullptr) {
        node.setContentSize({percent->x * area.width, percent->y * area.height});
    }
    if (parent == nullptr && rootSize_) {
        node.setContentSize(*rootSize_);
    }
    node.setPosition(fields.pair("position").value_or(Vec2{}));
    if (const auto percent = fields.pair("percentPosition"); percent && parent != nullptr) {
        node.setPosition(percent->x * area.width, percent->y * area.height);
    }
    node.setAnchorPoint(fields.pair("anchor").value_or(Vec2{}));
    const Vec2 scale = fields.scale("scale").value_or(Vec2{1, 1});
    node.setScale(scale.x, scale.y);
    node.setRotation(fields.number("rotation").value_or(0));
    node.setVisible(fields.flag("visible").value_or(true));
    const float opacity = fields.number("opacity").value_or(255);
    // Tested before the cast, since converting a float outside the range of uint8_t is undefined.
    // A fraction is cut off: 127.9 becomes 127.
    if (opacity < 0 || opacity > 255) {
        fields.fail("'opacity' must be from 0 to 255");
    }
    node.setOpacity(static_cast<std::uint8_t>(opacity));
    node.setColor(fields.colour("colour").value_or(Color3B{}));
    node.setLocalZOrder(fields.integer("zOrder").value_or(0));
}

void LayoutBuilder::applyWidget(Node& node, LayoutFields& fields) {
    auto* widget = dynamic_cast<Widget*>(&node);
    if (widget == nullptr) {
        return;
    }
    widget->setEnabled(fields.flag("enabled").value_or(true));
    // Unlike "enabled", the two touch flags are written only when present, so that each control
    // keeps its own default; a Panel, for one, takes touches only when asked.
    if (const auto touch = fields.flag("touchEnabled")) {
        widget->setTouchEnabled(*touch);
    }
    if (const auto swallow = fields.flag("swallowTouches")) {
        widget->setSwallowTouches(*swallow);
    }
}

void LayoutBuilder::applyScroll(Node& node, LayoutFields& fields) {
    auto* scroll = dynamic_cast<ScrollView*>(&node);
    if (scroll == nullptr) {
        return;
    }
    static const std::map<std::string, ScrollView::Direction> directions = {
        {"vertical", ScrollView::Direction::Vertical},
        {"horizontal", ScrollView::Direction::Horizontal},
        {"both", ScrollView::Direction::Both}};
    const std::string direction = fields.text("scrollDirection").value_or("vertical");
    const auto found = directions.find(direction);
    if (found == directions.end()) {
        fields.fail("'scrollDirection' must be \"vertical\", \"horizontal\" or \"both\"");
    }
    scroll->setDirection(found->second);
    // A missing or too small "innerSize" ends up as the view's own size in setInnerContainerSize,
    // which is why applyGeometry must have run.
    const Vec2 inner = fields.pair("innerSize").value_or(Vec2{});
    scroll->setInnerContainerSize({inner.x, inner.y});
}

Timeline::Property trackProperty(LayoutFields& fields) {
    static const std::map<std::string, Timeline::Property> properties = {
        {"position", Timeline::Property::Position},
        {"scale", Timeline::Property::Scale},
        {"rotation", Timeline::Property::Rotation},
        {"opacity", Timeline::Property::Opacity},
        {"visible", Timeline::Property::Visible}};
    const std::string name = fields.text("property").value_or("");
    const auto found = properties.find(name);
    // A missing "property" arrives as an empty name and fails here like a misspelt one. As fail
    // does not return, `found` is a real entry below.
    if (found == properties.end()) {
        fields.fail("'property' must be one of position, scale, rotation, opacity, visible");
    }
    return found->second;
}

// Packs every kind of value into a Vec2. Position and scale use both axes, the others x alone: a
// rotation of 90 is {90, 0} and a visible of true is {1, 0}. The property decides which JSON type
// is expected, so the caller has to read it before the keyframes.
Vec2 keyframeValue(LayoutFields& key, Timeline::Property property) {
    std::optional<Vec2> value;
    switch (property) {
    case Timeline::Property::Position:
        value = key.pair("value");
        break;
    case Timeline::Property::Scale:
        value = key.scale("value");
        break;
    case Timeline::Property::Rotation:
    case Timeline::Property::Opacity:
        if (const auto number = key.number("value")) {
            value = Vec2{*number, 0};
        }
        break;
    case Timeline::Property::Visible:
        if (const auto visible = key.flag("value")) {
            value = Vec2{*visible ? 1.0f : 0.0f, 0};
        }
        break;
    }
    if (!value) {
        key.fail("missing 'value'");
    }
    return *value;
}

std::unique_ptr<Timeline> LayoutBuilder::buildTimeline(const Json::Value& json, const Node& root) const {
    LayoutFields fields(json, file_, "timeline");
    const float frameRate = fields.number("frameRate").value_or(60);
    if (frameRate <= 0) {
        fields.fail("'frameRate' must be above 0");
    }
    std::vector<Timeline::Track> tracks;
    int lastFrame = 0;
    if (const Json::Value* list = fields.array("tracks")) {
        for (Json::ArrayIndex i = 0; i < list->size(); ++i) {
            LayoutFields trackFields((*list)[i], file_, "timeline/tracks/" + std::to_string(i));
            Timeline::Track track;
            track.node = trackFields.text("node").value_or("");
            // Checked while loading, so that a track for a node the tree lacks fails with its own
            // path. An empty name and the root's own name are accepted without a search.
            if (!track.node.empty() && track.node != root.name() &&
                root.findDescendantByName(track.node) == nullptr) {
                trackFields.fail("no node named '" + track.node + "'");
            }
            track.property = trackProperty(trackFields);
            const Json::Value* keys = trackFields.array("keyframes");
            if (keys == nullptr || keys->empty()) {
                trackFields.fail("missing 'keyframes'");
            }
            for (Json::ArrayIndex k = 0; k < keys->size(); ++k) {
                LayoutFields key((*keys)[k], file_, trackFields.path() + "/keyframes/" + std::to_string(k));
                // A missing frame becomes -1 and fails the same test as a negative one. Frames
                // must strictly rise within a track: 0, 10, 10 fails at the third key, reported
                // for the first track as "timeline/tracks/0/keyframes/2".
                const int frame = key.integer("frame").value_or(-1);
                if (frame < 0 || (!track.keyframes.empty() && frame <= track.keyframes.back().frame)) {
                    key.fail("'frame' must be a whole number, 0 or more, above the previous keyframe's");
                }
                track.keyframes.push_back({frame, keyframeValue(key, track.property)});
                lastFrame = std::max(lastFrame, frame);
                key.finish(strictMode());
            }
            trackFields.finish(strictMode());
            tracks.push_back(std::move(track));
        }
    }
    // `lastFrame` is the highest over all tracks: with tracks ending at 30 and 45, an absent
    // "length" gives 45.
    const int length = fields.integer("length").value_or(lastFrame);
    fields.finish(strictMode());
    return std::make_unique<Timeline>(frameRate, length, std::move(tracks));
}

} // namespace

namespace {

// A parsed layout document, checked for its version; build() makes a new tree from it each time.
class ParsedLayout {
public:
    // Only the JSON syntax is tested here, before any node exists, so the error carries the file
    // name and the parser's message but no node path.
    ParsedLayout(const std::string& json, std::string fileName) : fileName_(std::move(fileName)) {
        Json::CharReaderBuilder builder;
        builder["allowComments"] = true;
        std::string errors;
        std::istringstream in(json);
        if (!Json::parseFromStream(builder, in, &document_, &errors)) {
            throw LayoutError(fileName_, "", "not valid JSON: " + errors);
        }
    }

    Layout build(std::optional<Size> rootSize) const {
        LayoutFields fields(document_, fileName_, "");
        const Json::Value* root = fields.object("root");
        if (root == nullptr) {
            fields.fail("missing 'root'");
        }
        // A missing "version" counts as 1. The test runs on every build, not when the document is
        // parsed.
        const int version = fields.integer("version").value_or(1);
        if (version != 1) {
            fields.fail("unsupported 'version' " + std::to_string(version));
        }
        LayoutBuilder layoutBuilder(fileName_, rootSize);
        Layout layout;
        layout.root = layoutBuilder.buildTree(*root);
        if (const Json::Value* timeline = fields.object("timeline")) {
            layout.timeline = layoutBuilder.buildTimeline(*timeline, *layout.root);
        }
        fields.finish(strictMode());
        return layout;
    }

private:
    std::string fileName_;
    Json::Value document_;
};

std::string readLayoutFile(const std::string& assetPath) {
    if (!AssetFiles::shared().exists(assetPath)) {
        throw LayoutError(assetPath, "", "no such layout file");
    }
    return AssetFiles::shared().readText(assetPath);
}

// The tree with its timeline running on the root, from frame 0, looping.
std::unique_ptr<Node> started(Layout layout) {
    if (layout.timeline) {
        // The plain pointer is taken before the move empties `layout.timeline`; it is needed to
        // start playback once the timeline has been handed to the root.
        Timeline* timeline = layout.timeline.get();
        layout.root->runAction(std::move(layout.timeline));
        timeline->gotoFrameAndPlay(0, true);
    }
    return std::move(layout.root);
}

// The returned reference lasts until the asset root's version changes and the map is cleared, so
// use it at once and do not store it. Adding other files leaves it valid, as std::map keeps its
// elements in place.
const ParsedLayout& cachedLayout(const std::string& assetPath) {
    static std::map<std::string, ParsedLayout> parsed;
    static std::size_t parsedForRoot = AssetFiles::sharedRootVersion();
    // The same path can mean another file under another root, so every entry goes, not just the
    // one asked for.
    if (parsedForRoot != AssetFiles::sharedRootVersion()) {
        parsed.clear();
        parsedForRoot = AssetFiles::sharedRootVersion();
    }
    auto found = parsed.find(assetPath);
    if (found == parsed.end()) {
        // Reading and parsing throw before emplace runs, so a file that fails leaves no entry and
        // the next call tries it again.
        found = parsed.emplace(assetPath, ParsedLayout(readLayoutFile(assetPath), assetPath)).first;
    }
    return found->second;
}

} // namespace

Layout LayoutReader::parse(const std::string& json, const std::string& fileName,
                           std::optional<Size> rootSize) {
    return ParsedLayout(json, fileName).build(rootSize);
}

Layout LayoutReader::read(const std::string& assetPath, std::optional<Size> rootSize) {
    return parse(readLayoutFile(assetPath), assetPath, rootSize);
}

// Takes no root size, so the size in the file applies. Only reading and parsing are saved: fields
// are examined again at each build, and their errors and warnings can recur.
std::unique_ptr<Node> LayoutReader::loadCached(const std::string& assetPath) {
    return started(cachedLayout(assetPath).build(std::nullopt));
}

std::unique_ptr<Node> LayoutReader::load(const std::string& assetPath, std::optional<Size> rootSize) {
    return started(read(assetPath, rootSize));
}

// Read at each finish and not at parsing, so a change also applies to cached files the next time
// they are built.
void LayoutReader::setStrict(bool strict) {
    strictMode() = strict;
}

bool LayoutReader::isStrict() {
    return strictMode();
}

} // namespace engine
