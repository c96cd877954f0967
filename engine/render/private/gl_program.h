#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/private/shader_source.h"
#include "engine/render/private/texture_cache.h"

namespace orvale {

/// A compiled shader. One that does not compile logs why and stays invalid.
class GlProgram {
public:
    explicit GlProgram(const ShaderSource& source);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    bool IsValid() const { return _isValid; }

    /// Makes this the current program, and gives each uniform its value from the first block that has one.
    void Use(std::initializer_list<const PropertyBlock*> blocks, TextureCache& textures, bool isMainShrunk) const;

private:
    struct Uniform {
        std::string name;
        GLenum type;
        GLint location;
        /// What it was last given, for a sampler its unit; the program keeps its uniforms, so an unchanged value is
        /// not given again.
        mutable std::optional<Vector4> value;
    };

    void Set(const Uniform& uniform, const Vector4& value) const;

    std::string Attach(GLenum stage, const char* text);
    void ListUniforms();

    GLuint _name = glCreateProgram();
    bool _isValid = false;
    std::vector<Uniform> _uniforms;
};

}  // namespace orvale
