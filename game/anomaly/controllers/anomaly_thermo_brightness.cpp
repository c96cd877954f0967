/*
 * Lets many sprites share one material while each keeps its own brightness in its renderer's
 * property block. Apply does the setup on its first call and afterwards writes only on a change.
 */
#include "game/anomaly/controllers/anomaly_thermo_brightness.h"

#include "engine/base/service.h"
#include "engine/maths/scalar.h"
#include "game/common/game_log.h"

namespace orvale {

namespace {

constexpr GameLog Logger{"AnomalyThermoBrightness"};

struct SharedBrightnessMaterial {
    Asset<Material> material;
};

}  // namespace

void AnomalyThermoBrightness::Setup() {
    _renderer = GetComponent<SpriteRenderer>();
    if (!_renderer) return;

    Asset<Material>& shared = Service<SharedBrightnessMaterial>().material;
    // The first sprite to get here creates the material; later ones reuse it.
    if (!shared) {
        const auto shader = Shader::Find(ShaderName);
        if (!shader)
            return Logger.Error("シェーダーが見つかりません: {}（Always Included Shadersへの登録が必要）", ShaderName);
        shared = MakeAsset<Material>(shader);
    }
    _renderer->material = shared;
}

void AnomalyThermoBrightness::Apply(bool isThermographyMode) {
    // The flag is set before the outcome is known, so a failed setup is not tried again.
    if (!std::exchange(_isSetup, true)) Setup();
    const float target = isThermographyMode ? _thermoBrightness : 1;
    // The remembered value starts empty, so the first call always writes.
    if (!_renderer || std::exchange(_appliedBrightness, target) == target) return;

    PropertyBlock& properties = _renderer->properties;
    if (Approximately(target, 1)) return properties.Clear();

    const bool hasMask = _thermoMaskSprite && _thermoMaskSprite->texture;
    properties.SetFloat("_Brightness", target);
    properties.SetFloat("_UseMask", hasMask ? 1 : 0);
    if (hasMask) properties.SetTexture("_MaskTex", _thermoMaskSprite->texture);
}

}  // namespace orvale
