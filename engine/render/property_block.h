#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/render/texture.h"

namespace orvale {

/// Values for a shader's uniforms, by name. A value that the shader does not have is ignored.
class PropertyBlock {
public:
    using Value = std::variant<float, Vector4, Asset<Texture>>;

    struct Property {
        std::string name;
        Value value;

        bool operator==(const Property&) const = default;
    };

    void Set(std::string_view name, Value value);
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
    void SetColor(std::string_view name, Color color) { Set(name, Vector4(color.r, color.g, color.b, color.a)); }

    /// No texture is drawn as plain white.
    void SetTexture(std::string_view name, Asset<Texture> texture) { Set(name, std::move(texture)); }

    /// These give zero or nothing for a name that has no value of that kind.
    float GetFloat(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Asset<Texture> GetTexture(std::string_view name) const;

    const Value* Find(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }

    const std::vector<Property>& Properties() const { return _properties; }
    bool IsEmpty() const { return _properties.empty(); }
    void Clear() { _properties.clear(); }

    bool operator==(const PropertyBlock&) const = default;

private:
    template <class T>
    T Get(std::string_view name) const;

    std::vector<Property> _properties;
};

/// A record of numbers, lists of two to four numbers, "#RRGGBBAA" colours and addresses of textures.
template <>
struct Codec<PropertyBlock> {
    static void Read(const DataNode& node, PropertyBlock& block);
};

}  // namespace orvale
