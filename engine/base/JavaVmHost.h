#pragma once

#include "engine/base/JniHost.h"

#include <jni.h>

namespace engine {

// The host's Java classes in a running Java VM, reached through JNI: what answers the bridge on the
// phone (attached from the library's JNI_OnLoad) and in the JNI contract test. Classes and methods are
// looked up on every call and their local references released at once, so nothing Java-side is kept.
class JavaVmHost : public JniHost {
public:
    explicit JavaVmHost(JavaVM& vm) : vm_(vm) {}

    bool hasStaticMethod(const std::string& className, const std::string& methodName,
                         const std::string& signature) override;
    bool callStaticVoidMethod(const std::string& className, const std::string& methodName,
                              const std::string& signature,
                              const std::vector<JniArgument>& arguments) override;

    // Java strings are UTF-16; `NewStringUTF` wants modified UTF-8, which differs from the game's UTF-8
    // for characters past U+FFFF, so texts are converted here. Malformed bytes become U+FFFD.
    static std::u16string utf16(const std::string& utf8);

private:
    // The calling thread's environment; nothing for a thread the VM does not know (the host's calls
    // come on the engine's main thread, which entered the library from Java).
    JNIEnv* environment() const;

    JavaVM& vm_;
};

} // namespace engine
