#include "BattleSceneTest.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Stage.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <cmath>

namespace {

using GameSceneTest = BattleSceneTest;

TEST_F(GameSceneTest, ABattleDrawsFiniteGeometryFrameAfterFrame) {
    start(description({1, 2, 3, 4}, {{1, 2, 3}, {4, 5}}));
    for (int second = 0; second < 8; ++second) {
        harness.stepSeconds(1);
        engine::DrawList list;
        engine::Stage::shared().collectDrawList(list);
        for (const engine::DrawBatch& batch : list.batches()) {
            for (const engine::DrawVertex& vertex : batch.vertices) {
                ASSERT_TRUE(std::abs(vertex.position.x) < 1e5f && std::abs(vertex.position.y) < 1e5f &&
                            vertex.uv.x >= 0 && vertex.uv.x <= 1 && vertex.uv.y >= 0 && vertex.uv.y <= 1)
                    << "second " << second << " texture '" << batch.texture << "'";
            }
            for (const int index : batch.indices) {
                ASSERT_LT(static_cast<std::size_t>(index), batch.vertices.size());
            }
        }
    }
    EXPECT_EQ(scene->heroSlots.size(), 4u);
    EXPECT_FALSE(scene->enemyNodes.empty());
}

} // namespace
