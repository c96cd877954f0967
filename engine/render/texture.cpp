/*
 * Keeps a texture's pixels with a revision and a record of changed rows, from which a renderer can
 * tell how much to copy. `Write` alters a part in place, `Show` replaces everything, and
 * `ShowChanged` replaces the frame but records only the rows named. After a copy, `NoteUploaded`
 * starts the record afresh. A texture made from a picture also gives up its pixels then, under the
 * lock that `ReadFixed` takes.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cstring>

#include "engine/assets/catalogue.h"
#include "engine/system/allocator.h"

namespace orvale {

Texture::Texture(Vector2Int size, PixelFormat format)
    : _size(glm::clamp(size, 1, Picture::LongestSide)), _format(format) {
    _contents.size = _size;
}

Texture::Texture(Picture picture) : Texture(picture.size) {
    const PixelFormat format = picture.IsOpaque() ? PixelFormat::Rgbx : PixelFormat::Rgba;
    Show(std::move(picture), format);
    // Set last, after `Show` has stored the pixels; from here on they may be released once a
    // renderer has them.
    _isFixed = true;
}

Asset<Texture> Texture::Load(const AssetFile& file) {
    if (file.Extension() == ".asset") return file.catalogue.Load<RenderTexture>(file.address);

    auto texture = MakeAsset<Texture>(Picture::Decode(file.Bytes(), file.address));
    texture->name = file.Stem();
    return texture;
}

const Asset<Texture>& Texture::White() {
    static const Asset<Texture> white = [] {
        // Filled through `Show`, it does not count as fixed, so its pixels stay in memory after an
        // upload.
        auto texture = MakeAsset<Texture>(Vector2Int(1));
        texture->Show(Picture::Filled({1, 1}, Color::White));
        return texture;
    }();
    return white;
}

void Texture::Write(Vector2Int corner, Vector2Int size, std::span<const uint8_t> pixels) {
    const int depth = _format == PixelFormat::Alpha ? 1 : Picture::Channels;
    // The limits are those of the stored frame, which `Show` may have left at another size than
    // `_size`.
    const Vector2Int whole = _contents.size;
    const Vector2Int end = corner + size;
    if (std::min({corner.x, corner.y, size.x, size.y}) < 0 || end.x > whole.x || end.y > whole.y ||
        std::ssize(pixels) < size.x * size.y * depth) {
        throw std::out_of_range("The pixels do not fit the texture \"" + name + "\"");
    }
    if (_contents.rows == RowOrder::FromBottom) {
        throw std::logic_error("The texture \"" + name + "\" shows a frame turned over, and cannot be written to");
    }
    if (size.x == 0) return;

    Contents::Rows& changed = _contents.changed;
    if (_contents.pixels.empty()) {
        // The first write to a blank texture has to go over whole, so the record begins at the
        // revision about to be made: written at revision 1, it says 2, and a copy of revision 1 is
        // too old for a partial update.
        changed = {_contents.revision + 1};
    } else if (changed.spans.empty()) {
        changed.spans = {{corner.y, end.y}};
    } else {
        // Writes keep a single span that covers them all: rows 0 to 4 and then 10 to 12 become 0
        // to 12.
        changed.spans = {{std::min(changed.spans.front().top, corner.y), std::max(changed.spans.back().bottom, end.y)}};
    }
    // On the first write this fills the texture with zeros, so what lies outside the part is
    // blank; later it changes nothing.
    _contents.pixels.resize(static_cast<size_t>(whole.x * whole.y * depth));
    for (int row = 0; row < size.y; ++row) {
        std::memcpy(_contents.pixels.data() + ((corner.y + row) * whole.x + corner.x) * depth,
                    pixels.data() + row * size.x * depth, static_cast<size_t>(size.x * depth));
    }
    ++_contents.revision;
}

void Texture::Show(Picture frame, PixelFormat format, RowOrder rows) {
    if (format == PixelFormat::Alpha || std::ssize(frame.pixels) != frame.size.x * frame.size.y * Picture::Channels) {
        throw std::invalid_argument("The frame for the texture \"" + name + "\" is not four bytes a pixel");
    }
    _format = format;
    const uint64_t revision = _contents.revision + 1;
    // With `since` at the new revision and no spans, every earlier copy is out of date as a whole.
    _contents = {frame.size, std::move(frame.pixels), rows, revision, {revision}};
}

void Texture::ShowChanged(Picture frame, PixelFormat format, RowOrder rows, std::span<const RowSpan> changed) {
    const Contents& last = _contents;
    const bool isInside = std::ranges::all_of(changed, [&](const RowSpan& span) {
        return 0 <= span.top && span.top <= span.bottom && span.bottom <= frame.size.y;
    });
    // Checked before anything changes, as rows can be copied alone only between frames of the same
    // layout, and a span outside the frame would name pixels that it lacks.
    if (last.pixels.empty() || last.size != frame.size || last.rows != rows || _format != format || !isInside ||
        std::ssize(frame.pixels) != std::ssize(last.pixels)) {
        return Show(std::move(frame), format, rows);
    }
    // Added to the rows still waiting, since several frames may be shown between two uploads.
    for (const RowSpan& span : changed) _contents.changed.Add(span);
    _contents.pixels = std::move(frame.pixels);
    ++_contents.revision;
}

void Texture::Clear() {
    // A blank texture is transparent, so it can no longer pass for opaque.
    if (_format == PixelFormat::Rgbx) _format = PixelFormat::Rgba;
    const uint64_t revision = _contents.revision + 1;
    _contents = {_size, {}, RowOrder::FromTop, revision, {revision}};
}

void Texture::Contents::Rows::Add(RowSpan rows) {
    if (rows.top >= rows.bottom) return;
    // Relies on the spans being sorted and apart, and keeps them so. Adding 4 to 11 to the spans 0
    // to 4, 10 to 12 and 20 to 30 swallows the first two and leaves 0 to 12 and 20 to 30.
    const auto first = std::ranges::find_if(spans, [&](const RowSpan& span) { return span.bottom >= rows.top; });
    auto end = first;
    for (; end != spans.end() && end->top <= rows.bottom; ++end) {
        rows = {std::min(rows.top, end->top), std::max(rows.bottom, end->bottom)};
    }
    spans.insert(spans.erase(first, end), rows);
}

Rect Texture::UvOf(Vector2Int corner, Vector2Int size) const {
    // Turns the count from the top into one from the bottom: in a texture 100 high, 20 rows from
    // row 10 run from 0.7 to 0.9.
    const Vector2 min(corner.x, _size.y - corner.y - size.y);
    return Rect::Between(min / Vector2(_size), (min + Vector2(size)) / Vector2(_size));
}

void Texture::NoteSentFrom(size_t byte) {
    const std::lock_guard lock(_releasing);
    if (!_isFixed || byte >= _contents.pixels.size()) return;
    // The vector keeps its size while its pages go, so this flag, not emptiness, is what keeps
    // `ReadFixed` away from them.
    _isGoing = true;
    Allocator::ReturnPages(std::span(_contents.pixels).subspan(byte));
}

void Texture::NoteUploaded() {
    const std::lock_guard lock(_releasing);
    // Assigning a new vector gives up the storage, which `clear` would keep. Other textures hold
    // on to their pixels for the next `Write`.
    if (_isFixed) _contents.pixels = std::vector<uint8_t>();
    _contents.changed = {_contents.revision};
}

Asset<RenderTexture> RenderTexture::Load(const AssetFile& file) {
    auto texture = MakeAsset<RenderTexture>(file.Json()["size"].As<Vector2Int>());
    texture->name = file.Stem();
    return texture;
}

}  // namespace orvale
