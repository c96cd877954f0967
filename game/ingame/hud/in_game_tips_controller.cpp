/*
 * Tips wait in a queue, and one loop, started when a tip is asked for while none is running, types
 * them out until the queue is empty. A skip cancels the token of the tip on show, and the loop
 * goes on with the next. While the loop runs, OnUpdate watches for popups: it pauses the typing
 * sound and sets the flag on which TypeAsync waits.
 */
#include "game/ingame/hud/in_game_tips_controller.h"

#include "engine/base/finally.h"
#include "engine/tasks/wait.h"
#include "framework/core/objects/scene_object_ex.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/text/string_ex.h"
#include "framework/presentation/controls/button_ex_func.h"
#include "game/common/game_log.h"
#include "game/ingame/hud/hud_sound.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"TipsController"};

constexpr float SecondsPerLetter = 0.05f;
constexpr float ReadingSeconds = 2;
constexpr float SecondsBetweenTips = 0.5f;

}  // namespace

Task<> InGameTipsController::InitializeAsync(float /*deltaTime*/) {
    _tipsObject->SetActive(false);
    _textController->Setup(true);
    ButtonExFunc::ObservePointerUpAddTo(_skipButton, [this] { OnSkipTip(); }, this);
    return {};
}

void InGameTipsController::Show(InGameTipType type) {
    _skipButton->ResetColor();
    _tipQueue.push(type);
    // A running loop looks at the queue again after each tip and so finds this one by itself. A
    // second loop would type into the same panel.
    if (!_isProcessing) ProcessQueueAsync().Forget();
}

void InGameTipsController::OnUpdate() {
    const Ref<PopupManager> popups = _isProcessing ? PopupManager::Instance() : nullptr;
    const bool isCovered = popups && popups->IsAnyShowing();
    // The exchange stores the new state and gives back the old one, so the lines below run only in
    // the frame in which a popup appears or goes. Once the loop has ended isCovered is false,
    // which also clears a pause left over from it.
    if (isCovered == std::exchange(_isPause, isCovered)) return;

    if (isCovered) return AudioManager::Instance()->Pause(_audioData);
    AudioManager::Instance()->Resume(_audioData);
}

void InGameTipsController::OnDestroy() {
    _showCtsHelper.Dispose();
}

Task<> InGameTipsController::ProcessQueueAsync() {
    _isProcessing = true;
    // Runs however the loop is left, an exception included. If the flag stayed set, Show would
    // queue tips that no loop picks up.
    const Finally finish([this] {
        HudSound::Stop(_audioData);
        _isProcessing = false;
    });

    _audioData = co_await HudSound::PlayAsync("IngameTypewriter");
    while (!_tipQueue.empty()) {
        const InGameTipType type = _tipQueue.front();
        _tipQueue.pop();
        co_await WasCancelled(ShowTip(type));
        // The gap hangs on the component's own token and not on the tip's, so a skipped tip is
        // followed by the same pause as one read to its end.
        co_await Delay(SecondsBetweenTips, DestroyToken());
    }
}

Task<> InGameTipsController::ShowTip(InGameTipType tipType) {
    _showCtsHelper.Reset();
    const CancellationToken skipped = _showCtsHelper.Token();

    _isShow = true;
    _tipsObject->SetActive(true);
    const Finally hide([this] {
        SetActiveSafe(_tipsObject, false);
        _isShow = false;
    });
    for (const TextId text : DecipheringTipe(tipType)) co_await TypeAsync(text, skipped);
}

Task<> InGameTipsController::TypeAsync(TextId text, CancellationToken skipped) {
    const auto isCovered = [this] { return _isPause; };

    _textController->SetEnable(false);
    _textController->SetText(text);
    // An open popup is waited out before the typing, after it and after the reading time. With no
    // popup, a text of 20 letters takes 20 * 0.05 = 1 second to type and stays for 2 more.
    co_await WaitWhile(isCovered, skipped);
    co_await _textController->PlayTypewriterAsync(SecondsPerLetter, skipped);
    co_await WaitWhile(isCovered, skipped);
    co_await Delay(ReadingSeconds, skipped);
    co_await WaitWhile(isCovered, skipped);
}

std::vector<TextId> InGameTipsController::DecipheringTipe(InGameTipType tipType) const {
    const std::optional<std::string> entry = _tips.TryGetValue(tipType);
    if (!entry) {
        Logger.Warning("tipType: {} の設定がありません", EnumName(tipType));
        // With no texts, ShowTip has nothing to type and the loop moves on after the usual gap.
        return {};
    }

    std::vector<TextId> texts;
    for (const std::string& piece : StringEx::Split(StringEx::Replace(*entry, " ", ""), ",")) {
        // An entry "101, 102" loses its space, is split at the comma and gives the ids 101 and
        // 102. A piece that converts to 0 is left out.
        if (const int64_t id = StringEx::ToLong(piece)) texts.push_back(TextId{id});
    }
    return texts;
}

}  // namespace orvale
