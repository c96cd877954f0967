#pragma once

#include <string>
#include <string_view>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace orvale {

/// The base of the components that draw an image or a sprite through a material of their own.
/// One whose shader or target is missing has no material, and shows nothing.
class ShaderEffect : public Component {
public:
    const Asset<Material>& EffectMaterial() const { return _material; }

protected:
    /// Chooses the `Image` or `SpriteRenderer` to work on, and remembers the material that it has. False without one.
    template <class Target>
    bool Bind(const Ref<Target>& target) {
        if (!target) return false;
        _target = target;
        _slot = &target->material;
        _originalMaterial = target->material;
        return true;
    }

    const Asset<Material>& OriginalMaterial() const { return _originalMaterial; }
    bool OriginalUses(std::string_view shaderName) const;

    /// Each makes the effect's material and puts it on the target. A missing shader logs `error` and gives false.
    bool CreateMaterial(const std::string& shaderName, std::string_view error);
    bool CopyOrCreateMaterial(const std::string& shaderName, std::string_view error);
    void Adopt(Asset<Material> material);

    /// Whether the target has the effect's material, and not the original one.
    bool IsWorn() const { return _target && *_slot == _material; }
    void SetWorn(bool isWorn);

    /// Does nothing without a material.
    void SetProperty(std::string_view name, float value);
    void SetProperty(std::string_view name, Color value);
    void SetKeyword(std::string_view keyword, bool isEnabled);

    /// Takes a material that the effect made off the target.
    void OnDestroy() override;

private:
    Ref<Component> _target;

    /// The material field of `_target`.
    Asset<Material>* _slot = nullptr;
    Asset<Material> _material;
    Asset<Material> _originalMaterial;

    ORVALE_FIELDS(ShaderEffect, Component)
};

}  // namespace orvale
