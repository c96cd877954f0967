#include "engine/render/private/texture_cache.h"

#include <cstring>

namespace orvale {

void TextureCache::Bind(const Asset<Texture>& texture, bool isShrunk) {
    texture->onUse.Raise();
    Copy& copy = BindCopy(texture);
    // The smaller levels of a glyph atlas would run neighbours together.
    const bool usesMipmaps = isShrunk && texture->Format() != PixelFormat::Alpha;
    if (usesMipmaps && !std::exchange(copy.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);

    const GLint wrap = texture->repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, usesMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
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
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, copy.size.x, copy.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    if (!copy.framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer.emplace());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture, 0);
    }
    return *copy.framebuffer;
}

void TextureCache::Sweep() {
    std::erase_if(_copies, [](const auto& entry) { return entry.first.expired(); });
    _stats.residentTextures = static_cast<int>(_copies.size());
}

TextureCache::Copy& TextureCache::BindCopy(const Asset<Texture>& texture) {
    Copy& copy = _copies[texture.Shared()];
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    if (copy.revision != texture->Stored().revision) Upload(*texture, copy);
    return copy;
}

void TextureCache::Upload(Texture& texture, Copy& copy) {
    const Texture::Contents& contents = texture.Stored();
    const bool isAlpha = texture.Format() == PixelFormat::Alpha;
    const bool isBlank = contents.pixels.empty();
    const Vector2Int size = isBlank ? Vector2Int(1) : contents.size;
    if (isBlank) {
        FlipRows(std::vector<uint8_t>(Picture::Channels), Picture::Channels, _rowsFromBottom);
    } else {
        FlipRows(contents.pixels, contents.pixels.size() / static_cast<size_t>(size.y), _rowsFromBottom);
    }

    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, isAlpha ? GL_R8 : GL_RGBA8, size.x, size.y, 0, isAlpha ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, _rowsFromBottom.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, isAlpha ? GL_ONE : GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, isAlpha ? GL_ONE : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, isAlpha ? GL_ONE : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, isAlpha ? GL_RED : GL_ALPHA);

    copy.revision = contents.revision;
    copy.size = size;
    copy.hasMipmaps = false;
    texture.NoteUploaded();
    ++_stats.textureUploads;
}

void FlipRows(const std::vector<uint8_t>& from, size_t rowBytes, std::vector<uint8_t>& to) {
    if (to.size() < from.size()) to.resize(from.size());
    for (size_t row = 0; row < from.size(); row += rowBytes) {
        std::memcpy(&to[from.size() - rowBytes - row], &from[row], rowBytes);
    }
}

}  // namespace orvale
