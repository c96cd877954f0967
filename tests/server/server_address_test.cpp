/*
 * Checks which server addresses parse, and that parsed ones print back unchanged.
 */
#include "protocol/server_address.h"

#include <gtest/gtest.h>

namespace orvale::protocol {
namespace {

TEST(ServerAddress, ReadsBackWhatItWrites) {
    const std::string pin(64, 'a');
    for (const auto& text : {"https://example.invalid:8443#" + pin, std::string("http://[::1]:80")}) {
        EXPECT_EQ(ServerAddress::Parse(text).value().ToString(), text);
    }
    // Scheme and host are lowered, the lone slash is dropped and the port defaults to 443.
    EXPECT_EQ(ServerAddress::Parse("HTTPS://Example.Invalid/"), (ServerAddress{true, "example.invalid", 443}));
}

TEST(ServerAddress, RefusesWhatWouldBeUnsafeOrUnclear) {
    // Plain http passes for the loopback address above but not for a named host; what precedes an
    // @ is not the host.
    for (const auto* text :
         {"example.invalid", "http://example.invalid", "http://127.0.0.1@example.invalid", "https://",
          "https://a:", "https://a:65536", "https://a:1/path", "https://a#short", "https://[::1"}) {
        EXPECT_FALSE(ServerAddress::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace orvale::protocol
