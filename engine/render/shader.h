#pragma once

#include <string>
#include <vector>

#include "engine/render/property_block.h"

namespace orvale {

/// How what a shader gives is laid over what is already there.
enum class Blend { Alpha, Additive, Multiply, Opaque };
BOOST_DESCRIBE_ENUM(Blend, Alpha, Additive, Multiply, Opaque)

/// The GLSL file "Assets/Shaders/NAME.glsl", as docs/rendering.md describes it. It is compiled when it is first drawn,
/// once for each set of keywords, unless a renderer readied it ahead; if that fails, the error is logged with the
/// file's name and nothing is drawn with it.
struct Shader {
    std::string name;
    std::string address;

    /// The text, with its directives and initial values taken out and kept in the fields below.
    std::string source;
    std::vector<Asset<Shader>> includes;
    PropertyBlock defaults;
    Blend blend = Blend::Alpha;

    /// Its opacity is its texture's times its colour's, so that an opaque texture in opaque colours hides what it
    /// covers.
    bool keepsOpacity = false;

    /// Keywords that a renderer readies ahead, each alone, besides the shader without any: a shader that chooses what
    /// it does by its keywords, rather than by a uniform, does no more than it shows, as the software renderer carries
    /// out both sides of every branch.
    std::vector<std::string> variants;

    /// Of a shader that reads the time only in whole steps of this many a second, as `floor(_Time * steps)`: what it
    /// draws changes only as the step does, so a screen kept from frame to frame draws it again only then. 0 for one
    /// that reads the time otherwise, or not at all.
    float timeSteps = 0;

    /// Of a post effect: it reads its source at several places, so what comes before it is worth drawing first.
    bool gathers = false;

    /// Of a post effect: the most rows that it needs to be drawn with; 0 for as many as the screen has.
    int rows = 0;

    /// Nothing when there is no shader of that name, or when its file cannot be read, which is logged.
    static Asset<Shader> Find(const std::string& name);

    /// The name of every shader, sorted.
    static std::vector<std::string> Names();

    static std::string AddressOf(const std::string& name);
    static Asset<Shader> Load(const AssetFile& file);
};

/// A shader's name, or null.
template <>
struct Codec<Asset<Shader>> {
    static void Read(const DataNode& node, Asset<Shader>& shader);
};

}  // namespace orvale
