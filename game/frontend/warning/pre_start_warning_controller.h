#pragma once

#include <span>

#include "game/frontend/warning/pre_start_warning_controller_base.h"
#include "game/frontend/warning/pre_start_warning_element_base.h"

namespace orvale {

/// The warning as a sequence of elements: the play list, pass after pass until the download is done, and then the end
/// list once. A skip passes over the elements up to the next forced one, or to the end of the list.
class PreStartWarningController final : public PreStartWarningControllerBase {
public:
    Task<> SetupAsync(Ref<DownloadController> downloadController, float deltaTime) override;
    Task<> PlayAsync(std::function<void()> onStartAction) override;

private:
    using Element = Ref<PreStartWarningElementBase>;
    using Elements = std::vector<Element>;

    void OnSkip() override;
    Elements AllElements() const;
    Task<> PlayListAsync(Elements list);

    /// Of the first of these elements; the others are those that follow it.
    Task<> PlayElementAsync(std::span<const Element> elements);

    /// Both may have empty slots.
    Elements _playList;
    Elements _endPlayList;
    float _loopWaitSecond = 0;

    bool _isSkipRequest = false;
    Element _currentPlayingElement;
    Element _currentPlayingBgmElement;

    ORVALE_FIELDS(PreStartWarningController, PreStartWarningControllerBase, _playList, _endPlayList, _loopWaitSecond)
};

}  // namespace orvale
