/*
 * Checks which addresses are passed to the desktop opener and what Open returns. A recording
 * opener replaces the real one, so no browser starts, and the accepted addresses are compared with
 * both its list and the opener's own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/UrlOpener.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::UrlOpener;

using UrlOpenerTest = Testing::WorldFixture;

// Only web addresses reach the desktop: the text comes from settings and store data, and the
// desktop would start whatever program another scheme maps to.
TEST_F(UrlOpenerTest, Open_HandsOnlyWebAddressesToTheDesktop) {
    std::vector<std::string> desktop;
    UrlOpener::SetDesktopOpener([&](const std::string& url) {
        desktop.push_back(url);
        return true;
    });
    struct Case {
        std::string url;
        bool opened;
    };
    // The scheme is matched without regard to case. An address without a host is refused, and so
    // is one with a space or line break.
    const Case cases[] = {
        {"https://ostrel.example/terms-of-use", true},
        {"HTTP://ostrel.example/a?id=io.ostrel", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://ostrel.example/a b", false},
        {"https://ostrel.example/a\n--help", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(UrlOpener::Open(c.url), c.opened) << c.url;
    const std::vector<std::string> web{"https://ostrel.example/terms-of-use",
                                       "HTTP://ostrel.example/a?id=io.ostrel"};
    EXPECT_EQ(desktop, web);
    EXPECT_EQ(UrlOpener::Opened(), web);

    // The address is acceptable here, so the false result comes from the desktop's own failure.
    UrlOpener::SetDesktopOpener([](const std::string&) { return false; });
    EXPECT_FALSE(UrlOpener::Open("https://ostrel.example/down"));
    UrlOpener::SetDesktopOpener(nullptr);
}

}  // namespace
