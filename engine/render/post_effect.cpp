/*
 * Builds post-processing profiles from JSON and picks the effects to draw. Registered classes
 * supply a reader by name, a profile is filled through those readers, and a volume swaps the
 * shared profile for its own clone when it is created. ActiveEffects then reads the volumes' own
 * profiles, so registration has to come before any profile loads.
 */
#include "engine/render/post_effect.h"

#include <map>

#include "engine/scene/world.h"

namespace orvale {
namespace {

auto& Readers() {
    // Made on first use, so that registration works even while other statics are being set up.
    // std::less<> lets a string_view be looked up without a copy.
    static std::map<std::string, PostEffectRegistry::Reader, std::less<>> readers;
    return readers;
}

}  // namespace

PostEffectRegistry::Reader PostEffectRegistry::Find(std::string_view name) {
    const auto found = Readers().find(name);
    return found == Readers().end() ? nullptr : found->second;
}

void PostEffectRegistry::Add(const std::string& typeName, Reader reader) {
    // "orvale::Vignette" is kept as "Vignette". Without a colon rfind gives npos, and npos + 1 is
    // 0, so the whole name stays. The first class of a name holds; emplace ignores later ones.
    Readers().emplace(typeName.substr(typeName.rfind(':') + 1), reader);
}

Asset<PostProcessProfile> PostProcessProfile::Load(const AssetFile& file) {
    auto profile = MakeAsset<PostProcessProfile>();
    profile->name = file.Stem();
    for (const auto& [name, fields] : file.Json().Members()) {
        const auto read = PostEffectRegistry::Find(name);
        if (!read) fields.Fail("there is no post effect of this name");
        profile->effects.push_back(read(fields));
    }
    return profile;
}

PostEffect* PostProcessProfile::Find(const std::type_info& type) const {
    for (const auto& held : effects) {
        PostEffect& effect = *held;
        // typeid of a reference to a polymorphic class gives the class of the object itself, so a
        // class derived from the wanted one does not match.
        if (typeid(effect) == type) return &effect;
    }
    return nullptr;
}

void PostProcessVolume::OnCreate() {
    if (!profile) return;
    // The volume gets an empty profile of its own before the clones go in, so the shared asset is
    // left unchanged.
    const auto shared = std::exchange(profile, MakeAsset<PostProcessProfile>());
    profile->name = shared->name;
    for (const auto& effect : shared->effects) profile->effects.push_back(effect->Clone());
}

std::vector<const PostEffect*> PostProcessVolume::ActiveEffects() {
    const PostProcessProfile* newest = nullptr;
    for (const Ref<PostProcessVolume>& volume : FindComponents<PostProcessVolume>()) {
        // No break: the last match in the order of FindComponents wins.
        if (volume->IsActiveAndEnabled() && volume->profile) newest = volume->profile.Get();
    }
    if (!newest) return {};

    std::vector<const PostEffect*> active;
    for (const auto& effect : newest->effects) {
        // These pointers belong to the volume's profile and hold only as long as it keeps those
        // effects.
        if (effect->IsActive() && !effect->ShaderName().empty()) active.push_back(effect.get());
    }
    return active;
}

}  // namespace orvale
