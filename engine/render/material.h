#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/render/shader.h"

namespace orvale {

/// A shader with values for its properties, which start as the shader's own, and the keywords it is compiled with.
/// Copy one with `MakeAsset<Material>(*other)`.
///
/// In a ".mat" file, or in place: `{"shader": "UI/Default", "keywords": ["_USE_MASK"], "properties": {"_Alpha": 0.5}}`.
class Material : public PropertyBlock {
public:
    using Keywords = std::set<std::string, std::less<>>;

    explicit Material(Asset<Shader> shader);

    static Asset<Material> Load(const AssetFile& file);

    const Asset<Shader>& GetShader() const { return _shader; }

    /// "_MainTex", which is drawn by whatever has no texture of its own.
    Asset<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Asset<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    /// The shader sees each enabled keyword as a defined macro.
    void SetKeyword(std::string_view keyword, bool isEnabled);
    bool IsKeywordEnabled(std::string_view keyword) const { return _keywords.contains(keyword); }
    const Keywords& EnabledKeywords() const { return _keywords; }

    std::string name;

private:
    Asset<Shader> _shader;
    Keywords _keywords;
};

template <>
struct Codec<Asset<Material>> {
    static void Read(const DataNode& node, Asset<Material>& material);
};

}  // namespace orvale
