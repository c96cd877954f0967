#include "protocol/content_catalogue.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace orvale::protocol {
namespace {

const Bundle Sound{"Far/gate.txt", std::string(64, 'a'), 5};

std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

/// A list of empty records and then spaces, `bytes` long in all.
std::string ListOfRecords(std::size_t bytes) {
    std::string list = "[{}";
    while (list.size() + 4 <= bytes) list += ",{}";
    list += "]";
    return list + std::string(bytes - list.size(), ' ');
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

    // A list of a third of a million records: read in one pass, where a parser that checked the depth of each value
    // as it went took minutes.
    const auto room = MaxCatalogueBytes - WithExtra("").size();
    EXPECT_EQ(ReadCatalogue(WithExtra(ListOfRecords(room))), std::vector{Sound});
    EXPECT_THROW(ReadCatalogue(WithExtra(ListOfRecords(room + 1))), std::runtime_error);
}

}  // namespace
}  // namespace orvale::protocol
