#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/keyframes.h"
#include "engine/scene/component_registry.h"

namespace orvale {

/// The keys of one property. Its name is the property, after the path of a descendant and a colon if it is not the
/// animator's own: "active", "position", "Lamp:rotation.z", "CanvasGroup.alpha", "Close/Label:Text.color.a".
/// Floats, vectors and colours blend between their keys; every other field jumps at each key.
class Track {
public:
    /// What one track drives on one animated object.
    struct Target {
        Ref<SceneObject> object;
        Ref<Component> component;

        /// A field that jumps is written only when its key changes.
        std::optional<size_t> lastKey;
    };

    Track(std::string_view name, const DataNode& keys);

    float Length() const { return _keys.back().time; }

    /// Logs an error, and gives a target that `Apply` ignores, when `root` lacks what the track names.
    Target Bind(const Ref<SceneObject>& root) const;

    void Apply(Target& target, float time, Ease usualEase) const;

private:
    using Channels = std::array<float, 4>;

    void ParseProperty(std::string_view property);
    void ReadBlendedValues(const std::vector<DataNode>& values);
    void ReadJumpingValues(const std::vector<DataNode>& values);
    void Blend(void* field, const KeyBlend& blend) const;

    DataNode _source;
    std::string _path;

    /// Null for the transform and the active flag.
    const ComponentType* _componentType = nullptr;

    /// Null for the active flag.
    const Field* _field = nullptr;

    /// The floats of the field that are keyed; none when it jumps.
    size_t _firstChannel = 0;
    size_t _channelCount = 0;

    std::vector<KeyTime> _keys;
    std::vector<Channels> _blendedValues;
    std::vector<DataNode> _jumpingValues;

    /// What the values name, kept so that playing never waits for a file.
    std::vector<std::shared_ptr<void>> _assets;
};

template <>
struct Codec<std::vector<Track>> {
    static void Read(const DataNode& node, std::vector<Track>& tracks);
};

}  // namespace orvale
