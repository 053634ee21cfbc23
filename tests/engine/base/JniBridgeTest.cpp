#include "engine/base/JniBridge.h"

#include <gtest/gtest.h>

using engine::JniBridge;

TEST(JniBridge, ParsesTheParameterKindsOfSignatures) {
    EXPECT_EQ(JniBridge::parameterKinds("(Ljava/lang/String;II)V"), std::string("sii"));
    EXPECT_EQ(JniBridge::parameterKinds("(I)V"), std::string("i"));
    EXPECT_EQ(JniBridge::parameterKinds("()V"), std::string(""));
    EXPECT_EQ(JniBridge::parameterKinds("([ILjava/lang/Object;[Ljava/lang/String;J)V"), std::string("????"));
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

    EXPECT_FALSE(bridge.callStaticVoidMethod(*method, {1, 2}));
    EXPECT_FALSE(bridge.callStaticVoidMethod(*method, {std::string("x")}));
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(bridge.callStaticVoidMethod(*method, {std::string("Энергия"), 5}));
    EXPECT_EQ(received, (std::vector<engine::JniArgument>{std::string("Энергия"), 5}));

    bridge.unregisterClass("host/App");
    EXPECT_FALSE(bridge.callStaticVoidMethod(*method, {std::string("x"), 1}));
}
