/*
 * Draws batches and full-screen passes into a texture or the window, and skips what a later opaque
 * batch would hide. A draw binds its target, which sets framebuffer, viewport and scissor, uploads
 * the list's vertices, and then sets program, uniforms, blend and scissor batch by batch. Shaders
 * and programs are kept by name, failed ones too, so that nothing is tried twice. PrepareOneAhead
 * does compiling and uploading early, a piece per call, using the target that was bound last.
 * EndFrame belongs after the frame's draws, since it lets go of the textures they used.
 */
#include "engine/render/private/graphics_device.h"

#include <cmath>
#include <cstddef>

#include "engine/assets/catalogue.h"
#include "engine/base/log.h"
#include "engine/render/drawable.h"
#include "engine/scene/world.h"
#include "engine/system/screen.h"
#include "engine/time/time.h"

namespace orvale {
namespace {

/// Shaders see time start over this often, before single precision makes their motion coarse.
constexpr float TimePeriod = 1200;

// Rounds the two edges, not the size, so that areas sharing an edge leave neither a gap nor an
// overlap. From 10.4 to 20.6 becomes 10 to 21, 11 pixels, where rounding the width of 10.2 would
// give 10. OpenGL refuses a negative size, hence the floor of 0.
void SetArea(decltype(glViewport) set, const Rect& area) {
    const Vector2Int min = glm::round(area.Min());
    const Vector2Int size = glm::max(Vector2Int(glm::round(area.Max())) - min, 0);
    set(min.x, min.y, size.x, size.y);
}

/// Around what the parts of the reach leave of the area.
Rect Within(const GraphicsDevice::Reach& reach, const Rect& area) {
    // Inside out to begin with, so the first part sets both corners, and with no part left the
    // test at the end gives an empty area.
    Vector2 min(INFINITY), max(-INFINITY);
    for (const Rect& part : reach.parts) {
        const Rect within = part.Intersection(area);
        if (within.IsEmpty()) continue;
        min = glm::min(min, within.Min());
        max = glm::max(max, within.Max());
    }
    return min.x < max.x ? Rect::Between(min, max) : Rect{};
}

Rect ClippedArea(const Rect& area, const std::optional<Rect>& clip) {
    if (!clip) return area;
    return area.Intersection(
        Rect::Between(area.Min() + clip->Min() * area.Size(), area.Min() + clip->Max() * area.Size()));
}

// The source colour has to be multiplied by its alpha already, as Alpha takes it at full weight.
// Additive and Multiply leave the target's alpha as it is. Multiply fades with opacity: over 0.8,
// a colour of 0.5 at half opacity arrives as 0.25 and gives 0.8 * 0.25 + 0.8 * 0.5 = 0.6, halfway
// to the full product of 0.4.
void SetBlend(Blend blend) {
    if (blend == Blend::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    if (blend == Blend::Alpha) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (blend == Blend::Additive) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    if (blend == Blend::Multiply) glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

// The offset counts from the start of whichever buffer is bound to GL_ARRAY_BUFFER at this call,
// and the vertex array remembers that buffer.
void DescribeAttribute(GLuint location, GLint floats, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(DrawList::ClipVertex),
                          reinterpret_cast<const void*>(offset));
}

template <class T>
void Stream(GLenum binding, GLuint buffer, const std::vector<T>& items) {
    glBindBuffer(binding, buffer);
    // Replaces the whole store instead of writing into it, so the driver need not wait for draws
    // that still read the old contents.
    glBufferData(binding, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

}  // namespace

GraphicsDevice::GraphicsDevice(RenderStats& stats) : _stats(stats) {
    // The vertex array comes first, to record the layout, then the buffer, which the attributes
    // take from the current binding.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    DescribeAttribute(0, 4, offsetof(DrawList::ClipVertex, position));
    DescribeAttribute(1, 2, offsetof(DrawList::ClipVertex, uv));
    DescribeAttribute(2, 4, offsetof(DrawList::ClipVertex, color));
    // On for good, because glClear heeds the scissor and not the viewport. Code that turns it off
    // has to turn it on again.
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);

    // Kept as a draw list so that passes share Upload and DrawTriangles with ordinary drawing.
    Mesh screen;
    screen.AddQuad({0, 0, Screen::Width, Screen::Height});
    _fullScreen.Add(screen, Matrix(1), {});
}

// A missing shader is stored as null, so it is searched for and logged once. The reference stays
// good as more are added, since a map does not move its entries.
const Asset<Shader>& GraphicsDevice::FindShader(std::string_view name) {
    if (const auto known = _shaders.find(name); known != _shaders.end()) return known->second;

    const auto& [key, shader] = *_shaders.emplace(name, Shader::Find(std::string(name))).first;
    if (!shader) Log::Error(Shader::AddressOf(key) + ": the shader is missing");
    return shader;
}

// The key has to tell apart all sources that differ, as the source is not even made when the key
// is known. A program that does not compile is kept as well, or it would be compiled and logged
// again at each draw.
const GlProgram& GraphicsDevice::ProgramFor(const std::string& key, auto&& makeSource) {
    if (const auto known = _programs.find(key); known != _programs.end()) return known->second;
    ++_stats.shadersCompiled;
    // try_emplace builds the program in its place in the map, since it can be neither copied nor
    // moved.
    return _programs.try_emplace(key, makeSource()).first->second;
}

void GraphicsDevice::Clear(const DrawTarget& target, Color color) {
    Bind(target);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GraphicsDevice::Draw(const DrawList& list, const DrawTarget& target, std::optional<Color> clear) {
    const std::vector<DrawList::Batch>& batches = list.Batches();
    const std::optional<size_t> covering = CoveringBatch(list, target);
    // A covering batch overwrites every pixel of the target, so clearing first would be wasted.
    if (clear && !covering) Clear(target, *clear);
    const size_t first = covering.value_or(0);
    // A film shows its frame when its texture is used, whether or not it can be seen.
    for (size_t hidden = 0; hidden < first; ++hidden) batches[hidden].texture->onUse.Raise();
    // Comes after the clear: an empty list still has to clear its target.
    if (batches.empty()) return;
    Bind(target);
    Upload(list);
    const Rect hidden = covering ? HiddenArea(list, first, target) : Rect{};
    for (size_t index = first; index < batches.size(); ++index) {
        if (!IsDrawnOn(batches[index], target)) continue;
        // Later batches hide part of the first one drawn; those in between are drawn whole.
        DrawBatch(batches[index], target, index == first ? hidden : Rect{}, target.area, 1);
    }
}

// Redraws the given areas alone. It needs a reach for every batch, in the same order. Nothing is
// cleared: without a covering batch, blended batches add to what the target holds, and twice over
// where two areas overlap.
void GraphicsDevice::DrawWithin(const DrawList& list, const DrawTarget& target, std::span<const Rect> areas,
                                std::span<const Reach> reaches) {
    const std::vector<DrawList::Batch>& batches = list.Batches();
    if (batches.empty() || areas.empty()) return;
    const std::optional<size_t> covering = CoveringBatch(list, target);
    const size_t first = covering.value_or(0);
    Bind(target);
    Upload(list);
    const Rect hidden = covering ? HiddenArea(list, first, target) : Rect{};
    std::vector<bool> isDrawn(batches.size());
    for (const Rect& area : areas) {
        for (size_t index = first; index < batches.size(); ++index) {
            const Reach& reach = reaches[index];
            const Rect within = Within(reach, area);
            if (!IsDrawnOn(batches[index], target) || within.IsEmpty()) continue;
            // The part of the batch's full reach that this area redraws, for the count of blended
            // pixels: 50 by 100 out of 200 by 100 is 0.25.
            const float share = within.width * within.height / (reach.all.width * reach.all.height);
            DrawBatch(batches[index], target, index == first ? hidden : Rect{}, within, share);
            isDrawn[index] = true;
        }
    }
    for (size_t index = 0; index < batches.size(); ++index) {
        // A batch that met none of the areas, or was hidden, has still been used.
        if (!isDrawn[index]) batches[index].texture->onUse.Raise();
    }
}

void GraphicsDevice::Blit(const DrawTarget& source, const DrawTarget& target) {
    const GLuint from = _textures.DrawInto(source.texture);
    const GLuint to = target.texture ? _textures.DrawInto(target.texture) : 0;
    Bind(target);
    // Bind set both the read and the draw framebuffer to the target; a copy needs them apart.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // A blit within the scissor would be drawn, not copied.
    glDisable(GL_SCISSOR_TEST);
    const Vector2Int min = glm::round(source.area.Min()), max = glm::round(source.area.Max());
    const Vector2Int at = glm::round(target.area.Min());
    // The target's area gives only the corner, the size comes from the source, so nothing is
    // scaled: 640 pixels copied to x = 100 end at 740.
    glBlitFramebuffer(min.x, min.y, max.x, max.y, at.x, at.y, at.x + max.x - min.x, at.y + max.y - min.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
    // Joins reading and drawing on the target again, as Bind had left them.
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

// Not a mere lookup: it can load shaders and compile programs for the batches it tests.
bool GraphicsDevice::Hides(const DrawList& list, const DrawTarget& target) {
    return CoveringBatch(list, target).has_value();
}

void GraphicsDevice::Use(const DrawList& list) {
    for (const DrawList::Batch& batch : list.Batches()) batch.texture->onUse.Raise();
}

bool GraphicsDevice::IsDrawnOn(const DrawList::Batch& batch, const DrawTarget& target) {
    // A camera cannot film the screen that shows its own picture.
    return batch.texture != target.texture;
}

// Searches from the last batch back, so the one found makes as many earlier ones as possible
// needless. Its program has to be valid: a batch that cannot be drawn would leave a hole where the
// others were skipped.
std::optional<size_t> GraphicsDevice::CoveringBatch(const DrawList& list, const DrawTarget& target) {
    const std::vector<DrawList::Batch>& batches = list.Batches();
    for (size_t index = batches.size(); index-- > 0;) {
        const DrawList::Batch& batch = batches[index];
        const Shader* shader = batch.coversTarget && IsDrawnOn(batch, target) ? ShaderOf(batch) : nullptr;
        if (shader && IsOpaqueWhereDrawn(batch, *shader) && ProgramOf(batch, *shader).IsValid()) return index;
    }
    return std::nullopt;
}

// Finds the largest single rectangle that a later opaque batch fills; several are not joined. The
// cheap size test goes first, so that a program is looked up only for a batch that would improve
// the result.
Rect GraphicsDevice::HiddenArea(const DrawList& list, size_t first, const DrawTarget& target) {
    Rect hidden;
    for (const DrawList::Batch& batch : std::span(list.Batches()).subspan(first + 1)) {
        if (batch.filled.width * batch.filled.height <= hidden.width * hidden.height || !IsDrawnOn(batch, target)) {
            continue;
        }
        const Shader* shader = ShaderOf(batch);
        if (shader && IsOpaqueWhereDrawn(batch, *shader) && ProgramOf(batch, *shader).IsValid()) hidden = batch.filled;
    }
    // A pixel is drawn when its centre is inside; one whole pixel in from each edge leaves rounding no say.
    const Vector2 min = glm::ceil(target.area.Min() + hidden.Min() * target.area.Size()) + 1.f;
    // In a target 100 wide from x = 0, a batch that fills 0.105 to 0.905 hides from ceil(10.5) + 1
    // = 12 to floor(90.5) - 1 = 89.
    const Vector2 max = glm::floor(target.area.Min() + hidden.Max() * target.area.Size()) - 1.f;
    // After that shrinking a narrow rectangle could end before it starts; the maximum makes it
    // empty instead.
    return hidden.IsEmpty() ? Rect{} : Rect::Between(min, glm::max(min, max));
}

// Effects "A", with the zeros "x" and "y", and "B" give ">A x y>B". Order counts, as it does for
// the picture. No effects give the empty key, which is the program for a plain copy.
std::string GraphicsDevice::PassKey(std::span<const PassEffect> effects) {
    std::string key;
    for (const PassEffect& effect : effects) {
        key += '>' + effect.shader->address;
        for (const std::string& zero : effect.zeros) key += ' ' + zero;
    }
    return key;
}

bool GraphicsDevice::DrawPass(std::span<const PassEffect> effects, const PropertyBlock& properties,
                              const Asset<Texture>& source, const DrawTarget& target) {
    const std::string key = PassKey(effects);
    const GlProgram& program = ProgramFor(key, [&] { return ShaderSource::ForEffects(effects); });
    // Returns before the target is bound, so a failed pass leaves its pixels as they were.
    if (!program.IsValid()) return false;
    _passesDrawn.insert(key);

    Bind(target);
    Upload(_fullScreen);
    SetBuiltIns(source, target);
    // The first block with a name wins, so the built-in values cannot be replaced by an effect's
    // properties.
    program.Use({&_builtIns, &properties}, _textures, false);
    SetBlend(Blend::Opaque);
    DrawTriangles(_fullScreen.Batches().front());
    ++_stats.postPasses;
    return true;
}

void GraphicsDevice::Copy(const Asset<Texture>& source, const DrawTarget& target) {
    DrawPass({}, {}, source, target);
}

// Compiles a pass and draws it without touching a pixel of the last target. The source itself is
// cleared, so it must hold nothing that is still needed.
void GraphicsDevice::ReadyPass(std::span<const PassEffect> effects, const PropertyBlock& properties,
                               const Asset<Texture>& source) {
    const std::string key = PassKey(effects);
    _passesDrawn.insert(key);
    const GlProgram& program = ProgramFor(key, [&] { return ShaderSource::ForEffects(effects); });
    if (!program.IsValid()) return;
    // A texture never drawn into has no pixels for the renderer, which would read it as another kind.
    const std::optional<LastTarget> last = _lastTarget;
    Clear(DrawTarget::Whole(source), Color::Clear);
    // Clear has just made the source the last target, and DrawNowhere would then draw into the
    // texture it reads.
    _lastTarget = last;
    DrawNowhere(program, {Blend::Opaque}, properties, source);
}

Picture GraphicsDevice::Read(const DrawTarget& target) {
    Bind(target);
    const Vector2Int corner = target.area.Min();
    const Vector2Int size = target.area.Size();
    Picture fromBottom = Picture::Filled(size, Color::Clear);
    glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, fromBottom.pixels.data());

    Picture picture{size, {}};
    // OpenGL hands over the bottom row first, while a Picture begins at the top. Rows of four-byte
    // pixels already meet the default pack alignment of 4, so there is no padding to skip.
    FlipRows(fromBottom.pixels, static_cast<size_t>(size.x) * Picture::Channels, picture.pixels);
    return picture;
}

// Remembers the target without keeping its texture alive. The flag for the window is needed
// because a texture that has since gone looks the same as none.
void GraphicsDevice::Bind(const DrawTarget& target) {
    _lastTarget = {target.texture.Shared(), !target.texture};
    glBindFramebuffer(GL_FRAMEBUFFER, target.texture ? _textures.DrawInto(target.texture) : 0);
    SetArea(glViewport, target.area);
    SetArea(glScissor, target.area);
}

// The vertex array is bound first because the index buffer's binding is part of it. Draws read the
// list uploaded last, so nothing else may be uploaded between a list and its draws.
void GraphicsDevice::Upload(const DrawList& list) {
    glBindVertexArray(_layout);
    Stream(GL_ARRAY_BUFFER, _vertices, list.Vertices());
    Stream(GL_ELEMENT_ARRAY_BUFFER, _indices, list.Indices());
}

// Null when the shader is missing; callers then pass the batch over.
const Shader* GraphicsDevice::ShaderOf(const DrawList::Batch& batch) {
    const Material* material = batch.material.Get();
    return (material ? material->GetShader() : FindShader("Sprites/Default")).Get();
}

// Any blend other than Alpha gives false. A batch without a material uses the default sprite
// shader, which is taken to keep opacity.
bool GraphicsDevice::IsOpaqueWhereDrawn(const DrawList::Batch& batch, const Shader& shader) {
    // Laid over anything with an opacity of exactly 1, a colour comes out the same, blended or not.
    const bool keepsOpacity = shader.blend == Blend::Alpha && (!batch.material || shader.keepsOpacity);
    return keepsOpacity && batch.isOpaque && batch.texture->Format() == PixelFormat::Rgbx;
}

const GlProgram& GraphicsDevice::ProgramOf(const DrawList::Batch& batch, const Shader& shader) {
    const Material::Keywords none;
    return ProgramOf(shader, batch.material ? batch.material->EnabledKeywords() : none);
}

const GlProgram& GraphicsDevice::ProgramOf(const Shader& shader, const Material::Keywords& keywords) {
    std::string key = shader.address;
    for (const std::string& keyword : keywords) key += ' ' + keyword;
    return ProgramFor(key, [&] { return ShaderSource::ForMaterial(shader, keywords); });
}

// Draws what lies in the target, the batch's clip and `within`, minus `hidden`. An empty `hidden`
// means that nothing is left out.
void GraphicsDevice::DrawBatch(const DrawList::Batch& batch, const DrawTarget& target, const Rect& hidden,
                               const Rect& within, float share) {
    const Material* material = batch.material.Get();
    const Shader* shader = ShaderOf(batch);
    if (!shader) return;
    const GlProgram& program = ProgramOf(batch, *shader);
    if (!program.IsValid()) return;

    SetBuiltIns(batch.texture, target);
    // From the most particular to the most general: a batch's overrides beat its material, which
    // beats the shader's defaults. A null material is skipped.
    program.Use({&_builtIns, &batch.overrides, material, &shader->defaults}, _textures,
                DrawList::DrawsShrunk(batch.textureDensity, batch.texture->Stored().size, target.area.Size()));

    // Decided by the same test that CoveringBatch uses, so a batch that hides others is also drawn
    // without reading what lies beneath.
    const Blend blend = IsOpaqueWhereDrawn(batch, *shader) ? Blend::Opaque : shader->blend;
    SetBlend(blend);
    if (blend != Blend::Opaque) _stats.pixelsBlended += batch.coverage * share * target.area.width * target.area.height;
    const Rect area = ClippedArea(target.area, batch.clip).Intersection(within);
    if (area.IsEmpty()) return;
    if (!hidden.IsEmpty()) {
        // Around what a later batch hides, in up to four bands: below it, above it, and to either side.
        const Rect bands[] = {Rect::Between(area.Min(), {area.Max().x, hidden.Min().y}),
                              Rect::Between({area.Min().x, hidden.Max().y}, area.Max()),
                              Rect::Between({area.Min().x, hidden.Min().y}, {hidden.Min().x, hidden.Max().y}),
                              Rect::Between({hidden.Max().x, hidden.Min().y}, {area.Max().x, hidden.Max().y})};
        // For an area of 0 to 100 both ways and a hidden part of 20 to 60 by 30 to 70, the bands
        // hold 3000, 3000, 800 and 1600 pixels: 8400, which is 10000 less the hidden 1600. They do
        // not overlap, so no pixel is blended twice.
        for (const Rect& band : bands) {
            // The hidden part may reach beyond the area, and its bands with it.
            const Rect drawn = band.Intersection(area);
            if (drawn.IsEmpty()) continue;
            SetArea(glScissor, drawn);
            DrawTriangles(batch);
        }
        return;
    }
    SetArea(glScissor, area);
    DrawTriangles(batch);
}

void GraphicsDevice::DrawTriangles(const DrawList::Batch& batch) {
    // With an index buffer bound this is an offset in bytes, not an address: index 6 starts at
    // byte 24.
    const auto* indices = reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t));
    // Told the vertices that it reads, the software renderer shades them all ahead instead of looking each index up;
    // where other batches' vertices lie between, it would shade those too.
    if (batch.highestVertex - batch.lowestVertex < batch.vertexCount) {
        // Vertices 8 to 11 for a count of 4 pass the test, as 3 < 4; 8 to 19 would not, as 11 is
        // more than the batch has.
        glDrawRangeElements(GL_TRIANGLES, batch.lowestVertex, batch.highestVertex,
                            static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT, indices);
    } else {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT, indices);
    }
    // A batch cut into bands counts once for each band drawn.
    ++_stats.drawCalls;
    _stats.triangles += static_cast<int>(batch.indexCount / 3);
}

// Overwritten for every batch and pass, so it has to run before the program's Use. It also holds
// on to the texture until the values are cleared.
void GraphicsDevice::SetBuiltIns(const Asset<Texture>& texture, const DrawTarget& target) {
    _builtIns.SetTexture("_MainTex", texture);
    _builtIns.SetVector("_MainTexSize", {texture->Size(), 0, 0});
    _builtIns.SetVector("_TargetSize", {target.area.Size(), 0, 0});
    _builtIns.SetFloat("_Time", ShaderTime());
}

float GraphicsDevice::ShaderTime() {
    // At 1250 seconds shaders see 50.
    return std::fmod(Time::Now(), TimePeriod);
}

// Does at most one piece of work: a shader, then a loaded picture, then a drawable's texture. True
// means that there may be more; false that nothing is left or that the next upload would not end
// by `until`.
bool GraphicsDevice::PrepareOneAhead(std::chrono::steady_clock::time_point until, bool isFirst) {
    if (!_shadersAhead) {
        _shadersAhead.emplace();
        for (std::string& name : Shader::Names()) {
            // Passes are compiled under a key for their whole chain of effects, so their shaders
            // are not prepared singly.
            if (!name.starts_with("Post/")) _shadersAhead->emplace_back(std::move(name), Material::Keywords{});
        }
    }
    if (!_shadersAhead->empty()) {
        // Taken out by value, since the pop destroys the entry and the variants below may move the
        // vector.
        const auto [name, keywords] = std::move(_shadersAhead->back());
        _shadersAhead->pop_back();
        const Asset<Shader>& shader = FindShader(name);
        if (!shader) return true;
        // Only the plain entry adds the variants; if each variant did so too, the list would never
        // empty.
        if (keywords.empty()) {
            for (const std::string& variant : shader->variants)
                _shadersAhead->emplace_back(name, Material::Keywords{variant});
        }
        if (const GlProgram& program = ProgramOf(*shader, keywords); program.IsValid()) {
            // A shader that keeps opacity is drawn unblended where it is opaque, as a film is over its room.
            if (shader->keepsOpacity) {
                DrawNowhere(program, {shader->blend, Blend::Opaque}, shader->defaults);
            } else {
                DrawNowhere(program, {shader->blend}, shader->defaults);
            }
        }
        return true;
    }

    const Catalogue& catalogue = Catalogue::Instance();
    // Listed anew only when the old list is done and something has loaded since. The entries do
    // not keep their pictures alive.
    if (_picturesAhead.empty() && catalogue.LoadCount() != _listedLoadCount) {
        _listedLoadCount = catalogue.LoadCount();
        for (const Asset<Texture>& picture : catalogue.Loaded<Texture>()) _picturesAhead.push_back(picture.Shared());
    }
    // A large picture takes a good part of a frame to send: one begun just before the frame's time is up would
    // hold back the next frame by as much.
    using Clock = std::chrono::steady_clock;
    const auto upload = [&](const Asset<Texture>& texture, bool& isLeft) {
        const size_t bytes = texture->Stored().pixels.size();
        const auto start = Clock::now();
        // Judged by the speed of the last upload: at a nanosecond a byte, 4,000,000 bytes are
        // expected to take 4 ms.
        const std::chrono::duration<double> expected(_uploadSecondsPerByte * static_cast<double>(bytes));
        // The first piece is sent whatever it costs, or a picture too large for any frame's spare
        // time would wait for ever. `isLeft` tells a picture put off from one with nothing to
        // send.
        isLeft = !isFirst && start + expected > until;
        if (isLeft || !_textures.UploadAhead(texture)) return false;
        // Without bytes there is no speed to measure, and the division would be by zero.
        if (bytes > 0) {
            _uploadSecondsPerByte =
                std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(bytes);
        }
        return true;
    };
    bool isLeft = false;
    while (!_picturesAhead.empty()) {
        const Asset<Texture> picture = _picturesAhead.back().lock();
        if (picture && upload(picture, isLeft)) {
            _picturesAhead.pop_back();
            return true;
        }
        // Put off for lack of time, so it stays on the list for a later call. One that is gone or
        // needs no upload is dropped.
        if (isLeft) return false;
        _picturesAhead.pop_back();
    }
    // A film's first frame, shown before its camera is.
    for (const Ref<Drawable>& drawable : FindComponents<Drawable>()) {
        const Asset<Texture> texture = drawable->TextureAhead();
        if (texture && upload(texture, isLeft)) return true;
        if (isLeft) return false;
    }
    return false;
}

// Runs a program once per blend with an empty scissor, so the renderer meets each pairing before
// it is needed while no pixel changes. Without a last target that still exists it does nothing.
// The scissor stays empty afterwards, and the next Bind sets it again.
void GraphicsDevice::DrawNowhere(const GlProgram& program, std::initializer_list<Blend> blends,
                                 const PropertyBlock& defaults, const Asset<Texture>& picture) {
    if (!_lastTarget) return;
    const Asset<Texture> texture = _lastTarget->texture.lock();
    if (!texture && !_lastTarget->isWindow) return;
    glBindFramebuffer(GL_FRAMEBUFFER, texture ? _textures.DrawInto(texture) : 0);
    glScissor(0, 0, 0, 0);
    Upload(_fullScreen);
    SetBuiltIns(picture, {texture, Rect::Between({0, 0}, texture ? texture->Size() : picture->Size())});
    program.Use({&_builtIns, &defaults}, _textures, false);
    const DrawList::Batch& quad = _fullScreen.Batches().front();
    for (const Blend blend : blends) {
        SetBlend(blend);
        // Called directly rather than through DrawTriangles, which would count these draws in the
        // statistics.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quad.indexCount), GL_UNSIGNED_INT, nullptr);
    }
    // Otherwise the built-in values would keep the picture alive.
    _builtIns.Clear();
}

void GraphicsDevice::EndFrame() {
    // Has to come before the sweep: the last texture drawn would otherwise still have a holder and
    // be kept.
    _builtIns.Clear();
    if (_textures.Sweep() == 0) return;
    // The software renderer keeps what the last draws read until it begins to draw into another target, which under
    // a cover can be many frames later: the home's pictures, let go of as a shift loads, would then still be held as
    // the site's are decoded. A pixel cleared elsewhere and handed over lets them go now.
    glBindFramebuffer(GL_FRAMEBUFFER, _textures.DrawInto(_elsewhere));
    // The scissor left by the last draw may be empty or lie outside this texture, and the clear
    // would then touch nothing.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glFlush();
}

}  // namespace orvale
