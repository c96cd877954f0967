#pragma once

namespace orvale {

/// A sprite effect that looks different to the heat camera. An anomaly tells those on its objects every frame.
class IThermographySprite {
public:
    virtual ~IThermographySprite() = default;

    virtual void SetThermographyMode(bool isThermography) = 0;
};

}  // namespace orvale
