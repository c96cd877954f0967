#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/render/property_block.h"

/// The kinds of parameter that a post effect has, and what is done with each.
namespace orvale::post {

/// A number that stays within its range, whatever is written to it.
class Clamped {
public:
    constexpr Clamped(float initial = 0, float least = 0, float most = 1)
        : _value(initial), _least(least), _most(most) {}

    Clamped& operator=(float value) {
        _value = std::clamp(value, _least, _most);
        return *this;
    }
    operator float() const { return _value; }

private:
    float _value, _least, _most;
};

using TextureParameter = Asset<Texture>;

/// A texture that a parameter set can take away again, by holding an empty one.
struct RemovableTexture : Asset<Texture> {
    using Asset::operator=;
};

/// How a parameter set holds a parameter: a reference is unset when it is empty, and all else is optional.
template <class T>
std::optional<T> SettingFor(T);
template <class T>
Asset<T> SettingFor(Asset<T>);
std::optional<float> SettingFor(Clamped);
std::optional<Asset<Texture>> SettingFor(RemovableTexture);

template <class T>
void CopyIfSet(const std::optional<T>& setting, auto& target) {
    if (setting) target = *setting;
}

template <class T>
void CopyIfSet(const Asset<T>& setting, Asset<T>& target) {
    if (setting) target = setting;
}

/// The parameter `edgeSize` is the shader's "_EdgeSize". A texture `mask` also sets "_UseMask" to whether there is one.
void WriteProperty(PropertyBlock& block, std::string_view parameter, float value);
void WriteProperty(PropertyBlock& block, std::string_view parameter, Vector2 value);
void WriteProperty(PropertyBlock& block, std::string_view parameter, Vector4 value);
void WriteProperty(PropertyBlock& block, std::string_view parameter, Color value);
void WriteProperty(PropertyBlock& block, std::string_view parameter, const Asset<Texture>& value);

template <NamedEnum E>
void WriteProperty(PropertyBlock& block, std::string_view parameter, E value) {
    WriteProperty(block, parameter, static_cast<float>(value));
}

}  // namespace orvale::post

namespace orvale {

template <>
struct Codec<post::Clamped> {
    static void Read(const DataNode& node, post::Clamped& value) { value = node.As<float>(); }
};

template <>
struct Codec<post::RemovableTexture> : Codec<Asset<Texture>> {};

}  // namespace orvale
