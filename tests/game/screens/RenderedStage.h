#pragma once

#include "engine/base/AssetFiles.h"
#include "engine/render/FontTextMetrics.h"
#include "engine/render/MediaLibraries.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// The running stage drawn by the game's renderer on the software target at the design size, so that
// a design point is a pixel (y counted up from the bottom, as the scenes count it), with the fonts'
// own metrics for every text made after it. Pictures go to OSTREVAN_ACCESS_SHOTS (a temporary folder
// otherwise).
class RenderedStage {
public:
    static constexpr int width = 1920;
    static constexpr int height = 1080;

    RenderedStage() {
        engine::Stage::shared().setFrameSize(width, height);
        renderer.setResolution(engine::Stage::shared().resolution());
        engine::TextMetrics::install(std::make_shared<engine::FontTextMetrics>(engine::AssetFiles::shared()));
    }
    ~RenderedStage() { engine::TextMetrics::install(nullptr); }

    void draw() {
        engine::DrawList list;
        engine::Stage::shared().collectDrawList(list);
        renderer.clear({0, 0, 0, 255});
        renderer.draw(list);
    }
    engine::Color4B pixel(engine::Vec2 point) const {
        return target.pixel(static_cast<int>(point.x), height - 1 - static_cast<int>(point.y));
    }
    // How far apart two colours read, from 1 (the same) to 21 (black on white).
    static double contrast(engine::Color3B a, engine::Color3B b) {
        auto luminance = [](engine::Color3B c) {
            auto linear = [](int v) {
                const double s = v / 255.0;
                return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
        };
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }
    // Draws and writes the frame as `name`.png; answers whether it was written.
    bool shoot(const std::string& name) {
        draw();
        const char* folder = std::getenv("OSTREVAN_ACCESS_SHOTS");
        const std::filesystem::path path =
            folder && *folder ? std::filesystem::path(folder)
                              : std::filesystem::temp_directory_path() / "ostrevan-access-shots";
        std::filesystem::create_directories(path);
        return engine::saveScreenshot(target.renderer(), path / (name + ".png"));
    }
    // The box of the pixels inside `area` that differ between a drawing after show(true) and one
    // after show(false): what the shown thing draws there. Empty when nothing differs.
    engine::Rect inkOf(const engine::Rect& area, const std::function<void(bool shown)>& show) {
        show(true);
        draw();
        std::vector<engine::Color4B> shown;
        forEachPixel(area, [&](engine::Vec2 p) { shown.push_back(pixel(p)); });
        show(false);
        draw();
        show(true);
        float minX = width, minY = height, maxX = -1, maxY = -1;
        std::size_t i = 0;
        forEachPixel(area, [&](engine::Vec2 p) {
            const engine::Color4B a = shown[i++], b = pixel(p);
            if (a.r != b.r || a.g != b.g || a.b != b.b) {
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
            }
        });
        return maxX < 0 ? engine::Rect() : engine::Rect(minX, minY, maxX - minX + 1, maxY - minY + 1);
    }

    engine::MediaLibraries libraries{false};
    engine::OffscreenTarget target{width, height};
    engine::Renderer renderer{target.renderer(), engine::AssetFiles::shared()};

private:
    static void forEachPixel(const engine::Rect& area, const std::function<void(engine::Vec2)>& visit) {
        const int x0 = std::max(0, static_cast<int>(area.minX())),
                  x1 = std::min(width, static_cast<int>(area.maxX()));
        const int y0 = std::max(0, static_cast<int>(area.minY())),
                  y1 = std::min(height, static_cast<int>(area.maxY()));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                visit({static_cast<float>(x), static_cast<float>(y)});
            }
        }
    }
};
