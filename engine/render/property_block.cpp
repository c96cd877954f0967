/*
 * Keeps named shader values in a small list searched from the front, and fills it from data.
 * Setting a name again replaces its value in place, so names stay unique and in the order first
 * set; comparing two blocks depends on that order too.
 */
#include "engine/render/property_block.h"

#include <algorithm>

namespace orvale {

void PropertyBlock::Set(std::string_view name, Value value) {
    const auto property = std::ranges::find(_properties, name, &Property::name);
    if (property != _properties.end()) {
        property->value = std::move(value);
    } else {
        _properties.push_back({std::string(name), std::move(value)});
    }
}

const PropertyBlock::Value* PropertyBlock::Find(std::string_view name) const {
    const auto property = std::ranges::find(_properties, name, &Property::name);
    return property == _properties.end() ? nullptr : &property->value;
}

template <class T>
T PropertyBlock::Get(std::string_view name) const {
    // A missing name gives a null pointer, which get_if passes on as null, just as it does for a
    // value of another kind.
    const T* value = std::get_if<T>(Find(name));
    return value ? *value : T();
}

float PropertyBlock::GetFloat(std::string_view name) const {
    return Get<float>(name);
}

Vector4 PropertyBlock::GetVector(std::string_view name) const {
    return Get<Vector4>(name);
}

Color PropertyBlock::GetColor(std::string_view name) const {
    const Vector4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

Asset<Texture> PropertyBlock::GetTexture(std::string_view name) const {
    return Get<Asset<Texture>>(name);
}

void Codec<PropertyBlock>::Read(const DataNode& node, PropertyBlock& block) {
    for (const auto& [name, value] : node.Members()) {
        if (value.IsNumber()) {
            block.SetFloat(name, value.As<float>());
        } else if (value.IsList()) {
            // What a shorter list leaves out keeps these values: 3 and 5 become (3, 5, 0, 1).
            float numbers[] = {0, 0, 0, 1};
            ReadNumbers(value, numbers, 2);
            block.SetVector(name, {numbers[0], numbers[1], numbers[2], numbers[3]});
        } else if (value.IsText() && value.Text().starts_with('#')) {
            block.SetColor(name, value.As<Color>());
        } else {
            block.SetTexture(name, value.As<Asset<Texture>>());
        }
    }
}

}  // namespace orvale
