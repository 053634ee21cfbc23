/*
 * Carries host calls into a Java VM through JNI. Each query or call first fetches the current
 * thread's environment, then looks up the class and method through a scoped holder. A call also
 * converts its arguments to Java values, invokes the method, and clears exceptions and local
 * references before returning. Failures along the way become a false result, not a C++ exception.
 */
#include "engine/base/JavaVmHost.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

// A looked-up class and static method whose local class reference goes when this does.
class StaticMethodRef {
public:
    StaticMethodRef(JNIEnv& env, const std::string& className, const std::string& methodName,
                    const std::string& signature)
        : env_(env), class_(env.FindClass(className.c_str())) {
        // The method is looked up only in a class that was found; otherwise it stays null, which
        // is how callers recognise either failure.
        if (class_) {
            method_ = env.GetStaticMethodID(class_, methodName.c_str(), signature.c_str());
        }
        // A missing class or method leaves NoClassDefFoundError or NoSuchMethodError pending.
        env.ExceptionClear();
    }
    ~StaticMethodRef() {
        if (class_) {
            env_.DeleteLocalRef(class_);
        }
    }
    // A copy would release the same local reference twice.
    StaticMethodRef(const StaticMethodRef&) = delete;
    StaticMethodRef& operator=(const StaticMethodRef&) = delete;

    jclass javaClass() const { return class_; }
    jmethodID method() const { return method_; }

private:
    JNIEnv& env_;
    jclass class_;
    jmethodID method_ = nullptr;
};

// The number of continuation bytes after a lead byte, or -1 for a byte that cannot lead.
int continuationCount(unsigned char lead) {
    if (lead < 0x80) {
        return 0;
    }
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin overlong forms, and
    // bytes above 0xF4 would pass U+10FFFF, so they all end at -1.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 1;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 2;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 3;
    }
    return -1;
}

} // namespace

std::u16string JavaVmHost::utf16(const std::string& utf8) {
    constexpr char32_t replacement = 0xFFFD;
    // Indexed by the number of continuation bytes: a smaller value in a form of that length is
    // overlong.
    static constexpr char32_t smallestOfLength[] = {0, 0x80, 0x800, 0x10000};
    std::u16string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i++]);
        const int count = continuationCount(lead);
        // The mask keeps the lead byte's payload bits: 0x1F for one continuation byte, 0x0F for
        // two, 0x07 for three.
        char32_t code = count <= 0 ? lead : lead & (0x3F >> count);
        bool valid = count >= 0;
        for (int k = 0; valid && k < count; ++k) {
            // The end of the text reads as 0, which is no continuation byte, so a cut-off
            // character becomes a replacement. In E2 82 41 the first two bytes give one U+FFFD and
            // the 41 is still read as "A".
            const auto next = i < utf8.size() ? static_cast<unsigned char>(utf8[i]) : 0;
            // A byte that does not continue the character may start the next one.
            valid = (next & 0xC0) == 0x80;
            if (valid) {
                code = (code << 6) | (next & 0x3F);
                ++i;
            }
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        if (!valid || code < smallestOfLength[count] || (code >= 0xD800 && code <= 0xDFFF) ||
            code > 0x10FFFF) {
            code = replacement;
        }
        // Values past U+FFFF need a surrogate pair. U+1F600 leaves 0xF600, whose upper bits 0x3D
        // give 0xD83D and lower bits 0x200 give 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

JNIEnv* JavaVmHost::environment() const {
    void* env = nullptr;
    // This fails on a thread not attached to the VM, and the thread is not attached here.
    if (vm_.GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) {
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

bool JavaVmHost::hasStaticMethod(const std::string& className, const std::string& methodName,
                                 const std::string& signature) {
    JNIEnv* env = environment();
    // The temporary lives until the end of the full expression, so the method is read before its
    // class reference is released.
    return env && StaticMethodRef(*env, className, methodName, signature).method();
}

bool JavaVmHost::callStaticVoidMethod(const std::string& className, const std::string& methodName,
                                      const std::string& signature,
                                      const std::vector<JniArgument>& arguments) {
    JNIEnv* env = environment();
    if (!env) {
        return false;
    }
    const StaticMethodRef ref(*env, className, methodName, signature);
    if (!ref.method()) {
        return false;
    }
    // One slot per argument, in order, as the array form of the JNI call expects.
    std::vector<jvalue> values(arguments.size());
    std::vector<jstring> strings;
    bool made = true;
    for (std::size_t i = 0; i < arguments.size() && made; ++i) {
        if (const auto* text = std::get_if<std::string>(&arguments[i])) {
            const std::u16string chars = utf16(*text);
            values[i].l = env->NewString(reinterpret_cast<const jchar*>(chars.data()),
                                         static_cast<jsize>(chars.size()));
            // NewString returns null when it fails and leaves an exception pending, so the loop
            // stops and the Java method is not called with partial arguments.
            made = values[i].l != nullptr;
            strings.push_back(static_cast<jstring>(values[i].l));
        } else {
            values[i].i = std::get<std::int32_t>(arguments[i]);
        }
    }
    if (made) {
        env->CallStaticVoidMethodA(ref.javaClass(), ref.method(), values.data());
    }
    // Read before the clearing below, which would erase the answer. It covers both a failed string
    // creation and an exception thrown by the method.
    const bool threw = env->ExceptionCheck();
    // A pending exception would make the next JNI call undefined; the game goes on without the call.
    env->ExceptionClear();
    // The strings are released here and not left to pile up until control returns to Java.
    for (jstring s : strings) {
        if (s) {
            env->DeleteLocalRef(s);
        }
    }
    if (threw) {
        Log::error("host call " + methodName + signature + " ended in a Java exception");
    }
    return made && !threw;
}

} // namespace engine
