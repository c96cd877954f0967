/*
 * Turns shader files into `Shader` records and finds them by name. `Load` hands the text line by
 * line to `ReadLine`, which moves directives and the uniforms' initial values into the shader's
 * fields and leaves the rest as source. An include is loaded through the catalogue as a shader of
 * its own, and its defaults are merged into those of the shader that names it. `Find` and the
 * codec both turn a name into an address first; they differ in that `Find` logs a data error and
 * gives null, while the codec reports it at the node.
 */
#include "engine/render/shader.h"

#include <cstdio>
#include <sstream>

#include "engine/assets/catalogue.h"
#include "engine/base/log.h"

namespace orvale {
namespace {

constexpr std::string_view Folder = "Assets/Shaders/";
constexpr std::string_view Extension = ".glsl";

// Undoes `AddressOf`: "Assets/Shaders/Fx/Glow.glsl" gives "Fx/Glow". An address of any other form
// comes back whole.
std::string NameOf(const std::string& address) {
    if (!address.starts_with(Folder) || !address.ends_with(Extension)) return address;
    return address.substr(Folder.size(), address.size() - Folder.size() - Extension.size());
}

/// Reads "0.5" or "vec3(1.0, 0.5, 0.0)"; one number fills a whole vector, as in GLSL.
std::optional<PropertyBlock::Value> ParseInitialValue(const std::string& text) {
    // `sscanf` writes only what it matches, so parts that the text leaves out keep these values:
    // "vec3(1.0, 0.5, 0.0)" ends with a fourth part of 1.
    Vector4 vector(0, 0, 0, 1);
    if (std::sscanf(text.c_str(), " %f", &vector.x) == 1) return vector.x;

    // `%*d` skips the vector's digit without counting it, so `count` is the number of parts read.
    const int count = std::sscanf(text.c_str(), " vec%*d(%f ,%f ,%f ,%f", &vector.x, &vector.y, &vector.z, &vector.w);
    if (count < 1) return std::nullopt;
    return count == 1 ? Vector4(vector.x) : vector;
}

/// Notes the uniform as a property, and gives its declaration without the initial value, which GLSL ES forbids.
std::string ReadUniform(const std::string& line, Shader& shader, const AssetFile& file) {
    const size_t end = line.find_first_of("=;");
    const std::string declaration = line.substr(0, end);
    std::string type, name;
    std::istringstream words(declaration);
    // Ends with the last two words, so a precision qualifier before the type does no harm:
    // "uniform highp float glow" gives "float" and "glow".
    for (std::string word; words >> word;) type = std::exchange(name, word);

    if (end != std::string::npos && line[end] == '=') {
        const auto value = ParseInitialValue(line.substr(end + 1));
        if (!value) file.Fail("the initial value of " + name + " is neither a number nor a vector of numbers");
        shader.defaults.Set(name, *value);
    } else if (type == "sampler2D") {
        shader.defaults.SetTexture(name, nullptr);
    } else if (type == "float") {
        shader.defaults.SetFloat(name, 0);
    } else {
        shader.defaults.SetVector(name, Vector4(0));
    }
    // One uniform to a line: whatever follows the first "=" or ";" is dropped.
    return declaration + ";";
}

/// What is left of the line for the compiler.
std::string ReadLine(const std::string& line, Shader& shader, const AssetFile& file) {
    char word[128];
    if (std::sscanf(line.c_str(), "#include \"%127[^\"]", word) == 1) {
        const auto include = file.catalogue.Load<Shader>(std::string(Folder) + word);
        // Merged at the point of the include, so a uniform declared further down sets its default
        // after these.
        for (const auto& [name, value] : include->defaults.Properties()) shader.defaults.Set(name, value);
        shader.includes.push_back(include);
        return "";
    }
    if (std::sscanf(line.c_str(), "#pragma blend %127s", word) == 1) {
        const auto blend = ParseEnum<Blend>(word);
        if (!blend) file.Fail(std::string("there is no blend named ") + word);
        shader.blend = *blend;
        return "";
    }
    if (line.starts_with("#pragma keeps opacity")) {
        shader.keepsOpacity = true;
        return "";
    }
    if (line.starts_with("#pragma variants ")) {
        std::istringstream keywords(line.substr(std::string_view("#pragma variants ").size()));
        for (std::string keyword; keywords >> keyword;) shader.variants.push_back(keyword);
        return "";
    }
    if (line.starts_with("#pragma gathers")) {
        shader.gathers = true;
        return "";
    }
    if (std::sscanf(line.c_str(), "#pragma rows %d", &shader.rows) == 1) return "";
    if (std::sscanf(line.c_str(), "#pragma time steps %f", &shader.timeSteps) == 1) {
        // Written as a negation so that it refuses NaN as well as zero and negative numbers.
        if (!(shader.timeSteps > 0)) file.Fail("the time's steps must be more than none a second");
        return "";
    }
    // Only a line that begins with the word becomes a property; an indented declaration goes to
    // the compiler as it stands.
    return line.starts_with("uniform ") ? ReadUniform(line, shader, file) : line;
}

}  // namespace

Asset<Shader> Shader::Find(const std::string& name) {
    // A name that the catalogue does not know gives null without a log entry; only a file that is
    // there but fails to load is logged.
    if (!Catalogue::Instance().Locate(AddressOf(name))) return nullptr;
    try {
        return Catalogue::Instance().Load<Shader>(AddressOf(name));
    } catch (const DataError& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

std::vector<std::string> Shader::Names() {
    std::vector<std::string> names;
    // Keeps the order of `List`, on which the sorting of the names depends.
    for (const std::string& address : Catalogue::Instance().List(std::string(Folder))) {
        if (address.ends_with(Extension)) names.push_back(NameOf(address));
    }
    return names;
}

std::string Shader::AddressOf(const std::string& name) {
    return std::string(Folder) + name + std::string(Extension);
}

Asset<Shader> Shader::Load(const AssetFile& file) {
    auto shader = MakeAsset<Shader>();
    shader->name = NameOf(file.address);
    shader->address = file.address;
    std::istringstream lines(file.Bytes());
    // A directive leaves an empty line behind, so each line of the source stands where it does in
    // the file.
    for (std::string line; std::getline(lines, line);) shader->source += ReadLine(line, *shader, file) + '\n';
    return shader;
}

void Codec<Asset<Shader>>::Read(const DataNode& node, Asset<Shader>& shader) {
    shader = nullptr;
    if (node.IsNull()) return;
    if (!node.Links().loadAsset) node.Fail("this document cannot name shaders");
    try {
        const std::string address = Shader::AddressOf(node.Text());
        // The static cast relies on `loadAsset` giving an asset of the type it is asked for.
        shader = std::static_pointer_cast<Shader>(node.Links().loadAsset(AssetTypeOf<Shader>, address));
    } catch (const DataError& error) {
        node.Fail(error.what());
    }
}

}  // namespace orvale
