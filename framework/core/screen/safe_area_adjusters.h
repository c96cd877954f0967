#pragma once

#include "engine/ui/rect_transform.h"
#include "framework/core/screen/screen_data.h"

/// Components that keep a rectangle clear of notches and rounded corners. Each moves its anchors once, and expects its
/// parent to cover the screen.
namespace orvale {

class SafeAreaAdjusterBase : public Component {
public:
    virtual void UpdateSafeArea(const ScreenData& screenData) = 0;

protected:
    void OnCreate() override;

    Ref<RectTransform> _rectTransform;
    ScreenData _lastScreenData;

private:
    ORVALE_FIELDS(SafeAreaAdjusterBase, Component)
};

enum class SafeAreaAlignment { Left, Right };
BOOST_DESCRIBE_ENUM(SafeAreaAlignment, Left, Right)

/// Keeps one side clear. The back image covers the strip given up, and as much again beyond the screen's edge.
class SafeAreaAdjusterForOneSide : public SafeAreaAdjusterBase {
public:
    void UpdateSafeArea(const ScreenData& screenData) override;

private:
    SafeAreaAlignment _safeAreaAlignment = SafeAreaAlignment::Left;
    Ref<RectTransform> _backImage;

    ORVALE_FIELDS(SafeAreaAdjusterForOneSide, SafeAreaAdjusterBase, _safeAreaAlignment, _backImage)
};

enum class SafeAreaMode { None, Vertical, Horizontal, Both };
BOOST_DESCRIBE_ENUM(SafeAreaMode, None, Vertical, Horizontal, Both)

/// Keeps a panel clear along one axis or both. The back image's mode names the axes along which it fills its parent.
class SafeAreaAdjusterForPanel : public SafeAreaAdjusterBase {
public:
    void UpdateSafeArea(const ScreenData& screenData) override;

private:
    Anchors BackAnchors(const Rect& safe) const;

    SafeAreaMode _SafeAreaMode = SafeAreaMode::Both;
    SafeAreaMode _backSafeAreaMode = SafeAreaMode::None;

    /// Makes the back image overhang instead of stopping at the safe area.
    bool _isBackExpansion = false;
    Ref<RectTransform> _backImage;

    ORVALE_FIELDS(SafeAreaAdjusterForPanel, SafeAreaAdjusterBase, _SafeAreaMode, _backSafeAreaMode, _isBackExpansion,
                  _backImage)
};

/// Covers exactly the safe area, from its first frame on.
class OverlaySafeArea : public Component {
    void OnStart() override;

    ORVALE_FIELDS(OverlaySafeArea, Component)
};

}  // namespace orvale
