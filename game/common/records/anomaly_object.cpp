/*
 * Gives an object the id by which reports recognise it, either a new one or that of the object it
 * stands in for. The sprite and collider are looked up on each call, not cached.
 */
#include "game/common/records/anomaly_object.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/collider_2d.h"
#include "engine/system/guid.h"
#include "game/common/game_log.h"

namespace orvale {

namespace {
constexpr GameLog Logger{"AnomalyObject"};
}

void AnomalyObject::CreateUniqueId() {
    // An id once given is kept: a second call, or one after `SetDummy` copied an id, only logs.
    if (!_uniqueId.empty()) return Logger.Warning("ユニークIDの重複作成：{}", ParentName());
    _uniqueId = Guid::New().ToString();
}

void AnomalyObject::SetDummy(const AnomalyObject& target) {
    // Copies the id as it is now, so `target` needs its own first.
    _uniqueId = target._uniqueId;
    _isDummy = true;
}

Ref<SpriteRenderer> AnomalyObject::Renderer() const {
    return GetComponent<SpriteRenderer>();
}

Ref<Collider2D> AnomalyObject::Collider() const {
    return GetComponent<Collider2D>();
}

int AnomalyObject::SortingOrder() const {
    const auto renderer = Renderer();
    return renderer ? renderer->sortingOrder : 0;
}

void AnomalyObject::SetRendererActiveSafe(bool isActive) {
    if (const auto renderer = Renderer()) renderer->SetEnabled(isActive);
}

std::string AnomalyObject::ParentName() const {
    const auto parent = Owner()->Parent();
    return parent ? parent->name : "";
}

}  // namespace orvale
