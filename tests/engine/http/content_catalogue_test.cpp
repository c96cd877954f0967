#include "protocol/content_catalogue.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace orvale::protocol {
namespace {

const Bundle Sound{"Far/gate.txt", std::string(64, 'a'), 5};

std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

/// A sound catalogue with `extra` as the value of a field that readers ignore.
std::string WithExtra(const std::string& extra) {
    auto json = WriteCatalogue({Sound});
    json.insert(json.size() - 1, R"(,"extra":)" + extra);
    return json;
}

TEST(ContentCatalogue, IsReadWithinItsLimitsAndRefusedBeyondThem) {
    const auto deepest = MaxCatalogueDepth;  // Below the root object.
    EXPECT_EQ(ReadCatalogue(WithExtra(Nested(deepest))), std::vector{Sound});
    EXPECT_THROW(ReadCatalogue(WithExtra(Nested(deepest + 1))), std::runtime_error);
    EXPECT_THROW(ReadCatalogue(WithExtra(Nested(400'000))), std::runtime_error);

    const auto padding = MaxCatalogueBytes - WithExtra("0").size();
    EXPECT_EQ(ReadCatalogue(WithExtra(std::string(padding, ' ') + "0")), std::vector{Sound});
    EXPECT_THROW(ReadCatalogue(WithExtra(std::string(padding + 1, ' ') + "0")), std::runtime_error);
}

}  // namespace
}  // namespace orvale::protocol
