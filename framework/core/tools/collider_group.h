#pragma once

#include <string>
#include <vector>

#include "engine/scene/collider_2d.h"
#include "framework/core/managers/custom_component.h"

namespace orvale {

/// Names a collider together with the object that places it.
class ColliderInfo : public CustomComponent {
public:
    const Ref<SceneObject>& Transform() const { return _transform; }
    const Ref<Collider2D>& Collider() const { return _collider; }

private:
    Ref<SceneObject> _transform;
    Ref<Collider2D> _collider;

    ORVALE_FIELDS(ColliderInfo, CustomComponent, _transform, _collider)
};

/// Holds, as data only, colliders that belong together and the outline around them.
class ColliderGroup : public Component {
    std::string _tag;
    Ref<PolygonCollider2D> _polygonCollider;
    Vector3 _offset{0};
    std::vector<Ref<ColliderInfo>> _colliderList;
    bool _isOuterGarden = false;

    ORVALE_FIELDS(ColliderGroup, Component, _tag, _polygonCollider, _offset, _colliderList, _isOuterGarden)
};

}  // namespace orvale
