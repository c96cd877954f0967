#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/material.h"

namespace orvale {

/// A post effect in a pass, with those of its float uniforms that are 0 while it is drawn so. They are compiled in as
/// constants, as the software renderer would otherwise do for every pixel the work that they cancel.
struct PassEffect {
    Asset<Shader> shader;
    std::vector<std::string> zeros;
};

/// A whole fragment shader, put together from the files that make it up.
class ShaderSource {
public:
    static const char* const VertexShader;

    /// Around the file's `vec4 Shade()`.
    static ShaderSource ForMaterial(const Shader& shader, const Material::Keywords& keywords);

    /// One pass in which each file's `vec3 Effect(vec2 uv)` is the next one's `Source`.
    static ShaderSource ForEffects(std::span<const PassEffect> effects);

    /// What the uniforms of a pass's effect begin with, so that two effects may use one name.
    static std::string UniformPrefix(size_t effect);

    const std::string& Text() const { return _text; }

    /// The compiler's complaints, with the files' addresses in place of their numbers.
    std::string Explain(const std::string& log) const;

private:
    void AddIncludes(const Shader& shader);
    void AddFile(const Shader& shader, std::span<const std::string> zeros = {});

    std::string _text;

    /// Numbered from 1 for the compiler.
    std::vector<std::string> _files;
};

}  // namespace orvale
