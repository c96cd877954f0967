/*
 * Swaps the material of one image or sprite between its original and the effect's own. `Bind`
 * comes first, then a material is made or copied, and `Adopt` stores it and puts it on. Properties
 * and keywords go to the effect's material.
 */
#include "game/effects/shading/shader_effect.h"

#include "engine/base/log.h"

namespace orvale {

bool ShaderEffect::OriginalUses(std::string_view shaderName) const {
    return _originalMaterial && _originalMaterial->GetShader()->name == shaderName;
}

bool ShaderEffect::CreateMaterial(const std::string& shaderName, std::string_view error) {
    const Asset<Shader> shader = Shader::Find(shaderName);
    if (!shader) {
        Log::Error(error);
        return false;
    }
    Adopt(MakeAsset<Material>(shader));
    return true;
}

bool ShaderEffect::CopyOrCreateMaterial(const std::string& shaderName, std::string_view error) {
    if (!OriginalUses(shaderName)) return CreateMaterial(shaderName, error);
    // The copy starts with the original's values.
    Adopt(MakeAsset<Material>(*_originalMaterial));
    return true;
}

void ShaderEffect::Adopt(Asset<Material> material) {
    _material = std::move(material);
    SetWorn(true);
}

void ShaderEffect::SetWorn(bool isWorn) {
    // `_slot` points into the target, so it is followed only while the target exists.
    if (_target) *_slot = isWorn ? _material : _originalMaterial;
}

void ShaderEffect::SetProperty(std::string_view name, float value) {
    if (_material) _material->SetFloat(name, value);
}

void ShaderEffect::SetProperty(std::string_view name, Color value) {
    if (_material) _material->SetColor(name, value);
}

void ShaderEffect::SetKeyword(std::string_view keyword, bool isEnabled) {
    if (_material) _material->SetKeyword(keyword, isEnabled);
}

void ShaderEffect::OnDestroy() {
    // An effect that adopted the original itself leaves it in place. Otherwise the slot is
    // emptied, not restored; a class that wants the original back calls `SetWorn(false)`
    // beforehand.
    if (IsWorn() && _material != _originalMaterial) *_slot = nullptr;
    _material = nullptr;
}

}  // namespace orvale
