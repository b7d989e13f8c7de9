/*
 * Runs SharedLibrary through three cases: everything found, a function missing and the library
 * missing. The first two need libcurl.so.4 on the machine.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/shared_library.h"

namespace bs {
namespace {

using VersionFn = const char* (*)();

TEST(SharedLibrary, AMissingLibraryOrFunctionIsAnErrorNotACrash)
{
    struct Case {
        const char* soname;
        const char* function;
        const char* error;  // part of the error, or nullptr when all is found
    } cases[] = {
        {"libcurl.so.4", "curl_version", nullptr},
        {"libcurl.so.4", "curl_no_such_function", "libcurl.so.4 has no curl_no_such_function"},
        {"libno-such-library.so.7", "curl_version", "cannot load libno-such-library.so.7"},
    };
    for (const Case& c : cases) {
        SharedLibrary lib(c.soname);
        // Starts null, so a failed bind shows as a pointer that is still null.
        VersionFn fn = nullptr;
        // Called even when the library did not load; the load error must still be there
        // afterwards.
        lib.bind(fn, c.function);
        if (!c.error) {
            EXPECT_TRUE(lib.error().empty()) << lib.error();
            // Has to stop the test here, as the next check calls through the pointer.
            ASSERT_NE(fn, nullptr);
            EXPECT_EQ(std::string(fn()).rfind("libcurl/", 0), 0u) << fn();
        } else {
            EXPECT_EQ(fn, nullptr) << c.soname << " " << c.function;
            EXPECT_NE(lib.error().find(c.error), std::string::npos) << lib.error();
        }
    }
}

}  // namespace
}  // namespace bs
