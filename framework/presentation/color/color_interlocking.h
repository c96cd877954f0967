#pragma once

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace orvale {

/// Copies an image's colour to a target whenever it changes, to eight bits a channel.
/// A colour that others give the target stays until then.
class ColorInterlocking : public Component {
private:
    virtual Ref<Graphic> Target() const = 0;

    void OnStart() override;
    void OnUpdate() override;

    Ref<Image> _baseImage;
    Color _targetColor;

    ORVALE_FIELDS(ColorInterlocking, Component, _baseImage)
};

class ColorInterlockingImage final : public ColorInterlocking {
    Ref<Graphic> Target() const override { return _targetImage; }

    Ref<Image> _targetImage;

    ORVALE_FIELDS(ColorInterlockingImage, ColorInterlocking, _targetImage)
};

class ColorInterlockingText final : public ColorInterlocking {
    Ref<Graphic> Target() const override { return _targetText; }

    Ref<Text> _targetText;

    ORVALE_FIELDS(ColorInterlockingText, ColorInterlocking, _targetText)
};

}  // namespace orvale
