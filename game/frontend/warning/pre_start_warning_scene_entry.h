#pragma once

#include "framework/core/scenes/scene_entry_base.h"
#include "game/frontend/warning/pre_start_warning_controller_base.h"

namespace orvale {

enum class PreStartWarningControllerType : int32_t { Movie, Element };
BOOST_DESCRIBE_ENUM(PreStartWarningControllerType, Movie, Element)

/// Downloads what the title found missing while a warning plays, and goes on to the mode select when both are done.
/// Without a `PreStartWarningSceneData` there is nothing to download.
class PreStartWarningSceneEntry final : public SceneEntryBase {
    Task<> StartEntryAsync() override;
    Task<> PresentAsync();

    Ref<SceneObject> _sceneLockObject;
    PreStartWarningControllerType _controllerType = PreStartWarningControllerType::Movie;

    /// Either may be absent.
    Ref<PreStartWarningControllerBase> _movieController;
    Ref<PreStartWarningControllerBase> _elementController;
    Ref<DownloadController> _downloadController;

    ORVALE_FIELDS(PreStartWarningSceneEntry, SceneEntryBase, _sceneLockObject, _controllerType, _movieController,
                  _elementController, _downloadController)
};

}  // namespace orvale
