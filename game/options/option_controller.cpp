/*
 * Ties each toggle to its tab, so that switching a toggle shows or hides the content. Every update
 * compares the tabs with the settings to decide whether the apply button can be pressed. Apply
 * passes the contents to OptionManager before it saves, while back resets the tabs; both then
 * raise an event for the owner.
 */
#include "game/options/option_controller.h"

#include "engine/tasks/wait.h"
#include "engine/ui/layout_scheduler.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/presentation/controls/button_ex_func.h"
#include "game/common/options/option_manager.h"

namespace orvale {

Task<> OptionController::InitializeAsync(float deltaTime) {
    for (const ToggleEntry& entry : _optionToggles) {
        if (entry.textEffect) entry.textEffect->ExplicitlyStart();
        // The handler keeps a reference to the vector's element, so the vector must not grow or be
        // replaced from here on.
        entry.toggle->onValueChanged.Subscribe(this, [this, &entry](bool isOn) { OnToggle(entry, isOn); });
    }
    const ToggleEntry& first = _optionToggles.at(0);
    if (first.textEffect) first.textEffect->SetEnableEffect(true);
    // Comes before the tabs are initialised, because each of them takes its shown state from
    // whether its object is active.
    first.toggle->SetIsOn(true);
    // Set by hand as well, since OnToggle records a toggle only when its tab was not yet enabled.
    _lastToggle = first.toggle;

    ButtonExFunc::ObservePointerUpAddTo(_backButton, [this] { OnBack(); }, this);
    ButtonExFunc::ObservePointerUpAddTo(_applyButton, [this] { OnApply(); }, this);
    _applyButton->SetInteractable(false);

    co_await _graphicOptionContent->InitializeAsync(deltaTime);
    co_await _soundOptionContent->InitializeAsync(deltaTime);
    co_await _creditOptionContent->InitializeAsync(deltaTime);
    co_await _privacyPolicyOptionContent->InitializeAsync(deltaTime);

    // The tabs have no places until they have been laid out.
    co_await NextFrame(DestroyToken());
    LayoutScheduler::Instance().Flush();
    co_await NextFrame(DestroyToken());
    _selectArrowController->SetPositionImmediate(_lastToggle->Owner()->transform.position);
}

Task<> OptionController::UpdateAsync(float deltaTime) {
    if (const bool isDirty = IsDirty(); isDirty != _applyButton->IsInteractable())
        _applyButton->SetInteractable(isDirty);
    return _creditOptionContent->UpdateAsync(deltaTime);
}

void OptionController::OnToggle(const ToggleEntry& entry, bool isOn) {
    // IsEnable still tells the old state here, because SetEnable comes last. Choosing the tab
    // already shown therefore moves no arrow and plays no sound.
    if (isOn && !entry.content->IsEnable()) {
        _lastToggle = entry.toggle;
        _selectArrowController->SetPosition(entry.toggle->Owner()->transform.position);
        _creditOptionContent->Reset();
        AudioManager::Instance()->PlayAsync(AudioKind::Se, AudioLoadType::Key, "CommonButton").Forget();
    }
    if (entry.textEffect) entry.textEffect->SetEnableEffect(isOn);
    entry.content->SetEnable(isOn);
}

bool OptionController::IsDirty() const {
    return _graphicOptionContent->IsDirty() || _soundOptionContent->IsDirty();
}

void OptionController::OnApply() {
    OptionManager& options = OptionManager::Instance();
    // Takes in every tab, not just the one shown, so edits made before switching tabs are applied
    // too.
    for (const ToggleEntry& entry : _optionToggles) options.SetContent(*entry.content);
    options.Save();
    options.Apply();
    OnApplyAction.Raise();
}

void OptionController::OnBack() {
    _graphicOptionContent->Reset();
    _soundOptionContent->Reset();
    _creditOptionContent->Reset();
    OnBackAction.Raise();
}

}  // namespace orvale
