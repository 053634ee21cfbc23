/*
 * Reads a skeleton from JSON text into SkeletonData, checking names, types and numbers on the way.
 * Bones, slots, attachments and animations are read in that order, because each part refers to
 * earlier ones by name. A fault is thrown as an exception from wherever it is found;
 * SkeletonJson::read catches it, stores and logs the message, and returns null in place of
 * half-read data. Lengths are multiplied by the scale while reading, whereas angles and scale
 * factors are kept as written.
 */
#include "engine/skeleton/SkeletonJson.h"

#include "engine/base/AssetFiles.h"
#include "engine/base/Log.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

#include <cmath>
#include <json/json.h>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

// The message names only the place inside the document; SkeletonJson::read puts the path in front.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The digits are checked before conversion because stoul alone would accept a sign, a 0x prefix or
// trailing text. "ff8000" becomes ff8000ff, that is 255, 128, 0 and full alpha.
Color4B parseColor(const Json::Value& value, const std::string& where) {
    const std::string text = value.asString();
    if ((text.size() != 6 && text.size() != 8) ||
        text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        throw FormatError(where + ": colour '" + text + "' is not rrggbb or rrggbbaa");
    }
    const unsigned long bits = std::stoul(text, nullptr, 16);
    // Six digits fill 24 bits, so shifting by 8 still fits in 32 and leaves the low byte for
    // alpha.
    const unsigned long rgba = text.size() == 6 ? (bits << 8) | 0xff : bits;
    return {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
            static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
}

// A number a float holds: 1e111 would be drawn as infinity.
float finiteNumber(const Json::Value& value, const std::string& what) {
    if (!value.isNumeric()) {
        throw FormatError(what + " is not a number");
    }
    const float result = value.asFloat();
    if (!std::isfinite(result)) {
        throw FormatError(what + " is out of range");
    }
    return result;
}

// A missing key and an explicit null both give the fallback; any other value has to be a finite
// number.
float number(const Json::Value& object, const char* key, float fallback, const std::string& where) {
    const Json::Value& value = object[key];
    return value.isNull() ? fallback : finiteNumber(value, where + ": '" + key + "'");
}

// A missing key gives a null value, which has no elements and no member names, so callers can loop
// over an optional section without testing for it. The reference is into the document and must not
// outlive it.
const Json::Value& member(const Json::Value& object, const char* key, Json::ValueType type,
                          const std::string& where) {
    const Json::Value& value = object[key];
    if (!value.isNull() && !value.isConvertibleTo(type)) {
        throw FormatError(where + ": '" + key + "' has the wrong type");
    }
    return value;
}

// Turns the document into skeleton data; every fault throws FormatError saying where it is.
class DocumentReader {
public:
    // `atlas` may be null; a region attachment is then an error, while polygons and ellipses still
    // work.
    DocumentReader(const Atlas* atlas, float scale) : atlas_(atlas), scale_(scale) {}

    // Fills `data` in dependency order. It may throw halfway, so `data` is usable only if this
    // returns.
    void read(const Json::Value& root, SkeletonData& data) {
        if (!root.isObject()) {
            throw FormatError("not a JSON object");
        }
        const Json::Value& size = member(root, "skeleton", Json::objectValue, "skeleton");
        data.setSize(number(size, "width", 0, "skeleton") * scale_,
                     number(size, "height", 0, "skeleton") * scale_);
        readBones(member(root, "bones", Json::arrayValue, "bones"), data);
        readSlots(member(root, "slots", Json::arrayValue, "slots"), data);
        readAttachments(member(root, "attachments", Json::objectValue, "attachments"), data);
        // Setup attachments can be checked only now, since slots are read before the attachments
        // they name. An empty name means the slot starts out showing nothing.
        for (std::size_t i = 0; i < data.slots().size(); ++i) {
            const SlotData& slot = data.slots()[i];
            if (!slot.attachment.empty() && !data.findAttachment(static_cast<int>(i), slot.attachment)) {
                throw FormatError("slot '" + slot.name + "': no attachment '" + slot.attachment + "'");
            }
        }
        const Json::Value& animations = member(root, "animations", Json::objectValue, "animations");
        for (const std::string& name : animations.getMemberNames()) {
            readAnimation(name, animations[name], data);
        }
    }

private:
    // findBone sees only the bones added so far, so a parent has to come earlier in the list, and
    // a bone naming itself is refused too. Skeleton's single pass over the bones depends on this
    // order.
    void readBones(const Json::Value& bones, SkeletonData& data) {
        for (const Json::Value& bone : bones) {
            BoneData b;
            b.name = bone["name"].asString();
            const std::string where = "bone '" + b.name + "'";
            // A missing name reads as an empty string and is caught here. Names must be unique
            // because slots, parents and animations refer to bones by them.
            if (b.name.empty() || data.findBone(b.name) >= 0) {
                throw FormatError(where + ": name empty or used twice");
            }
            // Without the key the parent stays -1 and the bone is a root; there may be several
            // roots.
            if (bone.isMember("parent")) {
                b.parent = data.findBone(bone["parent"].asString());
                if (b.parent < 0) {
                    throw FormatError(where + ": parent '" + bone["parent"].asString() +
                                      "' is not an earlier bone");
                }
            }
            // Only the offsets are lengths: at scale 0.5 an x of 40 becomes 20, while the angle
            // and the scale factors stay as written.
            b.x = number(bone, "x", 0, where) * scale_;
            b.y = number(bone, "y", 0, where) * scale_;
            b.angle = number(bone, "angle", 0, where);
            b.scaleX = number(bone, "scaleX", 1, where);
            b.scaleY = number(bone, "scaleY", 1, where);
            data.bones().push_back(b);
        }
        if (data.bones().empty()) {
            throw FormatError("bones: a skeleton needs at least one bone");
        }
    }

    // Slots keep the document's order, which is also their drawing order, from back to front.
    void readSlots(const Json::Value& slots, SkeletonData& data) {
        for (const Json::Value& slot : slots) {
            SlotData s;
            s.name = slot["name"].asString();
            const std::string where = "slot '" + s.name + "'";
            if (s.name.empty() || data.findSlot(s.name) >= 0) {
                throw FormatError(where + ": name empty or used twice");
            }
            s.bone = data.findBone(slot["bone"].asString());
            if (s.bone < 0) {
                throw FormatError(where + ": no bone '" + slot["bone"].asString() + "'");
            }
            if (slot.isMember("color")) {
                s.color = parseColor(slot["color"], where);
            }
            // Only the name is stored here; read() checks it once the attachments are known.
            s.attachment = slot["attachment"].asString();
            data.slots().push_back(s);
        }
    }

    // Attachments are kept per slot, so two slots may use the same attachment name for different
    // pictures.
    void readAttachments(const Json::Value& attachments, SkeletonData& data) {
        for (const std::string& slotName : attachments.getMemberNames()) {
            const int slot = data.findSlot(slotName);
            if (slot < 0) {
                throw FormatError("attachments: no slot '" + slotName + "'");
            }
            const Json::Value& named = attachments[slotName];
            for (const std::string& name : named.getMemberNames()) {
                data.slots()[slot].attachments[name] =
                    readAttachment(named[name], "attachment '" + slotName + "/" + name + "'");
            }
        }
    }

    // Builds the mesh in the space of the slot's bone, with every length scaled. Absent fill and
    // outline colours get alpha 0, for which the shape builders add no triangles.
    AttachmentMesh readAttachment(const Json::Value& a, const std::string& where) {
        AttachmentMesh mesh;
        const std::string type = a["type"].asString();
        const Color4B fill = a.isMember("fill") ? parseColor(a["fill"], where) : Color4B{0, 0, 0, 0};
        const Color4B outline = a.isMember("outline") ? parseColor(a["outline"], where) : Color4B{0, 0, 0, 0};
        const float outlineWidth = number(a, "outlineWidth", 0, where) * scale_;
        const float angle = number(a, "angle", 0, where);
        const Vec2 centre(number(a, "x", 0, where) * scale_, number(a, "y", 0, where) * scale_);
        // A polygon's points are taken directly in the bone's space; the centre and angle read
        // above place ellipses and regions only.
        if (type == "polygon") {
            const Json::Value& values = member(a, "points", Json::arrayValue, where);
            // The list is flat, x and y in turn, so six numbers make the smallest polygon, a
            // triangle.
            if (values.size() < 6 || values.size() % 2 != 0) {
                throw FormatError(where + ": 'points' needs three or more x, y pairs");
            }
            const std::string what = where + ": 'points'";
            std::vector<Vec2> points;
            for (Json::ArrayIndex i = 0; i < values.size(); i += 2) {
                points.push_back(
                    {finiteNumber(values[i], what) * scale_, finiteNumber(values[i + 1], what) * scale_});
            }
            shapes::addPolygon(mesh, points, fill, outline, outlineWidth);
        } else if (type == "ellipse") {
            // The document gives full width and height, and the builder wants radii: a width of
            // 100 at scale 0.5 gives a radius of 25.
            const Vec2 radii(number(a, "width", 0, where) * 0.5f * scale_,
                             number(a, "height", 0, where) * 0.5f * scale_);
            shapes::addEllipse(mesh, centre, radii, angle, fill, outline, outlineWidth);
        } else if (type == "region") {
            const std::string regionName = a["region"].asString();
            // With no atlas the lookup counts as not found, so both cases give the same error.
            const AtlasRegion* region = atlas_ ? atlas_->findRegion(regionName) : nullptr;
            if (!region) {
                throw FormatError(where + ": the atlas has no region '" + regionName + "'");
            }
            // The size defaults to the region's size in page pixels: a region 64 wide is drawn 32
            // wide at scale 0.5. A size in the document stretches the picture without changing
            // which part of the page is used.
            const Size size(number(a, "width", region->size.width, where) * scale_,
                            number(a, "height", region->size.height, where) * scale_);
            mesh.texture = region->texture;
            shapes::addRegion(mesh, centre, size, angle, region->uv);
        } else {
            throw FormatError(where + ": unknown type '" + type + "'");
        }
        return mesh;
    }

    // Makes one timeline for each animated property of a bone or slot, and follows the latest key
    // time among them for the default duration. Bones, slots and attachments must already be in
    // `data`, as their names are turned into indices or checked here.
    void readAnimation(const std::string& name, const Json::Value& a, SkeletonData& data) {
        const std::string where = "animation '" + name + "'";
        float lastKey = 0;
        // The duration is set at the end, when the last key is known.
        Animation animation(name, 0);
        const Json::Value& bones = member(a, "bones", Json::objectValue, where);
        for (const std::string& boneName : bones.getMemberNames()) {
            const int bone = data.findBone(boneName);
            if (bone < 0) {
                throw FormatError(where + ": no bone '" + boneName + "'");
            }
            const Json::Value& properties = bones[boneName];
            const std::pair<const char*, BoneTimeline::Property> kinds[] = {
                {"angle", BoneTimeline::Property::Angle},
                {"move", BoneTimeline::Property::Move},
                {"scale", BoneTimeline::Property::Scale}};
            for (const auto& [key, property] : kinds) {
                if (!properties.isMember(key)) {
                    continue;
                }
                BoneTimeline timeline{bone, property, {}};
                // Only movement is a length, so it alone takes the skeleton's scale; angles and
                // scale factors do not.
                const float lengthScale = property == BoneTimeline::Property::Move ? scale_ : 1;
                // A coordinate left out of a key takes the neutral value: 1 for scale, so the axis
                // keeps its size, and 0 for movement.
                const float fallback = property == BoneTimeline::Property::Scale ? 1 : 0;
                // keys() checks the whole list before the first key is used, so the timeline is
                // never empty and is in time order, as Keyframes requires.
                for (const Json::Value& k : keys(properties[key], where)) {
                    Keyframe frame = timing(k, where);
                    if (property == BoneTimeline::Property::Angle) {
                        // An angle uses the first of the four values; the others stay 0.
                        frame.values[0] = number(k, "value", 0, where);
                    } else {
                        frame.values[0] = number(k, "x", fallback, where) * lengthScale;
                        frame.values[1] = number(k, "y", fallback, where) * lengthScale;
                    }
                    timeline.keys.add(frame);
                }
                // The keys are sorted, so the last one is the latest. This has to be read before
                // the timeline is moved away.
                lastKey = std::max(lastKey, timeline.keys.lastTime());
                animation.boneTimelines().push_back(std::move(timeline));
            }
        }
        const Json::Value& slots = member(a, "slots", Json::objectValue, where);
        for (const std::string& slotName : slots.getMemberNames()) {
            const int slot = data.findSlot(slotName);
            if (slot < 0) {
                throw FormatError(where + ": no slot '" + slotName + "'");
            }
            const Json::Value& properties = slots[slotName];
            if (properties.isMember("color")) {
                SlotColorTimeline timeline{slot, {}};
                for (const Json::Value& k : keys(properties["color"], where)) {
                    Keyframe frame = timing(k, where);
                    const Color4B c = parseColor(k["color"], where);
                    // Colours are stored as fractions, so that blending between keys is not
                    // limited to whole byte steps: a byte of 51 becomes 0.2.
                    frame.values = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
                    timeline.keys.add(frame);
                }
                lastKey = std::max(lastKey, timeline.keys.lastTime());
                animation.colorTimelines().push_back(std::move(timeline));
            }
            if (properties.isMember("attachment")) {
                SlotAttachmentTimeline timeline{slot, {}};
                for (const Json::Value& k : keys(properties["attachment"], where)) {
                    const std::string shown = k["name"].asString();
                    // An empty or missing name is allowed and means the slot shows nothing from
                    // that key on. Any other name must belong to this very slot.
                    if (!shown.empty() && !data.findAttachment(slot, shown)) {
                        throw FormatError(where + ": slot '" + slotName + "' has no attachment '" + shown +
                                          "'");
                    }
                    // An attachment cannot be blended, so only the time is kept; timing() still
                    // refuses an unknown curve name.
                    timeline.keys.push_back({timing(k, where).time, shown});
                }
                // back() is valid because keys() refuses an empty list.
                lastKey = std::max(lastKey, timeline.keys.back().time);
                animation.attachmentTimelines().push_back(std::move(timeline));
            }
        }
        // With no "duration" the animation ends at its last key: keys up to 0.8 give 0.8 seconds,
        // and no timelines at all give 0.
        animation.setDuration(number(a, "duration", lastKey, where));
        data.animations().emplace(name, std::move(animation));
    }

    // Returns the same list it was given, so a caller can check and loop in one expression; the
    // reference stays valid as long as the document does.
    static const Json::Value& keys(const Json::Value& list, const std::string& where) {
        if (!list.isArray() || list.empty()) {
            throw FormatError(where + ": keys must be a non-empty list");
        }
        float previous = -1;
        for (const Json::Value& k : list) {
            const float time = number(k, "time", 0, where);
            // Equal times pass, so two keys may share an instant. A key without "time" counts as 0
            // and therefore fails after any later key.
            if (time < previous) {
                throw FormatError(where + ": key times must not decrease");
            }
            previous = time;
        }
        return list;
    }

    // Reads what the different kinds of key have in common and leaves the values at 0 for the
    // caller to fill. No curve means linear.
    static Keyframe timing(const Json::Value& k, const std::string& where) {
        Keyframe frame;
        frame.time = number(k, "time", 0, where);
        const std::string curve = k["curve"].asString();
        if (!curve.empty() && curve != "linear" && curve != "stepped") {
            throw FormatError(where + ": unknown curve '" + curve + "'");
        }
        frame.stepped = curve == "stepped";
        return frame;
    }

    // Not owned, and used only while reading: meshes copy the page's path and take their texture
    // coordinates from the region.
    const Atlas* atlas_;
    float scale_;
};

} // namespace

// A missing file is reported here in the same form that read() uses for its own faults, so callers
// can treat a null result alike in both cases.
std::unique_ptr<SkeletonData> SkeletonJson::readFile(const AssetFiles& files, const std::string& path) {
    if (!files.exists(path)) {
        error_ = path + ": missing";
        Log::error("skeleton " + error_);
        return nullptr;
    }
    return read(files.readText(path), path);
}

std::unique_ptr<SkeletonData> SkeletonJson::read(const std::string& text, const std::string& path) {
    // Drops the message of an earlier call, so that after a success the error is empty.
    error_.clear();
    Json::CharReaderBuilder builder;
    Json::Value root;
    std::string parseErrors;
    std::istringstream stream(text);
    // The path doubles as the data's name.
    auto data = std::make_unique<SkeletonData>(path, scale_);
    try {
        if (!Json::parseFromStream(builder, stream, &root, &parseErrors)) {
            // A syntax error is thrown as well, so it takes the same way out as a fault in the
            // content.
            throw FormatError(parseErrors);
        }
        DocumentReader(atlas_, scale_).read(root, *data);
    } catch (const std::exception& fault) {
        // jsoncpp's own type errors (Json::LogicError) land here too, so no document can crash us.
        error_ = path + ": " + fault.what();
        Log::error("skeleton " + error_);
        // The partly filled data is freed on this return, so no caller sees it.
        return nullptr;
    }
    return data;
}

} // namespace engine
