/*
 * Parses the name and keys of one animated property, finds that property on a live object, and
 * writes its value for a given time. The constructor settles the field and its channels first,
 * since they decide whether the keys are read as floats to blend or as data nodes to jump between.
 * A track holds no state of playing: `Bind` makes a `Target`, and `Apply` takes it back on each
 * call.
 */
#include "engine/animation/track.h"

#include <bit>
#include <cstring>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/maths/scalar.h"

namespace orvale {
namespace {

/// One letter for each float that the type is made of; empty for a type that does not blend.
std::string_view ChannelsOf(const std::type_info& type) {
    // The letters stand in the order of the floats in memory, because `Track::Blend` uses a
    // letter's index as an offset.
    if (type == typeid(float)) return "x";
    if (type == typeid(Vector2)) return "xy";
    if (type == typeid(Vector3)) return "xyz";
    if (type == typeid(Vector4)) return "xyzw";
    if (type == typeid(Color)) return "rgba";
    return "";
}

// Cuts "color.a" into "color", which it returns, and "a", which stays in `text`. Without a dot it
// takes everything and leaves `text` empty.
std::string_view TakeUpToDot(std::string_view& text) {
    const std::string_view head = text.substr(0, text.find('.'));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

}  // namespace

Track::Track(std::string_view name, const DataNode& keys) : _source(keys) {
    // "Close/Label:Text.color.a" gives the path "Close/Label" and leaves "Text.color.a" to parse.
    if (const size_t colon = name.rfind(':'); colon != name.npos) {
        _path = name.substr(0, colon);
        name.remove_prefix(colon + 1);
    }
    // For "active" the field stays null and the channel count 0, so its values are read as jumping
    // ones and checked as bools.
    if (name != "active") ParseProperty(name);

    const auto values = ReadKeys(keys, _keys);
    _channelCount ? ReadBlendedValues(values) : ReadJumpingValues(values);
}

void Track::ParseProperty(std::string_view property) {
    const std::string_view head = TakeUpToDot(property);
    // Fields of the transform come first, so a component with the same name as one of them could
    // not be reached.
    if (!(_field = FindField(FieldsOf<Transform>(), head))) {
        _componentType = ComponentRegistry::Find(head);
        if (!_componentType) _source.Fail("expected active, position, rotation, scale or Component.field");
        _field = FindField(_componentType->fields, TakeUpToDot(property));
        if (!_field) _source.Fail(fmt::format("{} has no such field", head));
    }

    const std::string_view channels = ChannelsOf(_field->type->id);
    _channelCount = channels.size();
    if (property.empty()) return;
    // "z" of a `Vector3` gives channel 2 and a count of 1. The letters must be neighbours in
    // order: "yz" is found, "xz" is not. A type that does not blend has no letters, so naming a
    // part of it fails.
    _firstChannel = channels.find(property);
    _channelCount = property.size();
    if (_firstChannel == channels.npos) _source.Fail(fmt::format("the field has no part \"{}\"", property));
}

void Track::ReadBlendedValues(const std::vector<DataNode>& values) {
    const bool isWholeColor = _field->type->id == typeid(Color) && _channelCount == 4;
    // Keys of two numbers for a `Vector3` leave its z alone. The first key decides this for the
    // whole track.
    const bool leavesOutZ =
        _field->type->id == typeid(Vector3) && _channelCount == 3 && values[0].Elements().size() == 2;
    if (leavesOutZ) _channelCount = 2;

    for (const DataNode& value : values) {
        Channels& channels = _blendedValues.emplace_back();
        if (isWholeColor) {
            // A whole colour is read by its own codec rather than as a list of numbers. The cast
            // compiles only while `Color` is as large as four floats.
            channels = std::bit_cast<Channels>(value.As<Color>());
        } else if (_channelCount == 1) {
            channels[0] = value.As<float>();
        } else {
            ReadNumbers(value, std::span(channels).first(_channelCount), _channelCount);
        }
    }
}

void Track::ReadJumpingValues(const std::vector<DataNode>& values) {
    const DataLinks outer{.loadAsset = _source.Links().loadAsset};
    DataLinks keeping;
    if (outer.loadAsset) {
        // Reading a value through these links puts a share of each asset it loads into `_assets`.
        // The function refers to locals, so these links must not outlive this call.
        keeping.loadAsset = [&](const AssetType& type, const std::string& address) {
            return _assets.emplace_back(outer.loadAsset(type, address));
        };
    }
    for (const DataNode& value : values) {
        (_field ? *_field->type : FieldTypeOf<bool>).check(value.WithLinks(keeping));
        // Stored with the outer links, so that reading the value again in `Apply` adds nothing
        // more to `_assets`.
        _jumpingValues.push_back(value.WithLinks(outer));
    }
}

Track::Target Track::Bind(const Ref<SceneObject>& root) const {
    // The failures raised in this block are caught at its end, so a track that cannot bind leaves
    // the others of its clip working.
    try {
        const Ref<SceneObject> object = _path.empty() ? root : root->Find(_path);
        if (!object) _source.Fail(fmt::format("\"{}\" has no such descendant", root->name));
        if (!_componentType) return {object};
        for (const auto& component : object->Components()) {
            const Component& candidate = *component;
            // Compares the exact type, so a component of a derived class does not match; the first
            // match is taken.
            if (typeid(candidate) == _componentType->id) return {object, component};
        }
        _source.Fail(fmt::format("\"{}\" has no such component", object->name));
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return {};
    }
}

void Track::Apply(Target& target, float time, Ease usualEase) const {
    if (!target.object || (_componentType && !target.component)) return;
    const KeyBlend blend = BlendAt(_keys, time, usualEase);
    // A new target has no last key, so the first call writes whatever the key is.
    if (!_channelCount && std::exchange(target.lastKey, blend.from) == blend.from) return;
    if (!_field) return target.object->SetActive(_jumpingValues[blend.from].Bool());

    void* field = _componentType ? target.component->Locate(*_field) : _field->locate(&target.object->transform);
    _channelCount ? Blend(field, blend) : _field->type->read(_jumpingValues[blend.from], field);
    // The field was written straight through its address, so the component has to be told.
    if (_componentType) target.component->NoteFieldsChanged();
}

void Track::Blend(void* field, const KeyBlend& blend) const {
    Channels channels = _blendedValues[blend.from];
    for (size_t index = 0; index < _channelCount; ++index) {
        channels[index] = LerpUnclamped(channels[index], _blendedValues[blend.to][index], blend.ratio);
    }
    // Copies only the keyed floats: "rotation.z" starts two floats in and leaves x and y as they
    // are.
    std::memcpy(static_cast<std::byte*>(field) + _firstChannel * sizeof(float), channels.data(),
                _channelCount * sizeof(float));
}

void Codec<std::vector<Track>>::Read(const DataNode& node, std::vector<Track>& tracks) {
    tracks.clear();
    for (const auto& [name, keys] : node.Members()) tracks.emplace_back(name, keys);
}

}  // namespace orvale
