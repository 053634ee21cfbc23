// 5,000 textured 40 × 40 sprites a frame on the offscreen (software) target: the scene graph and
// renderer against the same quads sent straight to SDL_RenderGeometry. The software rasteriser dominates
// both at the design size, so the ratio, not the absolute time, is the figure to watch; on a target a
// tenth of that size the rasteriser has little to do and the ratio shows what our path adds.
#include "engine/base/AssetFiles.h"
#include "engine/render/MediaLibraries.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/PictureSize.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"

#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int spriteCount = 5000;
constexpr float spriteSize = 40;

// An asset root holding the one picture every sprite uses.
std::filesystem::path benchAssets() {
    const auto folder = std::filesystem::temp_directory_path() / "ostrevan-render-bench";
    std::filesystem::create_directories(folder);
    engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 200, 120, 40, 255));
    IMG_SavePNG(surface.get(), (folder / "sprite.png").c_str());
    return folder;
}

struct BenchScene {
    explicit BenchScene(int width)
        : assets(benchAssets()), target(width, width * 1080 / 1920), renderer(target.renderer(), assets) {}

    // Where sprite i goes: a grid that covers the design area, the same for both paths.
    static engine::Vec2 place(int i) {
        return {static_cast<float>(i % 48) * 40, static_cast<float>(i / 48 % 27) * 40};
    }

    engine::AssetFiles assets;
    engine::OffscreenTarget target;
    engine::Renderer renderer;
};

// One scene per target width (the benchmark's argument), made on first use.
BenchScene& scene(int width) {
    static engine::MediaLibraries libraries(true);
    static std::map<int, std::unique_ptr<BenchScene>> scenes;
    auto& made = scenes[width];
    if (!made) {
        made = std::make_unique<BenchScene>(width);
    }
    return *made;
}

// The game's path: sprite nodes in a running scene, a frame of the stage, the draw walk, the renderer.
void BM_SceneGraphSprites(benchmark::State& state) {
    BenchScene& s = scene(static_cast<int>(state.range(0)));
    engine::AssetFiles::setSharedRoot(s.assets.root());
    engine::PictureSize::clearCache();
    engine::Stage stage;
    stage.setFrameSize(static_cast<float>(s.target.width()), static_cast<float>(s.target.height()));
    auto root = std::make_unique<engine::Scene>();
    for (int i = 0; i < spriteCount; ++i) {
        auto sprite = std::make_unique<engine::Sprite>("sprite.png");
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(BenchScene::place(i));
        root->addChild(std::move(sprite));
    }
    stage.runWithScene(std::move(root));
    engine::DrawList list;
    for (auto _ : state) {
        stage.runFrame(1.0f / 60.0f);
        list.clear();
        stage.collectDrawList(list);
        s.renderer.clear({0, 0, 0, 255});
        s.renderer.draw(list);
        s.renderer.present();
    }
    std::size_t indices = 0;
    for (const engine::DrawBatch& batch : list.batches()) {
        indices += batch.indices.size();
    }
    state.counters["quads"] = static_cast<double>(indices / 6); // proves the sprites were all drawn
    stage.end();
}
BENCHMARK(BM_SceneGraphSprites)->Arg(1920)->Arg(192)->Unit(benchmark::kMillisecond);

void BM_RawRenderGeometry(benchmark::State& state) {
    BenchScene& s = scene(static_cast<int>(state.range(0)));
    SDL_Renderer& sdl = s.target.renderer();
    const float scale = static_cast<float>(s.target.width()) / 1920;
    SDL_Texture* texture = s.renderer.textures().get("sprite.png");
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (auto _ : state) {
        vertices.clear();
        indices.clear();
        for (int i = 0; i < spriteCount; ++i) {
            // Design points (y up) to pixels (y down), as the renderer maps them.
            const engine::Vec2 p = BenchScene::place(i) * scale;
            const float size = spriteSize * scale, bottom = 1080 * scale - p.y, top = bottom - size;
            const SDL_Color white{255, 255, 255, 255};
            const int first = static_cast<int>(vertices.size());
            vertices.push_back({{p.x, bottom}, white, {0, 1}});
            vertices.push_back({{p.x + size, bottom}, white, {1, 1}});
            vertices.push_back({{p.x + size, top}, white, {1, 0}});
            vertices.push_back({{p.x, top}, white, {0, 0}});
            for (int corner : {0, 1, 2, 0, 2, 3}) {
                indices.push_back(first + corner);
            }
        }
        SDL_SetRenderDrawColor(&sdl, 0, 0, 0, 255);
        SDL_RenderClear(&sdl);
        SDL_RenderGeometry(&sdl, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        SDL_RenderPresent(&sdl);
    }
}
BENCHMARK(BM_RawRenderGeometry)->Arg(1920)->Arg(192)->Unit(benchmark::kMillisecond);

} // namespace
