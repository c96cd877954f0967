#pragma once

#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "engine/render/post_effect.h"

namespace orvale {

/// A set of changes to one kind of post effect. Whatever it leaves unset stays as it is.
/// The kinds are declared in drawn_effects.h and undrawn_effects.h.
class PEVolume {
public:
    virtual ~PEVolume() = default;

    virtual const std::type_info& TargetComponentType() const = 0;

    /// Takes over all that is set in `volume`; false, and no change, unless that is of this kind.
    virtual bool UpdateVolume(const PEVolume* volume) = 0;

    /// Writes all that is set into `component`; false, and no change, unless that is of exactly the target class.
    virtual bool ApplyToProfile(PostEffect* component) const = 0;

    std::optional<bool> active;
};

/// Sets are shared: whoever changes one changes it for every holder.
using PEVolumeList = std::vector<std::shared_ptr<PEVolume>>;

/// The three operations, for a `Volume` that can copy its parameters to anything with fields of the same names.
template <class Volume, class Effect>
class PEVolumeOf : public PEVolume {
public:
    const std::type_info& TargetComponentType() const override { return typeid(Effect); }

    bool UpdateVolume(const PEVolume* volume) override {
        const auto* other = dynamic_cast<const Volume*>(volume);
        if (other) other->CopySetTo(static_cast<Volume&>(*this));
        return other != nullptr;
    }

    bool ApplyToProfile(PostEffect* component) const override {
        if (!component || typeid(*component) != typeid(Effect)) return false;
        static_cast<const Volume&>(*this).CopySetTo(static_cast<Effect&>(*component));
        return true;
    }
};

}  // namespace orvale
