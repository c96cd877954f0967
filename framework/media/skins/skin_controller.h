#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphics/image.h"
#include "framework/core/managers/custom_component.h"
#include "framework/core/objects/identifier_helper.h"

namespace orvale {

/// One picture of a skin and where it goes: to the sprite renderer, or failing that to the image.
struct SkinInfo {
    std::string targetName;
    IdentifierType identifierType = IdentifierType::Unknown;
    Ref<SpriteRenderer> targetSpriteRenderer;
    Ref<Image> targetImage;

    ORVALE_RECORD(SkinInfo, targetName, identifierType, targetSpriteRenderer, targetImage)
};

/// Dresses its targets whenever `SkinManager` changes the skin, from `InitializeAsync` on.
class SkinController : public CustomComponent {
public:
    Task<> InitializeAsync(float deltaTime) override;
    Task<> ChangeSkin();

private:
    std::vector<SkinInfo> _skinInfos;

    ORVALE_FIELDS(SkinController, CustomComponent, _skinInfos)
};

}  // namespace orvale
