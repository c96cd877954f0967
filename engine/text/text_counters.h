#pragma once

#include <cstdint>

namespace orvale {

/// The service that counts the costly steps of setting text, for tests and benchmarks.
struct TextCounters {
    int64_t shapings = 0;
    int64_t layouts = 0;
    int64_t glyphsRasterised = 0;
};

}  // namespace orvale
