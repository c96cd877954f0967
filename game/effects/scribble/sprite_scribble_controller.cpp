/*
 * Draws a sprite through a scribble material made in `OnStart`. While the effect is enabled, every
 * update copies the fields to the material; enabling and disabling swap it with the original one.
 * The renderer must be bound before the material is adopted, or there is no target to put it on.
 */
#include "game/effects/scribble/sprite_scribble_controller.h"

#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"

namespace orvale {
namespace {

// Tries the exact name, then takes the first shader found whose name contains "ScribbleEffect", so
// "UI/ScribbleEffect" would do as well. Null when there is none.
Asset<Shader> FindScribbleShader() {
    if (const auto shader = Shader::Find("Sprites/ScribbleEffect")) return shader;
    Log::Error("Sprites/ScribbleEffectシェーダーが見つかりません！");

    for (const std::string& name : Shader::Names()) {
        if (name.find("ScribbleEffect") == std::string::npos) continue;
        if (const auto shader = Shader::Find(name)) {
            Log::Info("代替シェーダーを発見: " + name);
            return shader;
        }
    }
    Log::Error("ScribbleEffectシェーダーが全く見つかりません！シェーダーファイルを確認してください。");
    return nullptr;
}

}  // namespace

void SpriteScribbleController::OnStart() {
    if (!Bind(GetComponent<SpriteRenderer>())) return Log::Error("SpriteRendererコンポーネントがありません！");
    const Asset<Shader> shader = FindScribbleShader();
    if (!shader) return;

    Adopt(MakeAsset<Material>(shader));
    EffectMaterial()->name = "SpriteScribbleMaterial_Instance";
    // `Adopt` has just put the material on. This takes it off again if the effect was disabled
    // before the start.
    SetWorn(_isEffectEnabled);
    Push();
}

void SpriteScribbleController::OnUpdate() {
    if (_isEffectEnabled) Push();
}

void SpriteScribbleController::OnDestroy() {
    // The original goes back first, since the base class would empty the renderer's slot if it
    // still found the effect's material there.
    SetWorn(false);
    ShaderEffect::OnDestroy();
}

void SpriteScribbleController::SetShowOriginalSprite(bool isShown) {
    showOriginalSprite = isShown;
    // Sent at once, as 1 or 0, so it also reaches the material of a disabled effect, which
    // `OnUpdate` passes over.
    SetProperty("_ShowSprite", isShown);
}

void SpriteScribbleController::SetEffectEnabled(bool isEnabled) {
    _isEffectEnabled = isEnabled;
    SetWorn(isEnabled);
}

void SpriteScribbleController::ResetToDefaults() {
    ResetLines();
    showOriginalSprite = false;
    useTextureColor = true;
    colorSampleOffset = UsualSampleOffset;
    Push();
}

void SpriteScribbleController::Push() {
    PushLines();
    SetProperty("_ShowSprite", showOriginalSprite);
    SetProperty("_UseTextureColor", useTextureColor);
    SetProperty("_ColorSampleOffset", colorSampleOffset);
}

}  // namespace orvale
