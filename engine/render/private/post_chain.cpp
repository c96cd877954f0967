/*
 * Turns a list of post effects into passes and runs them, each pass reading the picture that the
 * one before left. Plan groups the effects and sorts their values into uniforms and zeros, and
 * both Apply and NoteHidden go through it, so a pass readied while hidden is grouped as Apply
 * would group it. The pictures between passes come from a pool that EndFrame ages.
 */
#include "engine/render/private/post_chain.h"

#include <cmath>

namespace orvale {
namespace {

/// Few, as dragging the window's edge asks for a new size in every frame.
constexpr int FramesKeptIdle = 4;

/// The size to draw a pass at, when its last effect needs no more than `rows`.
Vector2Int PassSize(Vector2Int full, int rows) {
    // With a full size of 1920 by 1080 and 270 rows this gives 480 by 270.
    return rows > 0 && rows < full.y ? Vector2Int(full.x * rows / full.y, rows) : full;
}

// Minus zero does not count, as the constant that takes the value's place is plain 0.0.
bool IsZero(const PropertyBlock::Value& value) {
    const float* number = std::get_if<float>(&value);
    return number && *number == 0 && !std::signbit(*number);
}

}  // namespace

Asset<Texture> PostChain::Borrow(Vector2Int size) {
    for (Spare& spare : _spares) {
        // A count of 1 means that only the pool holds the texture.
        if (spare.texture.Shared().use_count() == 1 && spare.texture->Size() == size) {
            spare.idleFrames = 0;
            return spare.texture;
        }
    }
    return _spares.emplace_back(Spare{MakeAsset<RenderTexture>(size)}).texture;
}

void PostChain::Apply(std::span<const PostEffect* const> effects, Asset<Texture> source, const DrawTarget& target) {
    const Vector2Int fullSize = target.area.Size();
    const std::vector<Pass> passes = Plan(effects);
    for (const Pass& pass : passes) {
        const Vector2Int size = PassSize(fullSize, pass.effects.back().shader->rows);
        if (&pass == &passes.back() && size == fullSize) {
            if (_device.DrawPass(pass.effects, pass.properties, source, target)) return;
        } else if (const auto result = Borrow(size);
                   _device.DrawPass(pass.effects, pass.properties, source, DrawTarget::Whole(result))) {
            // Letting go of the old source frees it for the next pass to borrow, so passes of one
            // size take turns with two textures. A pass that fails to draw leaves the source as it
            // was and is skipped.
            source = result;
        }
    }
    _device.Copy(source, target);
}

void PostChain::NoteHidden(std::span<const PostEffect* const> effects, Vector2Int size) {
    _hidden = Plan(effects);
    _hiddenSize = size;
}

bool PostChain::ReadyOneAhead() {
    while (!_hidden.empty()) {
        const Pass pass = std::move(_hidden.back());
        _hidden.pop_back();
        if (_device.WasPassDrawn(pass.effects)) continue;
        // From a picture of the kind that its source would be.
        _device.ReadyPass(pass.effects, pass.properties, Borrow(_hiddenSize));
        return true;
    }
    return false;
}

void PostChain::EndFrame() {
    for (Spare& spare : _spares) ++spare.idleFrames;
    // A texture goes at the fifth call since it was last borrowed.
    std::erase_if(_spares, [](const Spare& spare) { return spare.idleFrames > FramesKeptIdle; });
}

std::vector<PostChain::Pass> PostChain::Plan(std::span<const PostEffect* const> effects) {
    std::vector<Pass> passes;
    for (const PostEffect* effect : effects) {
        const Asset<Shader>& shader = _device.FindShader(effect->ShaderName());
        if (!shader) continue;
        // An effect with a row count ends its pass, which is why Apply asks only the last effect
        // for its size.
        if (passes.empty() || shader->gathers || passes.back().effects.back().shader->rows > 0) passes.emplace_back();

        Pass& pass = passes.back();
        PropertyBlock properties = shader->defaults;
        effect->WriteProperties(properties);
        // Taken before the effect is added, so the number is its index in the pass, as ForEffects
        // counts.
        const std::string prefix = ShaderSource::UniformPrefix(pass.effects.size());
        PassEffect& drawn = pass.effects.emplace_back(PassEffect{shader, {}});
        for (const auto& [name, value] : properties.Properties()) {
            if (IsZero(value)) {
                drawn.zeros.push_back(name);
            } else {
                pass.properties.Set(prefix + name, value);
            }
        }
    }
    return passes;
}

}  // namespace orvale
