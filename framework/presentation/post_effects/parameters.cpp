/*
 * Stores effect parameters in a property block: the overloads differ by value type, and all get
 * the shader's name for the parameter from PropertyName.
 */
#include "framework/presentation/post_effects/parameters.h"

#include <cctype>
#include <string>

namespace orvale::post {
namespace {

// With the prefix "_Use", `overlayTex` becomes "_UseOverlayTex": the index prefix.size() is where
// the parameter's own first letter lands. The parameter must not be empty.
std::string PropertyName(std::string_view parameter, const std::string& prefix = "_") {
    std::string name = prefix + std::string(parameter);
    name[prefix.size()] = static_cast<char>(std::toupper(parameter.front()));
    return name;
}

}  // namespace

void WriteProperty(PropertyBlock& block, std::string_view parameter, float value) {
    block.SetFloat(PropertyName(parameter), value);
}

void WriteProperty(PropertyBlock& block, std::string_view parameter, Vector2 value) {
    block.SetVector(PropertyName(parameter), {value, 0, 0});
}

void WriteProperty(PropertyBlock& block, std::string_view parameter, Vector4 value) {
    block.SetVector(PropertyName(parameter), value);
}

void WriteProperty(PropertyBlock& block, std::string_view parameter, Color value) {
    block.SetColor(PropertyName(parameter), value);
}

void WriteProperty(PropertyBlock& block, std::string_view parameter, const Asset<Texture>& value) {
    // The flag is written in both cases, because without a texture the block's texture entry is
    // left untouched.
    block.SetFloat(PropertyName(parameter, "_Use"), value ? 1 : 0);
    if (value) block.SetTexture(PropertyName(parameter), value);
}

}  // namespace orvale::post
