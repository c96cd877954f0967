#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/type_name.h"
#include "engine/render/property_block.h"
#include "engine/scene/component.h"

namespace orvale {

/// One effect of a post-processing profile: a switch, and the parameters that a derived class lists.
class PostEffect {
public:
    virtual ~PostEffect() = default;

    virtual std::unique_ptr<PostEffect> Clone() const = 0;

    /// Whether the effect changes the picture as it is set now.
    virtual bool IsActive() const { return active; }

    /// Empty for an effect that only holds its parameters.
    virtual std::string_view ShaderName() const { return {}; }
    virtual void WriteProperties(PropertyBlock& /*properties*/) const {}

    bool active = true;

    ORVALE_RECORD(PostEffect, active)
};

/// The effect classes that profiles can name, without their namespace. Like the `ComponentRegistry`, it is filled
/// before anything loads.
class PostEffectRegistry {
public:
    using Reader = std::unique_ptr<PostEffect> (*)(const DataNode& fields);

    template <std::derived_from<PostEffect>... T>
    static void Add() {
        (Add(TypeName<T>(), &Read<T>), ...);
    }

    static Reader Find(std::string_view name);

private:
    template <class T>
    static std::unique_ptr<PostEffect> Read(const DataNode& fields) {
        return std::make_unique<T>(fields.As<T>());
    }

    static void Add(const std::string& typeName, Reader reader);
};

/// Effects in the order they are applied: `{"Vignette": {"active": false, "intensity": 0.3}, ...}`.
struct PostProcessProfile {
    std::string name;
    std::vector<std::unique_ptr<PostEffect>> effects;

    static Asset<PostProcessProfile> Load(const AssetFile& file);

    /// The first effect of exactly this class, or null.
    PostEffect* Find(const std::type_info& type) const;

    template <std::derived_from<PostEffect> T>
    T* Find() const {
        return static_cast<T*>(Find(typeid(T)));
    }
};

/// Gives its profile to every camera that asks for post-processing. Of several volumes, the newest holds.
/// It starts with a copy of the profile that it was given, so that what a scene changes ends with the scene.
class PostProcessVolume : public Component {
public:
    /// The effects that are to be drawn now, in order.
    static std::vector<const PostEffect*> ActiveEffects();

    Asset<PostProcessProfile> profile;

private:
    void OnCreate() override;

    ORVALE_FIELDS(PostProcessVolume, Component, profile)
};

}  // namespace orvale
