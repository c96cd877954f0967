#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/color.h"
#include "engine/maths/vector.h"

namespace orvale {

/// Pixels in memory: four bytes each (red, green, blue, straight alpha), in rows from the top.
struct Picture {
    static constexpr int Channels = 4;
    static constexpr int LongestSide = 8192;

    Vector2Int size{0};
    std::vector<uint8_t> pixels;

    static Picture Filled(Vector2Int size, Color color);

    /// Reads a WebP or PNG file's bytes. Throws a `DataError` that names `file`.
    static Picture Decode(std::string_view bytes, std::string_view file);

    /// The bytes of a PNG file.
    std::string ToPng() const;

    /// The pixel in column `x` of row `y`, from the top left.
    Color At(int x, int y) const;

    bool IsOpaque() const;
};

}  // namespace orvale
