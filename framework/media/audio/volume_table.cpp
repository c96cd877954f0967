#include "framework/media/audio/volume_table.h"

namespace orvale {

VolumeSetting VolumeTable::GroupOf(const AudioData& sound) const {
    for (const std::string& name : {sound.subCategory, EnumName(sound.AudioKind())}) {
        if (const auto group = groups.find({sound.AudioKind(), name}); group != groups.end()) return group->second;
    }
    return {};
}

}  // namespace orvale
