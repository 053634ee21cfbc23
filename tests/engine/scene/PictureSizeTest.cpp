#include "engine/scene/PictureSize.h"

#include "engine/base/AssetFiles.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(PictureSizeTest, SpritesTakeThePngSizeAndMissingPicturesDrawNothing) {
    AssetFiles::setSharedRoot(OSTREVAN_TEST_FIXTURES);
    PictureSize::clearCache();
    EXPECT_EQ(PictureSize::of("pictures/red.png"), (Size{37, 21}));
    EXPECT_EQ(PictureSize::of("pictures/notpng.png"), (Size{0, 0}));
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
    EXPECT_EQ(list.batches()[0].vertices[2].position, (Vec2{137, 121}));
}
