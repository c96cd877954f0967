/*
 * Joins shader files into one fragment shader text and translates the compiler's messages back to
 * those files. Text is only ever appended, so the order of calls is the order in the shader:
 * prelude, includes, the files themselves, then main. AddFile gives each file a number that the
 * compiler repeats in its messages, and Explain looks that number up in the same list.
 */
#include "engine/render/private/shader_source.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

#include <fmt/format.h>

namespace orvale {
namespace {

constexpr const char* Prelude = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec2 _MainTexSize;
uniform vec2 _TargetSize;
uniform float _Time;
out vec4 fragment;
)";

/// Every blend takes its colour multiplied by its opacity.
constexpr const char* MaterialMain = R"(
void main() {
    vec4 color = clamp(Shade(), 0.0, 1.0);
    fragment = vec4(color.rgb * color.a, color.a);
}
)";

}  // namespace

const char* const ShaderSource::VertexShader = R"(#version 300 es
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = position;
    vUv = uv;
    vColor = color;
}
)";

ShaderSource ShaderSource::ForMaterial(const Shader& shader, const Material::Keywords& keywords) {
    ShaderSource source;
    source._text = Prelude;
    // Defined ahead of the includes, so that included files can test the keywords too.
    for (const std::string& keyword : keywords) source._text += fmt::format("#define {} 1\n", keyword);
    source.AddIncludes(shader);
    source.AddFile(shader);
    source._text += MaterialMain;
    return source;
}

ShaderSource ShaderSource::ForEffects(std::span<const PassEffect> effects) {
    ShaderSource source;
    std::string& text = source._text = Prelude;
    text += "vec3 Stage0(vec2 uv) { return texture(_MainTex, uv).rgb; }\n";
    // Includes go in before any renaming, once for the whole pass, so that every effect calls the
    // same functions under their own names.
    for (const PassEffect& effect : effects) source.AddIncludes(*effect.shader);

    for (size_t index = 0; index < effects.size(); ++index) {
        const Shader& shader = *effects[index].shader;
        // For the first effect Source becomes Stage0, Effect becomes Stage1 and a uniform _Amount
        // becomes effect0_Amount. The second effect's Source is then Stage1, which is the first
        // one's result.
        std::map<std::string, std::string> renamed{{"Source", fmt::format("Stage{}", index)},
                                                   {"Effect", fmt::format("Stage{}", index + 1)}};
        for (const auto& [name, value] : shader.defaults.Properties()) renamed[name] = UniformPrefix(index) + name;
        for (const auto& [name, unique] : renamed) text += fmt::format("#define {} {}\n", name, unique);
        source.AddFile(shader, effects[index].zeros);
        // The next file defines Source and Effect with other meanings, which the compiler refuses
        // while the old ones stand.
        for (const auto& [name, unique] : renamed) text += fmt::format("#undef {}\n", name);
    }
    text += fmt::format("void main() {{ fragment = vec4(Stage{}(vUv), 1.0); }}\n", effects.size());
    return source;
}

std::string ShaderSource::UniformPrefix(size_t effect) {
    return fmt::format("effect{}", effect);
}

std::string ShaderSource::Explain(const std::string& log) const {
    std::string explained = (_files.empty() ? "A pass" : _files.back()) + ": the shader does not compile";
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        // A line "2:14: message" becomes the second file's address followed by ":14: message".
        // Where no number leads the line, or it is 0 as for the prelude, the line is kept whole.
        size_t file = 0;
        const char* rest = std::from_chars(line.data(), line.data() + line.size(), file).ptr;
        explained += '\n' + (file >= 1 && file <= _files.size() ? _files[file - 1] + rest : line);
    }
    return explained;
}

void ShaderSource::AddIncludes(const Shader& shader) {
    for (const Asset<Shader>& include : shader.includes) {
        // Goes deeper first, so that a file's own includes stand above it, as GLSL needs functions
        // declared before use.
        AddIncludes(*include);
        if (!std::ranges::count(_files, include->address)) AddFile(*include);
    }
}

void ShaderSource::AddFile(const Shader& shader, std::span<const std::string> zeros) {
    _files.push_back(shader.address);
    // The added line break lets a declaration on the very first line match the patterns below; it
    // is cut off again at the end.
    std::string body = '\n' + shader.source;
    for (const std::string& name : zeros) {
        // The declaration as reading the file left it, on a line of its own, with a space before the semicolon where
        // it had an initial value. The lines keep their numbers.
        for (const char* declared : {"\nuniform float {};\n", "\nuniform float {} ;\n"}) {
            const std::string declaration = fmt::format(fmt::runtime(declared), name);
            if (const size_t at = body.find(declaration); at != std::string::npos) {
                body.replace(at, declaration.size(), fmt::format("\nconst float {} = 0.0;\n", name));
            }
        }
    }
    _text += fmt::format("#line 1 {}\n{}", _files.size(), std::string_view(body).substr(1));
}

}  // namespace orvale
