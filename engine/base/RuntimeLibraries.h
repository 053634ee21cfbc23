#pragma once

#include <string>
#include <vector>

namespace engine {

// Shared libraries opened while the program runs rather than linked, so that only a run that needs
// them pays for loading them (and for the libraries they pull in); they stay open until the program
// ends.
class RuntimeLibraries {
public:
    // Opens `names` in this order (a library may need those before it); `what` names them in the
    // error ("the video libraries").
    RuntimeLibraries(const std::string& what, const std::vector<const char*>& names);

    // Points `function` at the function `name` from whichever library has it. After a failure (a
    // library that did not open, or a name none of them has) it does nothing.
    template <class Function> void need(const char* name, Function& function) {
        if (void* found = find(name)) {
            function = reinterpret_cast<Function>(found);
        }
    }
    // Empty while every library opened and every function needed was found.
    const std::string& error() const { return error_; }

private:
    void* find(const char* name);

    std::string what_;
    std::vector<void*> handles_;
    std::string error_;
};

} // namespace engine
