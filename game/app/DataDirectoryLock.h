#pragma once

#include <filesystem>

// One game per data directory: two games on one directory would each keep their own balances and
// write over each other's. Holds an advisory lock on a file in the directory for its lifetime; the
// system drops it when the process ends, however it ends.
class DataDirectoryLock {
public:
    static inline const char* const fileName = "ostrevan.lock";

    // Creates the directory when needed. Throws std::runtime_error when another game holds it.
    explicit DataDirectoryLock(const std::filesystem::path& directory);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

private:
    int descriptor_ = -1;
};
