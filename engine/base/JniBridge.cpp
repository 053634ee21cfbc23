/*
 * Routes static host calls either to an attached host or to a table of registered C++ functions. A
 * caller first obtains a MethodInfo, then passes it back with arguments, which are checked against
 * the signature before either route is taken. The table is kept while a host is attached but not
 * consulted, so detaching brings the registered methods back.
 */
#include "engine/base/JniBridge.h"

#include "engine/base/Log.h"

namespace engine {

JniBridge& JniBridge::shared() {
    static JniBridge instance;
    return instance;
}

void JniBridge::registerStaticMethod(const std::string& className, const std::string& methodName,
                                     const std::string& signature, StaticMethod method) {
    // Registering the same class, name and signature again replaces the earlier function.
    // Overloads differ by signature and coexist.
    methods_[{className, methodName, signature}] = std::move(method);
}

void JniBridge::unregisterClass(const std::string& className) {
    for (auto it = methods_.begin(); it != methods_.end();) {
        // Erasing invalidates the iterator, so the loop continues from the one erase returns.
        it = std::get<0>(it->first) == className ? methods_.erase(it) : std::next(it);
    }
}

std::optional<JniBridge::MethodInfo> JniBridge::getStaticMethodInfo(const std::string& className,
                                                                    const std::string& methodName,
                                                                    const std::string& signature) const {
    const bool found = host_ ? host_->hasStaticMethod(className, methodName, signature)
                             : methods_.count({className, methodName, signature}) > 0;
    if (!found) {
        return std::nullopt;
    }
    return MethodInfo{className, methodName, signature};
}

bool JniBridge::callStaticVoidMethod(const MethodInfo& method,
                                     const std::vector<JniArgument>& arguments) const {
    const auto kinds = parameterKinds(method.signature);
    // The last character is read only once parsing has succeeded, which guarantees a signature of
    // at least three characters.
    if (!kinds || kinds->size() != arguments.size() || method.signature.back() != 'V') {
        return false;
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const bool isText = std::holds_alternative<std::string>(arguments[i]);
        // A parameter of kind '?' matches neither letter, so a method that takes one can be found
        // but not called from here.
        if ((*kinds)[i] != (isText ? 's' : 'i')) {
            Log::error("host call " + method.methodName + method.signature + ": argument " +
                       std::to_string(i + 1) + " has the wrong type");
            return false;
        }
    }
    if (host_) {
        return host_->callStaticVoidMethod(method.className, method.methodName, method.signature, arguments);
    }
    // MethodInfo holds only names, so the function is looked up again; it may have been
    // unregistered since.
    auto found = methods_.find({method.className, method.methodName, method.signature});
    if (found == methods_.end()) {
        return false;
    }
    found->second(arguments);
    return true;
}

// Walks the text between the parentheses one parameter at a time. For "(Ljava/lang/String;[I)V"
// the class name gives 's' and the int array gives '?', so the result is "s?". "()V" gives an
// empty string, which differs from nothing: it is valid and has no parameters.
std::optional<std::string> JniBridge::parameterKinds(const std::string& signature) {
    if (signature.size() < 3 || signature.front() != '(') {
        return std::nullopt;
    }
    const auto close = signature.find(')');
    // Something must follow the closing parenthesis, since a return type is required.
    if (close == std::string::npos || close + 1 >= signature.size()) {
        return std::nullopt;
    }
    std::string kinds;
    std::size_t i = 1;
    while (i < close) {
        bool array = false;
        // Any number of brackets marks one array parameter, whose element type is still consumed
        // below.
        while (i < close && signature[i] == '[') {
            array = true;
            ++i;
        }
        if (i < close && signature[i] == 'L') {
            const auto end = signature.find(';', i);
            // A class name must end with its semicolon before the parenthesis; one found later
            // belongs to the return type.
            if (end == std::string::npos || end > close) {
                return std::nullopt;
            }
            const bool isString = signature.compare(i, end - i + 1, "Ljava/lang/String;") == 0;
            kinds += !array && isString ? 's' : '?';
            i = end + 1;
        } else if (i < close && std::string("ZBCSIJFD").find(signature[i]) != std::string::npos) {
            kinds += !array && signature[i] == 'I' ? 'i' : '?';
            ++i;
        } else {
            // Reached by an unknown letter, or by brackets with no element type after them, as in
            // "([)V".
            return std::nullopt;
        }
    }
    return kinds;
}

} // namespace engine
