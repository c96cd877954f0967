/*
 * Checks the ping, letterbox and link opening services, including input that they must turn down.
 */
#include <thread>

#include "engine/system/ping.h"
#include "engine/system/screen.h"
#include "engine/system/url_opener.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

using SystemTest = EngineTest;

// Polls until there is a result. A failed ping ends the wait too, as it gives a negative number.
float RoundTrip(const std::string& address) {
    const auto ping = Service<Pinger>().Start(address);
    while (!ping->Milliseconds()) std::this_thread::yield();
    return *ping->Milliseconds();
}

TEST_F(SystemTest, PingReachesLoopbackAndFailsOnWhatIsNoAddress) {
    EXPECT_GE(RoundTrip("127.0.0.1"), 0);
    EXPECT_LT(RoundTrip("localhost; reboot"), 0);
}

TEST_F(SystemTest, LetterboxCentresTheLogicalScreen) {
    // Height limits the first: 1080 * 16 / 9 = 1920, leaving (2400 - 1920) / 2 = 240 at each side.
    // Width limits the second, with 60 above and below.
    EXPECT_EQ(Screen::Letterbox({2400, 1080}), (Rect{240, 0, 1920, 1080}));
    EXPECT_EQ(Screen::Letterbox({640, 480}), (Rect{0, 60, 640, 360}));
}

TEST_F(SystemTest, OnlyWebAndMailAddressesAreOpened) {
    for (const char* url : {"file:///etc/passwd", "--help", "", "https://example.org/terms"}) {
        UrlOpener::Instance().Open(url);
    }
    // The match is exact, so a refused address must leave no entry.
    EXPECT_THAT(UrlOpener::Instance().Opened(), testing::ElementsAre("https://example.org/terms"));
}

}  // namespace
}  // namespace orvale
