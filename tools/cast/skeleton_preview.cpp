// Pictures of the cast drawn with the engine's renderer, headless.
//
//   skeleton-preview PATH [--animation NAME] [--at FRACTION] --screenshot OUT.png
//   skeleton-preview --contact-sheet OUT.png
//
// PATH is a skeleton path such as "Interface/Enemies/enemy-3/skeleton". The contact sheet shows the
// heroes and enemies side by side at the scale the battle draws them, then every skeleton of the
// cast list in three of its animations.

#include "engine/base/AssetFiles.h"
#include "engine/base/Log.h"
#include "engine/scene/DrawList.h"
#include "tools/cast/SkeletonPreview.h"

#include <fstream>
#include <iostream>
#include <json/json.h>

namespace {

// The stream operator of jsoncpp throws when the text does not parse, so a caller that gets a
// value has a parsed one.
Json::Value readJson(const std::string& file) {
    std::ifstream in(file);
    Json::Value value;
    in >> value;
    return value;
}

// Queues one line of small dark text at a point in design coordinates. It goes into the same list
// as the figures, so it is moved along with them when the picture is cut into tiles.
void label(engine::DrawList& list, const std::string& text, float x, float y) {
    engine::DrawText line;
    line.text = text;
    line.font = "fonts/DejaVuSans.ttf";
    line.fontSize = 13;
    line.color = {40, 40, 52, 255};
    line.transform.tx = x;
    line.transform.ty = y;
    list.addText(line);
}

// Two rows at the scale the battle draws them: the heroes (0.23) and every enemy kind at its catalog
// scale, then the bosses and the projectiles and effects (at the scales the scenes give them).
float battleLineup(SkeletonPreview& preview, engine::DrawList& list, const engine::AssetFiles& assets,
                   float top) {
    float ground = top - 200, x = 20;
    // Puts one figure and its name at the running position, then moves x on by the figure's width.
    // Both x and ground are captured by reference, so moving to the second row below affects later
    // calls. A figure that cannot be added still gets its name and takes up its width.
    auto place = [&](const std::string& path, const std::string& pose, float scale, float width,
                     const std::string& name) {
        preview.add(list, path, pose, 0.3f, engine::Rect(x, ground, width, 200), scale);
        label(list, name, x + 4, ground - 20);
        x += width;
    };
    // Four heroes of width 95 starting at 20 put the first enemy at x = 400.
    for (int n = 1; n <= 4; ++n) {
        const std::string hero = "character-" + std::to_string(n);
        place("Interface/Characters/" + hero + "/skeleton", "", 0.23f, 95, hero);
    }
    const Json::Value catalog = readJson((assets.root() / "enemies.json").string());
    for (const Json::Value& enemy : catalog["enemies"]) {
        const std::string name = enemy["name"].asString();
        // An empty pose means the setup pose, for which the 0.3 passed by the helper has no
        // effect; only these two kinds are shown in an animation.
        const std::string pose = name == "enemy-9" ? "move" : name == "enemy-11" ? "flight" : "";
        // A record without a scale reads as 0, which makes the preview fit the figure into its
        // cell instead of standing it on the ground line.
        place("Interface/Enemies/" + name + "/skeleton", pose, enemy["scale"].asFloat(),
              name == "enemy-12" ? 190 : 115, name);
    }
    ground -= 470;
    x = 20;
    for (const Json::Value& boss : catalog["bosses"]) {
        const std::string name = boss["name"].asString();
        place("Interface/Enemies/" + name + "/skeleton", name == "boss-3" ? "idle" : "",
              boss["scale"].asFloat(), 420, name);
    }
    const struct {
        const char* path;
        const char* animation;
        float scale;
    } effects[] = {
        {"Interface/Shooting/Hit", "shot", 0.23f},         {"Interface/Shooting/Cloud", "shot", 0.23f},
        {"Interface/Weapons/Rocket", "idle", 0.9f},        {"Interface/Weapons/Boom", "bang-1", 0.9f},
        {"Interface/Weapons/Granate", "animation", 0.03f}, {"Interface/Weapons/Stone", "animation", 0.23f},
        {"Interface/Weapons/Waterball", "A2", 0.23f},      {"Interface/Weapons/Sword1", "sword", 0.23f},
        {"Interface/Weapons/WaterballSA", "buff", 0.23f}};
    // The effects carry on to the right of the bosses on the same ground line. The name shown is
    // the last part of the path, such as "Boom" for "Interface/Weapons/Boom".
    for (const auto& effect : effects) {
        const std::string path = effect.path;
        place(path + "/skeleton", effect.animation, effect.scale, 72, path.substr(path.rfind('/') + 1));
    }
    return ground - 140; // room for the explosion, which is centred on its origin
}

// The cells are collected before anything is drawn, because the picture's height depends on their
// number and design y is counted from the bottom. One preview serves the whole sheet, so a
// skeleton shown in several cells is read once.
int contactSheet(const engine::AssetFiles& assets, const std::string& out) {
    const int width = 1920, columns = 8;
    const float cellSize = width / static_cast<float>(columns);
    const Json::Value cast = readJson(OSTREVAN_CAST_LIST);
    std::vector<std::pair<std::string, std::string>> cells;
    for (const std::string& path : cast.getMemberNames()) {
        const Json::Value& names = cast[path];
        const Json::ArrayIndex count = names.size();
        // Picks the first, middle and last animation: of five, numbers 0, 2 and 4. Short lists
        // repeat an index, but the indices never fall, so comparing with the previous cell is
        // enough. One animation gives one cell, two give two.
        for (Json::ArrayIndex i : {0u, count / 2, count - 1}) {
            if (cells.empty() || cells.back() != std::make_pair(path, names[i].asString())) {
                cells.emplace_back(path, names[i].asString());
            }
        }
    }
    // Rounds up to whole rows: 17 cells give (17 + 7) / 8 = 3. The height is then 860 + 3 * 240 =
    // 1580; the lineup uses 810 of it, which leaves 50 free under the last row.
    const int rows = static_cast<int>((cells.size() + columns - 1) / columns);
    const int height = 860 + rows * static_cast<int>(cellSize);
    SkeletonPreview preview(assets);
    engine::DrawList list;
    float top = battleLineup(preview, list, assets, static_cast<float>(height));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const float x = static_cast<float>(i % columns) * cellSize;
        // The added 1 turns the row's top edge into its bottom edge, which is what a cell's origin
        // needs. Cell 9 is in column 1 of row 1, so x is 240 and y is 480 below `top`.
        const float y = top - static_cast<float>(i / columns + 1) * cellSize;
        const auto& [path, animation] = cells[i];
        // The scale is left at 0, so each figure is fitted. The cell is 18 lower than its row,
        // which keeps a strip above the figure for the label. Unlike in the lineup, a failure here
        // ends the run before a picture is written.
        if (!preview.add(list, path + "/skeleton", animation, 0.45f,
                         engine::Rect(x, y, cellSize, cellSize - 18))) {
            std::cerr << "skeleton-preview: cannot draw " << path << " " << animation << '\n';
            return 1;
        }
        label(list, path.substr(path.find('/') + 1) + "  " + animation, x + 4, y + cellSize - 18);
    }
    return preview.save(list, width, height, out) ? 0 : 1;
}

int onePicture(const engine::AssetFiles& assets, std::string path, const std::string& animation, float at,
               const std::string& out) {
    // The ending has 9 characters. The length is tested first because size() - 9 would wrap around
    // for a shorter path. Both "Interface/Enemies/enemy-3" and the same path with "/skeleton" lead
    // to the same files.
    if (path.size() < 9 || path.compare(path.size() - 9, 9, "/skeleton") != 0) {
        path += "/skeleton";
    }
    SkeletonPreview preview(assets);
    engine::DrawList list;
    if (!preview.add(list, path, animation, at, engine::Rect(0, 0, 640, 640))) {
        std::cerr << "skeleton-preview: cannot draw " << path << " " << animation << '\n';
        return 1;
    }
    return preview.save(list, 640, 640, out) ? 0 : 1;
}

} // namespace

// Exit codes are 0 for a written picture, 1 when drawing or saving fails and 2 for wrong usage.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string path, animation, screenshot, sheet;
    float at = 0.5f;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An option that comes last has no value, matches none of the option branches and ends in
        // the usage text.
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--animation" && hasValue) {
            animation = args[++i];
        } else if (args[i] == "--at" && hasValue) {
            at = std::stof(args[++i]);
        } else if (args[i] == "--screenshot" && hasValue) {
            screenshot = args[++i];
        } else if (args[i] == "--contact-sheet" && hasValue) {
            sheet = args[++i];
        } else if (path.empty() && args[i].rfind("--", 0) != 0) {
            path = args[i];
        } else {
            std::cerr
                << "usage: skeleton-preview PATH [--animation NAME] [--at FRACTION] --screenshot OUT.png\n"
                   "       skeleton-preview --contact-sheet OUT.png\n";
            return 2;
        }
    }
    const engine::AssetFiles assets(OSTREVAN_ASSET_DIR);
    // The sheet wins when both forms are given; the path and the other options are then ignored.
    if (!sheet.empty()) {
        return contactSheet(assets, sheet);
    }
    if (path.empty() || screenshot.empty()) {
        std::cerr << "skeleton-preview: give a skeleton path and --screenshot OUT.png\n";
        return 2;
    }
    return onePicture(assets, path, animation, at, screenshot);
}
