// The shop's two heavier moments: listing a category (every row and panel loaded from its layout)
// and redrawing one panel in place after a purchase.
#include "engine/base/AssetFiles.h"
#include "engine/base/TemporarySettingsStore.h"
#include "engine/scene/Stage.h"
#include "game/app/GameCore.h"
#include "game/core/Localization.h"
#include "game/data/Store.h"
#include "game/screens/ShopScene.h"

#include <benchmark/benchmark.h>

namespace {

struct Shop {
    Shop() {
        engine::AssetFiles::setSharedRoot(OSTREVAN_ASSET_DIR);
        Localization::setLoadFileFunction(
            [](const std::string& path) { return engine::AssetFiles::shared().readText(path); });
        GameCore::getInstance()->layoutScale = 1;
        auto made = std::make_unique<ShopScene>(false);
        scene = made.get();
        engine::Stage::shared().runWithScene(std::move(made));
    }
    ~Shop() { engine::Stage::shared().end(); }

    // The category with the most parameter panels.
    static std::string biggestCategory() {
        std::string biggest;
        std::size_t most = 0;
        for (const auto& [category, items] : GameCore::getInstance()->store->categories) {
            std::size_t panels = 0;
            for (const shopItemStruct& item : items) {
                panels += item.params.size();
            }
            if (panels > most) {
                most = panels;
                biggest = category;
            }
        }
        return biggest;
    }

    engine::TemporarySettingsStore settings;
    ShopScene* scene = nullptr;
};

void BM_ListBiggestCategory(benchmark::State& state) {
    Shop shop;
    const std::string category = Shop::biggestCategory();
    state.SetLabel(category);
    for (auto _ : state) {
        shop.scene->initCategory(category);
        // Frees the rows the listing replaced, as the frame after it does.
        engine::Stage::shared().runFrame(0);
    }
}
BENCHMARK(BM_ListBiggestCategory)->Unit(benchmark::kMicrosecond);

void BM_RefreshOneRowInPlace(benchmark::State& state) {
    Shop shop;
    shop.scene->initCategory(Shop::biggestCategory());
    for (auto _ : state) {
        shop.scene->refreshItem(0, 0);
    }
}
BENCHMARK(BM_RefreshOneRowInPlace)->Unit(benchmark::kMicrosecond);

} // namespace
