/*
 * Runs lists of warning elements one at a time and lets a skip cut the current one short.
 * PlayListAsync chooses which elements get a turn, and PlayElementAsync plays one until it
 * completes or a skip is requested. OnSkip only raises the request and skips the element on show;
 * the list loop decides how far it reaches. Music outlives its turn, until other music or the end
 * of PlayAsync stops it.
 */
#include "game/frontend/warning/pre_start_warning_controller.h"

#include <algorithm>

#include "engine/tasks/wait.h"
#include "framework/core/log/custom_logger.h"
#include "framework/core/objects/scene_object_ex.h"
#include "game/frontend/warning/pre_start_warning_element_animation.h"
#include "game/frontend/warning/pre_start_warning_music_elements.h"

namespace orvale {

PreStartWarningController::Elements PreStartWarningController::AllElements() const {
    Elements all = _playList;
    all.insert(all.end(), _endPlayList.begin(), _endPlayList.end());
    std::erase(all, Element());
    return all;
}

Task<> PreStartWarningController::SetupAsync(Ref<DownloadController> downloadController, float deltaTime) {
    SetupSkip(downloadController);
    for (const Element& element : AllElements()) {
        SetActiveSafe(element, false);
        co_await element->InitializeAsync(deltaTime);
    }
}

Task<> PreStartWarningController::PlayAsync(std::function<void()> onStartAction) {
    if (onStartAction) onStartAction();
    // With an empty play list the end list is not played either, though the start action has been
    // called.
    if (_playList.empty()) co_return;

    co_await PlayListAsync(_playList);
    while (IsDownloading()) {
        // At least a frame, or a list of empty slots would never let the download go on.
        co_await Delay(_loopWaitSecond, DestroyToken());
        co_await PlayListAsync(_playList);
    }
    co_await PlayListAsync(_endPlayList);

    // Ends music that is still running, since PlayElementAsync does not skip a music element after
    // its turn.
    for (const Element& element : AllElements()) element->Skip();
    _currentPlayingBgmElement = nullptr;
}

// The list is taken by value: the copy lives as long as this coroutine, which keeps the span given
// to PlayElementAsync valid across its waits. Take A, B, C and D with only C forced: a skip during
// A hides B and plays C, and D then plays too, because reaching C clears the request.
Task<> PreStartWarningController::PlayListAsync(Elements list) {
    _isSkipRequest = false;
    for (size_t index = 0; index < list.size(); ++index) {
        const Element& element = list[index];
        if (!element) continue;
        AllowSkip(!element->IsDisableSkipButton());
        if (_isSkipRequest && !element->IsForce()) {
            SetActiveSafe(element, false);
            continue;
        }
        _isSkipRequest = false;
        co_await PlayElementAsync(std::span(list).subspan(index));
    }
}

Task<> PreStartWarningController::PlayElementAsync(std::span<const Element> elements) {
    const Element element = elements.front();
    const bool isMusicStart = static_cast<bool>(element.As<PreStartWarningElementPlayBgm>());
    if (isMusicStart) {
        // Music has nothing to show, so the animation that it leads into comes up with it.
        const auto animation = std::ranges::find_if(elements, [](const Element& next) {
            return static_cast<bool>(next.As<PreStartWarningElementAnimation>());
        });
        _currentPlayingElement = animation != elements.end() ? *animation : nullptr;
        // On a further pass the previous music can be this same element; it is skipped here,
        // before it is reset and played again below.
        if (const Element previous = std::exchange(_currentPlayingBgmElement, element)) previous->Skip();
    } else {
        _currentPlayingElement = element;
    }
    SetActiveSafe(_currentPlayingElement, true);

    element->ResetForReplay();
    element->PlayAsync().Forget();
    // A skip during a music element ends this wait and reaches only the animation shown with it,
    // while the music plays on.
    co_await WaitUntil([&] { return _isSkipRequest || !element || element->IsComplete(); }, DestroyToken());

    if (element && !isMusicStart) {
        element->Skip();
        element->ResetToInitialState();
        SetActiveSafe(element, false);
    }
    _currentPlayingElement = nullptr;
}

void PreStartWarningController::OnSkip() {
    // Raised before Skip is called, so the wait in PlayElementAsync ends even if Skip throws.
    _isSkipRequest = true;
    try {
        if (const Element element = std::exchange(_currentPlayingElement, nullptr)) element->Skip();
    } catch (const std::exception& error) {
        CustomLogger::DebugWarning("OnSkip", std::string("Skip failed: ") + error.what());
    }
}

}  // namespace orvale
