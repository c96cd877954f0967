#pragma once

#include "engine/ui/rect_transform.h"

/// Puts what marks the partner's doings onto the local HUD. The partner sends a pointer as a fraction of its screen,
/// from the bottom left, and a hold as a point of the site, which both players' cameras at one location see alike.
namespace orvale::MultiWorldAnchorUi {

/// Whether the local player is watching that camera now.
bool IsSameLocation(int anchorLocationIndex);

/// Where, in its parent, `target` stands over that fraction of the screen, moved by `offset` screen pixels. False
/// without a target or a HUD.
bool TryResolveNormalizedLocalPosition(Vector2 normalizedPosition, Vector2 offset, const Ref<RectTransform>& target,
                                       Vector2& localPosition);

/// The same for a point of the site, as the local camera shows it. False without a target or a camera.
bool TryResolveLocalPosition(Vector2 worldPosition, Vector2 offset, const Ref<RectTransform>& target,
                             Vector2& localPosition);

/// Keeps `target`, as large as it is drawn, whole inside its parent rectangle; one that is larger than its parent is
/// centred on that axis.
Vector2 ClampInsideParent(const RectTransform& target, Vector2 localPoint);

/// Moves `target` there, in its parent's space.
void Place(const Ref<RectTransform>& target, Vector2 localPosition);

}  // namespace orvale::MultiWorldAnchorUi
