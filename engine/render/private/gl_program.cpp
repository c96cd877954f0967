/*
 * Compiles a shader source into an OpenGL program and feeds its uniforms from property blocks. The
 * constructor attaches both stages, links, and lists the uniforms that the linked program really
 * uses. Use then walks that list on each call, looks every name up in the blocks, and passes on
 * the values that have changed.
 */
#include "engine/render/private/gl_program.h"

#include "engine/base/log.h"

namespace orvale {
namespace {

std::string InfoLog(GLuint object, decltype(glGetShaderInfoLog) read) {
    // A longer log is cut to fit, with its end marked.
    char text[4096] = "";
    read(object, sizeof text, nullptr, text);
    return text;
}

const PropertyBlock::Value* FirstValue(std::initializer_list<const PropertyBlock*> blocks, std::string_view name) {
    for (const PropertyBlock* block : blocks) {
        // Blocks may be null, as the material is for a batch that has none.
        if (const auto* value = block ? block->Find(name) : nullptr) return value;
    }
    return nullptr;
}

// A lone number fills all four components, so 0.5 reaches a vec2 as (0.5, 0.5). A missing value,
// or a texture where numbers are wanted, gives zeros; std::get_if accepts the null pointer.
Vector4 NumbersOf(const PropertyBlock::Value* value) {
    if (const auto* number = std::get_if<float>(value)) return Vector4(*number);
    if (const auto* vector = std::get_if<Vector4>(value)) return *vector;
    return Vector4(0);
}

}  // namespace

GlProgram::GlProgram(const ShaderSource& source) {
    std::string log = Attach(GL_VERTEX_SHADER, ShaderSource::VertexShader);
    log += Attach(GL_FRAGMENT_SHADER, source.Text().c_str());
    // A stage that failed to compile makes the link fail too, so the link status alone decides
    // whether the program is valid.
    glLinkProgram(_name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    _isValid = isLinked == GL_TRUE;
    if (_isValid) {
        ListUniforms();
    } else {
        // The link's own log is asked for only when both stages compiled without a word.
        Log::Error(source.Explain(log.empty() ? InfoLog(_name, glGetProgramInfoLog) : log));
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(_name);
}

void GlProgram::Use(std::initializer_list<const PropertyBlock*> blocks, TextureCache& textures,
                    bool isMainShrunk) const {
    glUseProgram(_name);
    GLint unit = 0;
    for (const Uniform& uniform : _uniforms) {
        const PropertyBlock::Value* value = FirstValue(blocks, uniform.name);
        if (uniform.type != GL_SAMPLER_2D) {
            // Also done when no block has the name: the uniform goes back to zero instead of
            // keeping what an earlier draw gave it.
            Set(uniform, NumbersOf(value));
            continue;
        }
        const auto* texture = std::get_if<Asset<Texture>>(value);
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        // The texture is bound on every call, since units are shared between programs. A sampler
        // without a texture gets the white one.
        textures.Bind(texture && *texture ? *texture : Texture::White(), isMainShrunk && uniform.name == "_MainTex");
        // Units are counted over samplers in list order, so a sampler has the same unit each time
        // and its uniform is sent once.
        Set(uniform, Vector4(static_cast<float>(unit++)));
    }
}

// glUniform writes to the current program, so glUseProgram has to come first. A uniform not yet
// given compares unequal to everything, so even a first zero is sent.
void GlProgram::Set(const Uniform& uniform, const Vector4& numbers) const {
    if (uniform.value == numbers) return;
    uniform.value = numbers;
    switch (uniform.type) {
        case GL_FLOAT: return glUniform1fv(uniform.location, 1, &numbers.x);
        case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, &numbers.x);
        case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, &numbers.x);
        case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, &numbers.x);
        case GL_INT:
        case GL_BOOL:
        case GL_SAMPLER_2D: return glUniform1i(uniform.location, static_cast<GLint>(numbers.x));
    }
}

std::string GlProgram::Attach(GLenum stage, const char* text) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(_name, shader);
    std::string log = InfoLog(shader, glGetShaderInfoLog);
    // Only marks the shader: it lives on while attached, and goes with the program.
    glDeleteShader(shader);
    return log;
}

void GlProgram::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    // Uniforms that the linker dropped as unused are not listed, and so cost nothing in Use.
    for (GLuint index = 0; index < static_cast<GLuint>(count); ++index) {
        char name[256] = "";
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, index, sizeof name, nullptr, &length, &type, name);
        _uniforms.push_back({name, type, glGetUniformLocation(_name, name)});
    }
}

}  // namespace orvale
