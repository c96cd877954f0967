#include "game/home/result/result_pages.h"

#include "engine/tasks/wait.h"
#include "framework/media/audio/audio_manager.h"

namespace orvale {
namespace {

constexpr int ChimeCount = 5;
constexpr float ChimeIntervalSeconds = 1.5f;

}  // namespace

Task<> ResultSuccessController::PlaySeAsync() {
    for (int chime = 0; chime < ChimeCount; ++chime) {
        co_await AudioManager::Instance()->PlayAsync(AudioKind::Se, AudioLoadType::Key, "IngameTimePartition");
        co_await Delay(ChimeIntervalSeconds, DestroyToken());
    }
}

Task<> ResultFailureController::PlaySeAsync() {
    co_await AudioManager::Instance()->PlayAsync(AudioKind::Se, AudioLoadType::Key, "ResultFailure");
}

}  // namespace orvale
