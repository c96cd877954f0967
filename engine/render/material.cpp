/*
 * Builds materials from JSON, whether from a file of their own or written in place inside other
 * data; both ways go through ReadMaterial.
 */
#include "engine/render/material.h"

namespace orvale {
namespace {

struct MaterialRecord {
    Asset<Shader> shader;
    std::vector<std::string> keywords;
    PropertyBlock properties;

    ORVALE_RECORD(MaterialRecord, shader, keywords, properties)
};

Asset<Material> ReadMaterial(const DataNode& node) {
    const auto record = node.As<MaterialRecord>();
    // Must come before the material is made, because the constructor reads the shader's defaults
    // and name without a check.
    if (!record.shader) node.Fail("a material needs a shader");

    auto material = MakeAsset<Material>(record.shader);
    for (const std::string& keyword : record.keywords) material->SetKeyword(keyword, true);
    for (const auto& [name, value] : record.properties.Properties()) {
        if (!material->HasProperty(name)) node["properties"][name].Fail("the shader has no such property");
        material->Set(name, value);
    }
    return material;
}

}  // namespace

Material::Material(Asset<Shader> shader) : PropertyBlock(shader->defaults), name(shader->name), _shader(shader) {
    SetMainTexture(nullptr);
}

Asset<Material> Material::Load(const AssetFile& file) {
    auto material = ReadMaterial(file.Json());
    // Replaces the shader's name, which a material written in place keeps.
    material->name = file.Stem();
    return material;
}

void Material::SetKeyword(std::string_view keyword, bool isEnabled) {
    if (isEnabled) {
        _keywords.emplace(keyword);
    } else if (const auto enabled = _keywords.find(keyword); enabled != _keywords.end()) {
        // Erased through the iterator, so that a string_view needs no conversion to a string;
        // disabling a keyword that is not enabled does nothing.
        _keywords.erase(enabled);
    }
}

void Codec<Asset<Material>>::Read(const DataNode& node, Asset<Material>& material) {
    if (node.IsRecord()) {
        material = ReadMaterial(node);
    } else {
        material =
            node.IsNull() ? nullptr : std::static_pointer_cast<Material>(LoadLinkedAsset(node, AssetTypeOf<Material>));
    }
}

}  // namespace orvale
