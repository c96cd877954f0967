#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace orvale {

/// Raises the bottom edge of a rectangle above the place of an advertisement banner, which desktops do not have.
class BannerSizeFitter : public Component {
public:
    void ExecuteFitterCall();

private:
    void OnStart() override { ExecuteFitterCall(); }
    float BannerHeight() const;

    Ref<Canvas> _canvas;
    Ref<RectTransform> _rect;
    float _marginHeight = 10;
    float _bannerHeightPixels = 90;
    float _bannerHeightTabletHeightPixels = 90;

    ORVALE_FIELDS(BannerSizeFitter, Component, _canvas, _rect, _marginHeight, _bannerHeightPixels,
                  _bannerHeightTabletHeightPixels)
};

}  // namespace orvale
