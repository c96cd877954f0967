#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/private/gl_program.h"

namespace orvale {

/// Where drawing goes: some pixels of a texture, or of the window when there is none.
struct DrawTarget {
    Asset<Texture> texture;
    Rect area;

    static DrawTarget Whole(Asset<Texture> texture) { return {texture, Rect::Between({0, 0}, texture->Size())}; }
};

/// Carries out draw lists and full-screen passes, and keeps every program that it has compiled for them.
class GraphicsDevice {
public:
    explicit GraphicsDevice(RenderStats& stats);

    /// Loaded once and kept; nothing, and one error in the log, when there is none.
    const Asset<Shader>& FindShader(std::string_view name);

    void Clear(const DrawTarget& target, Color color);

    /// Clears the target first, if asked to. What an opaque batch over the whole target hides is not drawn, but its
    /// textures are used as if it were.
    void Draw(const DrawList& list, const DrawTarget& target, std::optional<Color> clear = std::nullopt);

    /// The pixels of a target that a batch can touch.
    struct Reach {
        /// Around all of them.
        Rect all;
        /// Around each of its parts, within `all`: a batch that joins meshes from across the screen touches little
        /// of what lies between them.
        std::vector<Rect> parts;
    };

    /// As `Draw`, but only within `areas`, in the target's pixels, and only the batches that come near one: batch i
    /// touches no pixel outside the parts of `reaches[i]`. What is drawn there comes out as `Draw` would make it, and
    /// the textures of what is not drawn are still told that they were used.
    void DrawWithin(const DrawList& list, const DrawTarget& target, std::span<const Rect> areas,
                    std::span<const Reach> reaches);

    /// The time that shaders see as `_Time`.
    static float ShaderTime();

    /// Copies the pixels of `source`, which is drawn into, to the same place in `target`.
    void Blit(const DrawTarget& source, const DrawTarget& target);

    /// Whether the list, drawn on the target, hides whatever was drawn there before it.
    bool Hides(const DrawList& list, const DrawTarget& target);

    /// Tells the textures of a list that is not drawn that they were used, as `Draw` does for what it hides.
    static void Use(const DrawList& list);

    /// Fills the target with `source` as the effects change it. False when they do not compile.
    bool DrawPass(std::span<const PassEffect> effects, const PropertyBlock& properties, const Asset<Texture>& source,
                  const DrawTarget& target);
    void Copy(const Asset<Texture>& source, const DrawTarget& target);

    /// Makes the code of a pass, drawing it nowhere on the target drawn on last, from `source`, which it clears.
    void ReadyPass(std::span<const PassEffect> effects, const PropertyBlock& properties, const Asset<Texture>& source);
    /// Whether `DrawPass` or `ReadyPass` has drawn the pass.
    bool WasPassDrawn(std::span<const PassEffect> effects) const { return _passesDrawn.contains(PassKey(effects)); }

    Picture Read(const DrawTarget& target);

    /// Lets go of the textures that nobody else holds any more.
    void EndFrame();

    /// Readies one thing that has not been drawn yet, so that its first sight costs no more than any other: a
    /// material shader, compiled without keywords and with each of its variants and drawn nowhere, or else a picture
    /// that the catalogue holds or a drawable's texture ahead, uploaded. False when there was nothing left, or when
    /// the next upload would, at the pace of those before it, end after `until`: that one is left for the next
    /// frame, unless `isFirst`, for every frame readies one thing at least.
    bool PrepareOneAhead(std::chrono::steady_clock::time_point until, bool isFirst);

private:
    void Bind(const DrawTarget& target);
    void Upload(const DrawList& list);
    static bool IsDrawnOn(const DrawList::Batch& batch, const DrawTarget& target);
    std::optional<size_t> CoveringBatch(const DrawList& list, const DrawTarget& target);
    /// The pixels of the target that a batch after `first` hides with what it draws, shrunk to whole ones.
    Rect HiddenArea(const DrawList& list, size_t first, const DrawTarget& target);

    /// Leaves out the pixels of `hidden`, and draws none outside `within`, which holds `share` of what it covers.
    void DrawBatch(const DrawList::Batch& batch, const DrawTarget& target, const Rect& hidden, const Rect& within,
                   float share);
    const Shader* ShaderOf(const DrawList::Batch& batch);
    const GlProgram& ProgramOf(const DrawList::Batch& batch, const Shader& shader);
    const GlProgram& ProgramOf(const Shader& shader, const Material::Keywords& keywords);
    static bool IsOpaqueWhereDrawn(const DrawList::Batch& batch, const Shader& shader);
    void DrawTriangles(const DrawList::Batch& batch);
    void SetBuiltIns(const Asset<Texture>& texture, const DrawTarget& target);
    const GlProgram& ProgramFor(const std::string& key, auto&& makeSource);

    /// Draws with the program where no pixel is touched, on what was drawn on last. The software renderer makes a
    /// program's code only when it is first drawn, for the blend and the kind of target of that draw, and the kind of
    /// picture it reads: this makes it ahead for these blends, that target and `picture`.
    void DrawNowhere(const GlProgram& program, std::initializer_list<Blend> blends, const PropertyBlock& defaults,
                     const Asset<Texture>& picture = Texture::White());
    static std::string PassKey(std::span<const PassEffect> effects);

    RenderStats& _stats;
    TextureCache _textures{_stats};
    /// A pixel to draw into, where nothing else is.
    const Asset<Texture> _elsewhere = MakeAsset<RenderTexture>(Vector2Int(1));
    std::map<std::string, Asset<Shader>, std::less<>> _shaders;
    std::map<std::string, GlProgram> _programs;
    /// The passes drawn or readied, by key.
    std::set<std::string, std::less<>> _passesDrawn;
    /// Shader names, each with the keywords of one variant.
    std::optional<std::vector<std::pair<std::string, Material::Keywords>>> _shadersAhead;
    struct LastTarget {
        std::weak_ptr<Texture> texture;
        bool isWindow = false;
    };
    std::optional<LastTarget> _lastTarget;
    /// Not held, so that what the game lets go of goes.
    std::vector<std::weak_ptr<Texture>> _picturesAhead;
    /// How long the last upload ahead took for each byte it sent.
    double _uploadSecondsPerByte = 0;
    uint64_t _listedLoadCount = 0;
    PropertyBlock _builtIns;
    DrawList _fullScreen;
    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
};

}  // namespace orvale
