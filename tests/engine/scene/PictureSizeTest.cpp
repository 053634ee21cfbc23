/*
 * Checks that picture sizes come from the files below the asset root, that sprites use them for
 * their quads, and that measuring a picture for the first time asks the preloader to decode it.
 * The root, the size cache and the installed preloader are shared state, so both tests set the
 * root and clear the cache first.
 */
#include "engine/scene/PictureSize.h"

#include "engine/base/AssetFiles.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/PicturePreloader.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

TEST(PictureSizeTest, SpritesTakeThePngSizeAndMissingPicturesDrawNothing) {
    AssetFiles::setSharedRoot(OSTREVAN_TEST_FIXTURES);
    PictureSize::clearCache();
    EXPECT_EQ(PictureSize::of("pictures/red.png"), (Size{37, 21}));
    EXPECT_EQ(PictureSize::of("pictures/notpng.png"), (Size{0, 0}));
    // The two literals join into an absolute path to a picture that exists, so it is the location
    // that gets it refused.
    EXPECT_EQ(PictureSize::of(OSTREVAN_TEST_FIXTURES "/pictures/red.png"),
              (Size{0, 0})); // outside the asset root

    Sprite missing("pictures/absent.png");
    Sprite red("pictures/red.png");
    red.setPosition(100, 100);
    EXPECT_EQ(missing.contentSize(), (Size{0, 0}));
    DrawList list;
    missing.visit(list, {}, 1);
    EXPECT_TRUE(list.commands().empty());
    red.visit(list, {}, 1);
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, "pictures/red.png");
    // Vertex 2 is the corner opposite the sprite's position: 100 + 37 and 100 + 21.
    EXPECT_EQ(list.batches()[0].vertices[2].position, (Vec2{137, 121}));
}

namespace {

class RecordingPreloader : public PicturePreloader {
public:
    // Keeps the path and drops the callback, so nothing is decoded and nothing is answered.
    void loadAsync(const std::string& path, Loaded) override { requested.push_back(path); }
    std::vector<std::string> requested;
};

} // namespace

TEST(PictureSizeTest, MeasuringAPictureTheFirstTimeStartsDecodingIt) {
    AssetFiles::setSharedRoot(OSTREVAN_TEST_FIXTURES);
    PictureSize::clearCache();
    RecordingPreloader preloader;
    PicturePreloader::install(&preloader);
    Sprite red("pictures/red.png");
    Sprite again("pictures/red.png");
    Sprite missing("pictures/absent.png");
    EXPECT_EQ(PictureSize::of("pictures/notpng.png"), (Size{0, 0}));
    // The installed preloader is a local object, so it is taken out before it goes out of scope.
    PicturePreloader::install(nullptr);
    EXPECT_EQ(preloader.requested, (std::vector<std::string>{"pictures/red.png"}))
        << "once, and only pictures that exist";
}
