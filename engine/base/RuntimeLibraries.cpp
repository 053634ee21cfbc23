/*
 * Opens shared libraries in the given order and looks functions up in them, the first library that
 * has the name winning.
 */
#include "engine/base/RuntimeLibraries.h"

#include <dlfcn.h>

namespace engine {

RuntimeLibraries::RuntimeLibraries(const std::string& what, const std::vector<const char*>& names)
    : what_(what) {
    for (const char* name : names) {
        void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            error_ = "cannot load " + what_ + ": " + dlerror();
            return;
        }
        handles_.push_back(handle);
    }
}

void* RuntimeLibraries::find(const char* name) {
    // The first failure ends all further lookups, so the error keeps naming the original cause.
    if (!error_.empty()) {
        return nullptr;
    }
    for (void* handle : handles_) {
        if (void* found = dlsym(handle, name)) {
            return found;
        }
    }
    error_ = what_ + " have no " + name;
    return nullptr;
}

} // namespace engine
