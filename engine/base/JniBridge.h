#pragma once

#include "engine/base/JniArgument.h"
#include "engine/base/JniHost.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

// The bridge to the host's Java classes: static methods are looked up by class, name and JNI
// signature, and called with arguments checked against that signature. On the desktop the host's
// methods are C++ functions registered here by the desktop host (or by a test); while a Java VM is
// attached, it answers every lookup and call instead.
class JniBridge {
public:
    using StaticMethod = std::function<void(const std::vector<JniArgument>&)>;

    // A method found by `getStaticMethodInfo`, ready to call.
    struct MethodInfo {
        std::string className;
        std::string methodName;
        std::string signature;
    };

    static JniBridge& shared();

    void registerStaticMethod(const std::string& className, const std::string& methodName,
                              const std::string& signature, StaticMethod method);
    void unregisterClass(const std::string& className);

    // Sends lookups and calls to `host` from now on; nullptr goes back to the registered methods.
    void attachHost(std::shared_ptr<JniHost> host) { host_ = std::move(host); }

    // Nothing when the class or a method with that name and signature does not exist.
    std::optional<MethodInfo> getStaticMethodInfo(const std::string& className, const std::string& methodName,
                                                  const std::string& signature) const;
    // Calls a void static method; false (and nothing called) when the arguments do not match the
    // signature or the method has gone.
    bool callStaticVoidMethod(const MethodInfo& method, const std::vector<JniArgument>& arguments) const;

    // The parameter kinds of a JNI signature such as "(Ljava/lang/String;II)V": 's' for String,
    // 'i' for int, '?' for anything else; nothing when the signature is malformed.
    static std::optional<std::string> parameterKinds(const std::string& signature);

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, StaticMethod> methods_;
    std::shared_ptr<JniHost> host_;
};

} // namespace engine
