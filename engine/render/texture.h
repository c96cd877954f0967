#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/event.h"
#include "engine/maths/rect.h"
#include "engine/render/picture.h"

namespace orvale {

enum class PixelFormat {
    Rgba,   ///< Four bytes a pixel.
    Rgbx,   ///< The same, but known to be opaque, which is cheaper to draw.
    Alpha,  ///< One byte a pixel, drawn as white of that opacity: for glyphs.
};

/// The order of a texture's rows in memory. The context counts them from the bottom.
enum class RowOrder { FromTop, FromBottom };

/// Rows of a texture, counted from the top: from `top` up to, but not including, `bottom`.
struct RowSpan {
    int top = 0, bottom = 0;
};

/// A picture that can be drawn. Texture coordinates run from (0, 0) at its bottom left to (1, 1) at its top right.
///
/// A texture is plain memory until a `Renderer` first draws it, and the renderer lets go of its own copy some time
/// after the last share has gone. So textures can be made and dropped on any thread, with or without a context.
class Texture {
public:
    /// A transparent texture to be written to. It takes no memory until then.
    explicit Texture(Vector2Int size, PixelFormat format = PixelFormat::Rgba);

    /// A texture that never changes; its pixels leave main memory when it is first drawn.
    explicit Texture(Picture picture);

    virtual ~Texture() = default;

    static Asset<Texture> Load(const AssetFile& file);
    static const Asset<Texture>& White();

    Vector2Int Size() const { return _size; }
    PixelFormat Format() const { return _format; }

    /// Overwrites a part, counted in pixels from the top left, with tightly packed rows from the top. Not for a texture
    /// that shows a frame from the bottom.
    void Write(Vector2Int corner, Vector2Int size, std::span<const uint8_t> pixels);

    /// Shows `frame`, of any size, over the whole texture: for films. `Size` stays as it is. A frame whose rows have
    /// been turned over already, as a film's are while they are decoded, is taken as it stands.
    void Show(Picture frame, PixelFormat format = PixelFormat::Rgbx, RowOrder rows = RowOrder::FromTop);

    /// Shows `frame` as `Show` does, where the caller knows it to be byte for byte the frame shown last outside the
    /// rows `changed`: a renderer that holds that one copies only those. One of another size, format or row order
    /// goes over whole.
    void ShowChanged(Picture frame, PixelFormat format, RowOrder rows, std::span<const RowSpan> changed);

    /// Makes the texture transparent again and gives up its memory.
    void Clear();

    /// The texture coordinates of a part that is counted as in `Write`.
    Rect UvOf(Vector2Int corner, Vector2Int size) const;

    /// What a renderer has to copy.
    struct Contents {
        Vector2Int size{0};

        /// Empty while the texture is blank.
        std::vector<uint8_t> pixels;
        RowOrder rows = RowOrder::FromTop;

        /// Grows with each change.
        uint64_t revision = 1;

        /// The rows that are all that changed since the revision `since`: a renderer that holds that revision or a
        /// later one need copy only them.
        struct Rows {
            uint64_t since = 0;
            /// Apart from each other, from the top down.
            std::vector<RowSpan> spans;

            /// Joins what it touches or overlaps.
            void Add(RowSpan rows);
        } changed;
    };
    const Contents& Stored() const { return _contents; }

    /// Lets `read` see the pixels of a texture that never changes, from any thread, while the renderer cannot let them
    /// go; it sees none once they have gone, and none of a texture that changes.
    template <class Read>
    void ReadFixed(Read&& read) const {
        static const Contents none;
        const std::lock_guard lock(_releasing);
        read(_isFixed && !_isGoing ? _contents : none);
    }

    /// Called by the renderer as it copies the pixels over a band at a time, from the last row up, once it has those
    /// from `byte` to the end: of a texture that never changes, they go back to the system at once, so that a large
    /// picture is not held twice while it goes over. `ReadFixed` sees none from then on.
    void NoteSentFrom(size_t byte);

    /// Called by the renderer once it has its copy, of the revision stored.
    void NoteUploaded();

    /// Raised each time a renderer is about to draw with it: the moment for a film to show its frame.
    Event<> onUse;

    std::string name;
    bool repeats = false;

private:
    Vector2Int _size;
    PixelFormat _format;
    bool _isFixed = false;
    /// Its pixels are being given back as the renderer takes them.
    bool _isGoing = false;
    Contents _contents;
    mutable std::mutex _releasing;
};

/// A texture that a camera draws into or a film plays on.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(Vector2Int size) : Texture(size) {}

    /// From `{"size": [width, height]}`.
    static Asset<RenderTexture> Load(const AssetFile& file);
};

}  // namespace orvale
