/*
 * Turns WebP and PNG bytes into rows of four-byte pixels and back into PNG. Decode picks a decoder
 * from the first bytes, and both decoders get their buffer from Allocate, which rejects an
 * oversized picture before any memory is taken. A file that cannot be read ends in a DataError
 * naming it; a failed encoding is a std::runtime_error instead.
 */
#include "engine/render/picture.h"

#include <algorithm>
#include <cmath>

#include <png.h>
#include <webp/decode.h>

#include "engine/base/finally.h"
#include "engine/data/data_node.h"

namespace orvale {
namespace {

// Each side is widened to size_t before the product, so it is not worked out in int.
size_t ByteCount(Vector2Int size) {
    return static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * Picture::Channels;
}

// Clamped first, so that a channel above 1 cannot wrap round in a byte. 0.5 gives 127.5, which
// rounds to 128.
uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

// The sides come as int64_t so that an unsigned PNG width above the range of int is still compared
// as the large number it is. A side of 8192 passes and 8193 throws, so a buffer takes at most 8192
// * 8192 * 4 bytes, 256 MiB.
Picture Allocate(int64_t width, int64_t height, std::string_view file) {
    if (std::max(width, height) > Picture::LongestSide) throw DataError(file, "the picture is too large");
    const Vector2Int size(width, height);
    return {size, std::vector<uint8_t>(ByteCount(size))};
}

Picture DecodeWebp(std::string_view bytes, std::string_view file) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    int width = 0, height = 0;
    if (!WebPGetInfo(data, bytes.size(), &width, &height)) throw DataError(file, "the picture's header is damaged");

    Picture picture = Allocate(width, height, file);
    if (!WebPDecodeRGBAInto(data, bytes.size(), picture.pixels.data(), picture.pixels.size(),
                            width * Picture::Channels)) {
        throw DataError(file, "the picture is damaged or cut short");
    }
    return picture;
}

png_image NewPng() {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    return image;
}

Picture DecodePng(std::string_view bytes, std::string_view file) {
    png_image image = NewPng();
    // Allocate can throw between the two libpng calls, and libpng's read state has to be freed
    // then too.
    const Finally release([&] { png_image_free(&image); });
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        image.format = PNG_FORMAT_RGBA;
        // Has libpng take 16-bit samples as sRGB when the file states no gamma; it would otherwise
        // take them as linear.
        image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
        Picture picture = Allocate(image.width, image.height, file);
        if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) return picture;
    }
    throw DataError(file, std::string("the picture is damaged: ") + image.message);
}

}  // namespace

Picture Picture::Filled(Vector2Int size, Color color) {
    const uint8_t pixel[] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    Picture picture{size, std::vector<uint8_t>(ByteCount(size))};
    // The vector starts out zeroed, so a clear picture needs no loop.
    if (color == Color::Clear) return picture;

    uint8_t* bytes = picture.pixels.data();
    for (size_t at = 0, end = picture.pixels.size(); at < end; ++at) bytes[at] = pixel[at % Channels];
    return picture;
}

Picture Picture::Decode(std::string_view bytes, std::string_view file) {
    // RIFF is a container for other formats too; one that holds no WebP fails at the header check
    // in DecodeWebp.
    if (bytes.starts_with("RIFF")) return DecodeWebp(bytes, file);
    if (bytes.starts_with("\x89PNG")) return DecodePng(bytes, file);
    throw DataError(file, "this is neither a WebP nor a PNG picture");
}

std::string Picture::ToPng() const {
    png_image image = NewPng();
    image.width = static_cast<png_uint_32>(size.x);
    image.height = static_cast<png_uint_32>(size.y);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound on the encoded size. The write replaces it with the real length, to which the
    // string is then cut.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &length, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("The picture cannot be encoded: ") + image.message);
    }
    bytes.resize(length);
    return bytes;
}

Color Picture::At(int x, int y) const {
    // Whole rows above, then pixels to the left: in a picture 10 wide, column 3 of row 2 starts at
    // byte 80 + 12 = 92. The range check of at() covers the buffer, not the row, so an x past the
    // right edge reads from a later row.
    const uint8_t* pixel = &pixels.at(ByteCount({size.x, y}) + ByteCount({x, 1}));
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

bool Picture::IsOpaque() const {
    const uint8_t* bytes = pixels.data();
    // Starts at the first pixel's alpha, byte 3, and steps from alpha to alpha. A picture without
    // pixels counts as opaque.
    for (size_t alpha = Channels - 1, end = pixels.size(); alpha < end; alpha += Channels) {
        if (bytes[alpha] != 255) return false;
    }
    return true;
}

}  // namespace orvale
