/*
 * Takes an exclusive lock on a file in the data directory and keeps its descriptor open until
 * destruction, since closing it gives up the lock.
 */
#include "game/app/DataDirectoryLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory) {
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    const std::filesystem::path file = directory / fileName;
    // Close-on-exec keeps a program started by the game from inheriting the descriptor and holding
    // the lock after the game ends.
    descriptor_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) {
        descriptor_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC); // a read-only directory still locks
    }
    if (descriptor_ < 0) {
        return; // nothing to lock on: the store says what it can and cannot do with the directory
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        // The error is saved before close can change it. The destructor does not run when a
        // constructor throws, so the descriptor is closed here.
        const int error = errno;
        ::close(descriptor_);
        descriptor_ = -1;
        throw std::runtime_error(
            error == EWOULDBLOCK
                ? "the game is already running on the data directory " + directory.string()
                : "cannot lock the data directory " + directory.string() + ": " + std::strerror(error));
    }
}

DataDirectoryLock::~DataDirectoryLock() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}
