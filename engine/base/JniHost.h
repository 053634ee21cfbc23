#pragma once

#include "engine/base/JniArgument.h"

#include <string>
#include <vector>

namespace engine {

// Where the host's Java classes really live: a running Java VM (`JavaVmHost`) on the phone and in
// the JNI contract test. The bridge checks arguments against the signature before it calls here.
class JniHost {
public:
    virtual ~JniHost() = default;

    virtual bool hasStaticMethod(const std::string& className, const std::string& methodName,
                                 const std::string& signature) = 0;
    // False when the method is missing or the call ended in a Java exception (which is cleared).
    virtual bool callStaticVoidMethod(const std::string& className, const std::string& methodName,
                                      const std::string& signature,
                                      const std::vector<JniArgument>& arguments) = 0;
};

} // namespace engine
