#include "engine/render/private/texture_cache.h"

#include <algorithm>
#include <cstring>

namespace orvale {

void TextureCache::Bind(const Asset<Texture>& texture, bool isShrunk) {
    texture->onUse.Raise();
    Copy& copy = BindCopy(texture);
    // The smaller levels of a glyph atlas would run neighbours together.
    const bool usesMipmaps = isShrunk && texture->Format() != PixelFormat::Alpha;
    if (usesMipmaps && !std::exchange(copy.hasMipmaps, true)) MakeMipmaps(copy);

    const GLint minFilter = usesMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
    if (std::exchange(copy.minFilter, minFilter) != minFilter) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    }
    const GLint wrap = texture->repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    if (std::exchange(copy.wrap, wrap) != wrap) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
}

bool TextureCache::UploadAhead(const Asset<Texture>& texture) {
    const Texture::Contents& contents = texture->Stored();
    if (contents.pixels.empty()) return false;
    if (const auto known = _copies.find(texture.Shared()); known != _copies.end()) {
        if (known->second.revision == contents.revision) return false;
    }
    BindCopy(texture);
    return true;
}

GLuint TextureCache::DrawInto(const Asset<Texture>& texture) {
    if (!texture->Stored().pixels.empty()) texture->Clear();
    Copy& copy = BindCopy(texture);
    copy.hasMipmaps = false;
    if (copy.size != texture->Size()) {
        copy.size = texture->Size();
        copy.format = GL_RGBA;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, copy.size.x, copy.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    if (!copy.framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer.emplace());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture, 0);
    }
    return *copy.framebuffer;
}

size_t TextureCache::Sweep() {
    const size_t gone = std::erase_if(_copies, [](const auto& entry) { return entry.first.expired(); });
    _stats.residentTextures = static_cast<int>(_copies.size());
    return gone;
}

void TextureCache::MakeMipmaps(const Copy& copy) {
    // The software renderer draws the smaller levels into the texture. It keeps the record of a drawing until it needs
    // its place for another, which can be never, and until then it takes each use of the texture for a use of something
    // still being drawn, and waits for all drawing to be done first: every frame, at every draw that shows the texture.
    // A drawing begun while nothing else is being drawn takes the place that the next one reuses. A texture that is
    // drawn into anyway is waited for regardless.
    if (!copy.framebuffer) glFinish();
    glGenerateMipmap(GL_TEXTURE_2D);
}

TextureCache::Copy& TextureCache::BindCopy(const Asset<Texture>& texture) {
    const auto [entry, isNew] = _copies.try_emplace(texture.Shared());
    Copy& copy = entry->second;
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    // A new texture's filter asks for mipmaps, and the context would set aside room for all of them, a third as much
    // again, at the first upload. Only textures drawn shrunk get them, in `Bind`.
    if (isNew) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (copy.revision != texture->Stored().revision) Upload(*texture, copy);
    return copy;
}

void TextureCache::Upload(Texture& texture, Copy& copy) {
    const Texture::Contents& contents = texture.Stored();
    const bool isAlpha = texture.Format() == PixelFormat::Alpha;
    const GLenum format = isAlpha ? GL_RED : GL_RGBA;
    const bool isBlank = contents.pixels.empty();
    const Vector2Int size = isBlank ? Vector2Int(1) : contents.size;
    const std::vector<uint8_t> blank(isBlank ? Picture::Channels : 0);
    const std::vector<uint8_t>& pixels = isBlank ? blank : contents.pixels;
    const size_t rowBytes = pixels.size() / static_cast<size_t>(size.y);

    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool isResized = copy.size != size || copy.format != format;
    if (isResized) {
        glTexImage2D(GL_TEXTURE_2D, 0, isAlpha ? GL_R8 : GL_RGBA8, size.x, size.y, 0, format, GL_UNSIGNED_BYTE,
                     nullptr);
    }
    // A glyph page gains a glyph at a time, and a film's frame may differ from the last in a few rows: only the rows
    // changed since the copy's revision go over again.
    const Texture::Contents::Rows& changed = contents.changed;
    const bool isPartial = !isResized && !isBlank && copy.revision >= changed.since;
    if (isPartial) {
        for (const RowSpan& span : changed.spans) {
            if (contents.rows == RowOrder::FromBottom) {
                const int first = size.y - span.bottom;
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size.x, span.bottom - span.top, format, GL_UNSIGNED_BYTE,
                                pixels.data() + static_cast<size_t>(first) * rowBytes);
            } else {
                UploadTurningOver(pixels, rowBytes, size, format, span.top, span.bottom, nullptr);
            }
        }
    } else if (contents.rows == RowOrder::FromBottom) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, format, GL_UNSIGNED_BYTE, pixels.data());
    } else {
        UploadTurningOver(pixels, rowBytes, size, format, 0, size.y, isBlank ? nullptr : &texture);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, isAlpha ? GL_ONE : GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, isAlpha ? GL_ONE : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, isAlpha ? GL_ONE : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, isAlpha ? GL_RED : GL_ALPHA);

    copy.revision = contents.revision;
    copy.size = size;
    copy.format = format;
    copy.hasMipmaps = false;
    texture.NoteUploaded();
    ++_stats.textureUploads;
}

void TextureCache::UploadTurningOver(const std::vector<uint8_t>& pixels, size_t rowBytes, Vector2Int size,
                                     GLenum format, int top, int bottom, Texture* texture) {
    // The context counts rows from the bottom. They go over a band at a time, so that turning them over takes a
    // little memory, not a second copy of the largest picture for good.
    const size_t rowCount = static_cast<size_t>(size.y);
    const size_t bandRows = std::max<size_t>(1, BandBytes / rowBytes);
    const size_t end = rowCount - static_cast<size_t>(top);
    for (size_t first = rowCount - static_cast<size_t>(bottom); first < end; first += bandRows) {
        const size_t rows = std::min(bandRows, end - first);
        _band.resize(rows * rowBytes);
        for (size_t row = 0; row < rows; ++row) {
            std::memcpy(&_band[(rows - 1 - row) * rowBytes], &pixels[(rowCount - first - rows + row) * rowBytes],
                        rowBytes);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, static_cast<GLint>(first), size.x, static_cast<GLsizei>(rows), format,
                        GL_UNSIGNED_BYTE, _band.data());
        if (texture) texture->NoteSentFrom((rowCount - first - rows) * rowBytes);
    }
}

void FlipRows(const std::vector<uint8_t>& from, size_t rowBytes, std::vector<uint8_t>& to) {
    if (to.size() < from.size()) to.resize(from.size());
    for (size_t row = 0; row < from.size(); row += rowBytes) {
        std::memcpy(&to[from.size() - rowBytes - row], &from[row], rowBytes);
    }
}

}  // namespace orvale
