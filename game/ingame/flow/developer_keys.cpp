/*
 * Handles one frame of the developer's keys and keeps its state between frames in two debug tags
 * of `GameManager`. Backspace toggles the first; the second follows from the first and F1, and
 * decides whether the remaining keys are read.
 */
#include "game/ingame/flow/developer_keys.h"

#include "engine/input/input.h"
#include "framework/core/input/key_event_manager.h"
#include "framework/core/state/game_manager.h"
#include "game/ingame/hud/in_game_ui_manager.h"

namespace orvale {
namespace {

constexpr std::string_view ArmedTag = "DebugMode";
constexpr std::string_view ListeningTag = "NowDebug";
constexpr float SpeedStep = 0.1f;

}  // namespace

void HandleDeveloperKeys(const Ref<CameraShake>& cameraShake) {
    const Input& input = Input::Instance();
    GameManager& game = GameManager::Instance();
    if (input.WentUp(Key::Backspace)) game.Debug(ArmedTag, !game.IsDebug(ArmedTag));

    const bool isListening = game.IsDebug(ArmedTag) && input.IsDown(Key::F1);
    // Passes on a change alone, so `KeyEventManager` is told once when listening begins and once
    // when it ends. Disarming with F1 still held counts as an end, since Backspace is read first.
    if (isListening != game.IsDebug(ListeningTag)) {
        game.Debug(ListeningTag, isListening);
        KeyEventManager::Instance()->SetDebugInvalidKeyEvent(isListening);
    }
    if (!isListening) return;

    if (input.WentUp(Key::Left)) game.SetGameSpeed(game.GameSpeed() - SpeedStep);
    if (input.WentUp(Key::Right)) game.SetGameSpeed(game.GameSpeed() + SpeedStep);
    if (input.WentUp(Key::L)) cameraShake->ShakeAsync(CameraShakeType::SineWave, 0.2f, 0.3f).Forget();
    if (input.WentUp(Key::P)) InGameUIManager::Instance()->UsePower(1);
    if (input.WentUp(Key::O)) InGameUIManager::Instance()->ResetPower();
}

}  // namespace orvale
