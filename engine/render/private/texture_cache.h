#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/private/gl_object.h"
#include "engine/render/render_stats.h"
#include "engine/render/texture.h"

namespace orvale {

/// The context's copy of each texture that has been drawn.
class TextureCache {
public:
    explicit TextureCache(RenderStats& stats) : _stats(stats) {}

    /// Binds to the active unit. `isShrunk` asks for mipmaps, which only textures drawn that way ever get.
    void Bind(const Asset<Texture>& texture, bool isShrunk);

    /// Uploads the pixels that the context's copy lacks without drawing them, so that drawing them later costs nothing
    /// more. False when there was nothing to upload.
    bool UploadAhead(const Asset<Texture>& texture);

    /// The framebuffer through which to draw into the texture.
    GLuint DrawInto(const Asset<Texture>& texture);

    /// Frees the copies of textures that are gone, and gives how many there were.
    size_t Sweep();

private:
    struct Copy {
        GlTexture texture;
        std::optional<GlFramebuffer> framebuffer;
        uint64_t revision = 0;
        Vector2Int size{0};
        GLenum format = 0;
        bool hasMipmaps = false;
        /// The sampling that the texture was last given, which it keeps until it is given another.
        GLint minFilter = GL_LINEAR;
        GLint wrap = 0;
    };

    Copy& BindCopy(const Asset<Texture>& texture);
    /// Of the texture bound, which is the copy's.
    static void MakeMipmaps(const Copy& copy);
    void Upload(Texture& texture, Copy& copy);
    /// Rows from the top, those from `top` up to `bottom`, to the texture bound; `texture` is told of each band sent,
    /// if the pixels are its own and go over whole.
    void UploadTurningOver(const std::vector<uint8_t>& pixels, size_t rowBytes, Vector2Int size, GLenum format, int top,
                           int bottom, Texture* texture);

    RenderStats& _stats;
    std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> _copies;
    /// Rows on their way to the context, last first.
    static constexpr size_t BandBytes = 256 * 1024;
    std::vector<uint8_t> _band;
};

/// Copies rows of `rowBytes` each, last first, to the start of `to`, which grows if it must.
void FlipRows(const std::vector<uint8_t>& from, size_t rowBytes, std::vector<uint8_t>& to);

}  // namespace orvale
