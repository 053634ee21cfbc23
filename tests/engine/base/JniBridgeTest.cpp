/*
 * Checks how engine code calls static methods named by class, method and JNI signature. A
 * signature is reduced to one letter per parameter, a lookup yields a method handle, and a call
 * through the handle compares the arguments with those letters before anything runs. Calls end
 * either in functions registered on the bridge or, while a host is attached, in that host alone.
 */
#include "engine/base/JniBridge.h"

#include <gtest/gtest.h>

using engine::JniBridge;

TEST(JniBridge, ParsesTheParameterKindsOfSignatures) {
    // A String becomes s and an int becomes i, so one string and two ints give "sii".
    EXPECT_EQ(JniBridge::parameterKinds("(Ljava/lang/String;II)V"), std::string("sii"));
    EXPECT_EQ(JniBridge::parameterKinds("(I)V"), std::string("i"));
    EXPECT_EQ(JniBridge::parameterKinds("()V"), std::string(""));
    // Well-formed parameters of other types still count, as one question mark each: an int array,
    // an Object, a String array and a long make four.
    EXPECT_EQ(JniBridge::parameterKinds("([ILjava/lang/Object;[Ljava/lang/String;J)V"), std::string("????"));
    // In order: nothing at all, no opening bracket, a class name without its semicolon, an unknown
    // type letter, and no return type.
    for (const char* bad : {"", "I)V", "(Ljava/lang/String)V", "(Q)V", "(I)"}) {
        EXPECT_FALSE(JniBridge::parameterKinds(bad)) << bad;
    }
}

TEST(JniBridge, FindsMethodsByClassNameAndSignatureAndChecksArguments) {
    JniBridge bridge;
    std::vector<engine::JniArgument> received;
    bridge.registerStaticMethod("host/App", "show", "(Ljava/lang/String;I)V",
                                [&](const std::vector<engine::JniArgument>& args) { received = args; });
    EXPECT_FALSE(bridge.getStaticMethodInfo("host/App", "show", "(I)V"));
    EXPECT_FALSE(bridge.getStaticMethodInfo("host/Other", "show", "(Ljava/lang/String;I)V"));
    const auto method = bridge.getStaticMethodInfo("host/App", "show", "(Ljava/lang/String;I)V");
    ASSERT_TRUE(method);

    // The first call has the right count but an int where the string belongs; the second has one
    // argument too few. Neither may reach the function.
    EXPECT_FALSE(bridge.callStaticVoidMethod(*method, {1, 2}));
    EXPECT_FALSE(bridge.callStaticVoidMethod(*method, {std::string("x")}));
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(bridge.callStaticVoidMethod(*method, {std::string("Энергия"), 5}));
    EXPECT_EQ(received, (std::vector<engine::JniArgument>{std::string("Энергия"), 5}));

    bridge.unregisterClass("host/App");
    // The handle is still held here, but a handle does not keep its method alive once the class is
    // unregistered.
    EXPECT_FALSE(bridge.callStaticVoidMethod(*method, {std::string("x"), 1}));
}

TEST(JniBridge, AnAttachedHostAnswersInsteadOfTheRegisteredMethodsAndGetsOnlyCheckedArguments) {
    struct RecordingHost : engine::JniHost {
        bool hasStaticMethod(const std::string& c, const std::string& m, const std::string& s) override {
            return c + "." + m + s == "host/Java.show(Ljava/lang/String;I)V";
        }
        bool callStaticVoidMethod(const std::string&, const std::string& m, const std::string&,
                                  const std::vector<engine::JniArgument>& args) override {
            calls.push_back({m, args});
            return true;
        }
        std::vector<std::pair<std::string, std::vector<engine::JniArgument>>> calls;
    };
    JniBridge bridge;
    int desktopCalls = 0;
    bridge.registerStaticMethod("host/App", "show", "(Ljava/lang/String;I)V",
                                [&](const std::vector<engine::JniArgument>&) { ++desktopCalls; });
    auto host = std::make_shared<RecordingHost>();
    bridge.attachHost(host);

    // The method is still registered on the bridge, yet the lookup asks only the host, which knows
    // nothing but host/Java.
    EXPECT_FALSE(bridge.getStaticMethodInfo("host/App", "show", "(Ljava/lang/String;I)V"));
    const auto method = bridge.getStaticMethodInfo("host/Java", "show", "(Ljava/lang/String;I)V");
    ASSERT_TRUE(method);
    EXPECT_FALSE(bridge.callStaticVoidMethod(*method, {1, 2}));
    EXPECT_TRUE(bridge.callStaticVoidMethod(*method, {std::string("Энергия"), 5}));
    // The refused call with two ints left no record, so the bridge checks arguments before the
    // host sees them.
    ASSERT_EQ(host->calls.size(), 1u);
    EXPECT_EQ(host->calls[0].second, (std::vector<engine::JniArgument>{std::string("Энергия"), 5}));

    bridge.attachHost(nullptr);
    const auto desktop = bridge.getStaticMethodInfo("host/App", "show", "(Ljava/lang/String;I)V");
    ASSERT_TRUE(desktop);
    EXPECT_TRUE(bridge.callStaticVoidMethod(*desktop, {std::string("x"), 1}));
    EXPECT_EQ(desktopCalls, 1);
}
