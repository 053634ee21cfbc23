/*
 * Locks a data directory twice within one process and checks that the second attempt throws until
 * the first lock is gone.
 */
#include "game/app/DataDirectoryLock.h"

#include "engine/base/TemporarySettingsStore.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

TEST(DataDirectoryLock, ASecondGameOnTheSameDirectoryIsRefusedUntilTheFirstEnds) {
    engine::TemporarySettingsStore temp;
    const auto directory = temp.folder() / "data";
    // Held in an optional so that the lock can be released midway through the test.
    std::optional<DataDirectoryLock> first(directory);
    try {
        DataDirectoryLock second(directory);
        ADD_FAILURE() << "two games on one directory";
    } catch (const std::runtime_error& refused) {
        EXPECT_EQ(std::string(refused.what()),
                  "the game is already running on the data directory " + directory.string());
    }
    // The first lock is still held here, so locks are separate per directory.
    DataDirectoryLock elsewhere(temp.folder() / "other");
    first.reset();
    EXPECT_NO_THROW(DataDirectoryLock again(directory));
}
