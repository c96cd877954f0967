#pragma once

#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "framework/presentation/text/text_controller.h"
#include "game/common/stages/stage_list_master.h"
#include "game/effects/text/text_controller_ex.h"
#include "game/effects/text/text_effect_intuitive.h"
#include "game/home/ambience/site_previews.h"

namespace orvale {

/// One site in a list of sites: its toggle, its name or the lock in place of that, and its preview pictures.
class StageToggleEntry final : public Component {
public:
    static constexpr TextId UnopenedTextId = 31016_text;

    /// `site` is the first row of its group.
    Task<> SetupAsync(StageListEntry site, bool isLocked);

    const StageListEntry& Site() const { return _site; }
    const SitePreviews::Pictures& Sprites() const { return _sprites; }
    Vector3 LocalPosition() const { return Owner()->transform.position; }

    bool IsLocked() const { return _isLocked; }
    void SetLocked(bool isLocked);

    Ref<Toggle> toggle;
    TextVerticalOption textVerticalOption;

private:
    Ref<TextController> _textController;
    Ref<TextEffectIntuitive> _textEffect;
    Ref<Image> _thumbnail;
    Ref<SceneObject> _lockObject;

    StageListEntry _site;
    SitePreviews::Pictures _sprites;
    bool _isLocked = false;

    ORVALE_FIELDS(StageToggleEntry, Component, toggle, textVerticalOption, _textController, _textEffect, _thumbnail,
                  _lockObject)
};

}  // namespace orvale
