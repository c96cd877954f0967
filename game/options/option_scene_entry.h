#pragma once

#include "framework/core/scenes/scene_entry_base.h"
#include "game/common/scene_leaving.h"
#include "game/options/option_controller.h"

namespace orvale {

/// The options screen as a scene of its own, which leads back to the title. Nothing in the game goes there: it is for
/// `--scene OptionScene`. Releasing H logs a new GUID.
class OptionSceneEntry final : public SceneEntryBase {
public:
    /// The decimal number that a GUID's bytes spell, least significant first. Throws for what is not hexadecimal.
    static std::string ConvertToNumericString(std::string uuid);

private:
    Task<> StartEntryAsync() override;
    Task<> UpdateEntryAsync() override;
    Task<> ReturnToTitle();

    Ref<SceneObject> _sceneLockObject;
    Ref<OptionController> _optionController;
    bool _isInitialize = false;
    SceneLeaving _leaving;

    ORVALE_FIELDS(OptionSceneEntry, SceneEntryBase, _sceneLockObject, _optionController)
};

}  // namespace orvale
