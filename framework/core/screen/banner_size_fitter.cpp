/*
 * Turns a banner height in pixels into canvas units and makes it, plus a margin, the rectangle's
 * lower offset.
 */
#include "framework/core/screen/banner_size_fitter.h"

#include "framework/core/screen/device_manager.h"

namespace orvale {

void BannerSizeFitter::ExecuteFitterCall() {
    if (!_canvas || !_rect) return;
    // The length of the matrix's Y axis is the canvas's scale: at 3 pixels per unit, a 90 pixel
    // banner and a margin of 10 give 40.
    const float pixelsPerUnit = glm::length(RectTransform::Of(_canvas->Owner())->ScreenMatrix()[AxisY]);
    _rect->SetOffsets({_rect->OffsetMin().x, BannerHeight() / pixelsPerUnit + _marginHeight}, _rect->OffsetMax());
}

float BannerSizeFitter::BannerHeight() const {
    if (Device::Instance().isDesktop) return 0;
    return DeviceManager::IsTablet() ? _bannerHeightTabletHeightPixels : _bannerHeightPixels;
}

}  // namespace orvale
