#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/private/program.h"

namespace orvale {

/// Where drawing goes: some pixels of a texture, or of the window when there is none.
struct Target {
    Asset<Texture> texture;
    Rect area;

    static Target Whole(Asset<Texture> texture) { return {texture, Rect::Between({0, 0}, texture->Size())}; }
};

/// Carries out draw lists and full-screen passes, and keeps every program that it has compiled for them.
class GraphicsDevice {
public:
    explicit GraphicsDevice(RenderStats& stats);

    /// Loaded once and kept; nothing, and one error in the log, when there is none.
    const Asset<Shader>& FindShader(std::string_view name);

    void Clear(const Target& target, Color color);
    void Draw(const DrawList& list, const Target& target);

    /// Fills the target with `source` as the effects change it. False when they do not compile.
    bool DrawPass(std::span<const Asset<Shader>> effects, const PropertyBlock& properties, const Asset<Texture>& source,
                  const Target& target);
    void Copy(const Asset<Texture>& source, const Target& target);

    Picture Read(const Target& target);

    /// Lets go of the textures that nobody else holds any more.
    void EndFrame();

private:
    void Bind(const Target& target);
    void Upload(const DrawList& list);
    void DrawBatch(const DrawList::Batch& batch, const Target& target);
    void DrawTriangles(const DrawList::Batch& batch);
    void SetBuiltIns(const Asset<Texture>& texture, const Target& target);
    const Program& ProgramFor(const std::string& key, auto&& makeSource);

    RenderStats& _stats;
    TextureCache _textures{_stats};
    std::map<std::string, Asset<Shader>, std::less<>> _shaders;
    std::map<std::string, Program> _programs;
    PropertyBlock _builtIns;
    DrawList _fullScreen;
    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
};

}  // namespace orvale
