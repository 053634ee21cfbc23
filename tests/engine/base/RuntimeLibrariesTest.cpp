/*
 * Looks functions up by name in system libraries and checks that the first failure is kept as the
 * error text and leaves later pointers untouched.
 */
#include "engine/base/RuntimeLibraries.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Cosine = double (*)(double);

TEST(RuntimeLibrariesTest, FindsFunctionsInAnyOfItsLibraries) {
    // cos is exported by libm, so the lookup has to go on past the first library.
    RuntimeLibraries libraries("the maths libraries", {"libc.so.6", "libm.so.6"});
    Cosine cosine = nullptr;
    libraries.need("cos", cosine);
    ASSERT_TRUE(libraries.error().empty()) << libraries.error();
    ASSERT_NE(cosine, nullptr);
    EXPECT_EQ(cosine(0), 1);
}

TEST(RuntimeLibrariesTest, SaysWhichLibraryOrFunctionIsMissingAndStopsThere) {
    RuntimeLibraries absent("the maths libraries", {"libm.so.6", "libostrevan-absent.so.1"});
    Cosine cosine = nullptr;
    absent.need("cos", cosine);
    EXPECT_EQ(cosine, nullptr);
    // rfind from position 0 can match only at the start, which makes this a prefix test: the text
    // after the library's name is left open.
    EXPECT_EQ(absent.error().rfind("cannot load the maths libraries: libostrevan-absent.so.1", 0), 0u)
        << absent.error();

    RuntimeLibraries incomplete("the maths libraries", {"libm.so.6"});
    Cosine missing = nullptr;
    incomplete.need("ostrevan_no_such_function", missing);
    incomplete.need("cos", cosine);
    EXPECT_EQ(incomplete.error(), "the maths libraries have no ostrevan_no_such_function");
    EXPECT_EQ(cosine, nullptr) << "nothing is looked up after the first failure";
}

} // namespace
} // namespace engine
