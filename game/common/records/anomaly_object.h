#pragma once

#include <string>

#include "framework/core/managers/custom_component.h"

namespace orvale {

class Collider2D;
class SpriteRenderer;

/// Marks something that the player can touch to report an anomaly. Its object carries a sprite and a collider.
class AnomalyObject : public CustomComponent {
public:
    /// What a report matches objects by; empty until it is made.
    const std::string& UniqueId() const { return _uniqueId; }
    void CreateUniqueId();
    bool IsEqualUniqueId(const AnomalyObject& target) const { return _uniqueId == target._uniqueId; }

    /// From now on a touch on this counts as one on `target`.
    void SetDummy(const AnomalyObject& target);
    bool IsDummy() const { return _isDummy; }

    Ref<SpriteRenderer> Renderer() const;
    Ref<Collider2D> Collider() const;

    /// 0 without a sprite.
    int SortingOrder() const;
    void SetRendererActiveSafe(bool isActive);

    std::string ParentName() const;

private:
    std::string _uniqueId;
    bool _isDummy = false;

    ORVALE_FIELDS(AnomalyObject, CustomComponent)
};

}  // namespace orvale
