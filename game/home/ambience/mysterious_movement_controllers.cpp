/*
 * Runs the random events of the home scene: each controller rolls against a percentage, picks one
 * of its elements and shows it. The room controller does so on a timer, the static one during
 * initialisation, and the monitor controller when a display report brings a new round. The two
 * that play elements share a base that holds at most one current element and stops it before
 * another starts. For a monitor, drawing and playing are separate steps: the winner waits until
 * its picture and look are reported.
 */
#include "game/home/ambience/mysterious_movement_controllers.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/maths/random.h"
#include "game/common/master_manager.h"
#include "game/home/ambience/mysterious_movement_log.h"
#include "game/home/ambience/site_previews.h"

namespace orvale {
namespace {

// Keeps the order and any duplicates, so an element listed twice in a candidate list has twice the
// chance of being drawn.
template <class T>
std::vector<Ref<T>> WithoutUnset(std::vector<Ref<T>> elements) {
    std::erase_if(elements, [](const Ref<T>& element) { return !element; });
    return elements;
}

// The upper bound of the range is exclusive, as the index in Draw also relies on, so rolls run
// from 0 to 99. With a probability of 30, rolls 0 to 29 hit; 0 never hits and 100 always does.
bool RollHit(const Component& controller, int probability) {
    const int roll = Random::Range(0, 100);
    if (roll < probability) return true;
    MysteriousMovementLog::Info(
        fmt::format("抽選ハズレ: {} roll={} >= probability={}", controller.Owner()->name, roll, probability));
    return false;
}

/// None on a miss, and when there are no candidates. `outcome` tells the log what becomes of the winner.
template <class T>
Ref<T> Draw(const Component& controller, int probability, const std::vector<Ref<T>>& candidates,
            std::string_view outcome) {
    if (!RollHit(controller, probability)) return nullptr;
    if (candidates.empty()) {
        MysteriousMovementLog::Info("抽選アタリだが対象なし: " + controller.Owner()->name);
        return nullptr;
    }
    const Ref<T> winner = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    MysteriousMovementLog::Info(fmt::format("{}: {} (候補数={})", outcome, winner->Owner()->name, candidates.size()));
    return winner;
}

}  // namespace

// An element may be listed more than once, for example under two sites, so the set of pointers
// makes sure that it is initialised once per call.
Task<> MysteriousMovementControllerBase::InitializeAsync(float deltaTime) {
    std::set<const MysteriousMovementElementBase*> seen;
    for (const Element& element : WithoutUnset(AllElements())) {
        if (seen.insert(element.Get()).second) co_await element->InitializeAsync(deltaTime);
    }
}

// An unset element, which is what a lost draw passes in, returns before StopElement and so leaves
// the current one alone.
void MysteriousMovementControllerBase::PlayElement(const Element& element) {
    if (!element) return;
    StopElement();
    _currentElement = element;
    element->Play();
}

void MysteriousMovementControllerBase::StopElement() {
    // The field is cleared before Stop runs, so a second call finds nothing to stop.
    if (const Element element = std::exchange(_currentElement, nullptr)) element->Stop();
}

Task<> MysteriousMovementCommonController::InitializeAsync(float deltaTime) {
    co_await MysteriousMovementControllerBase::InitializeAsync(deltaTime);
    _candidates = WithoutUnset(_elements);
    _elapsedSeconds = 0;
}

Task<> MysteriousMovementCommonController::UpdateAsync(float deltaTime) {
    if (IsPlaying()) return {};
    // Lets go of an element whose animation has ended. Time spent playing is not counted, so the
    // interval measures the stillness after it.
    StopElement();
    _elapsedSeconds += deltaTime;
    // The minimum keeps an interval of zero or less from causing a draw on every update.
    if (_elapsedSeconds < std::max(_intervalSeconds, MinIntervalSeconds)) return {};
    // Reset on a miss too, so the next chance comes a full interval later.
    _elapsedSeconds = 0;
    PlayElement(Draw(*this, _probability, _candidates, "再生"));
    return {};
}

Task<> MysteriousMovementStaticCommonController::InitializeAsync(float /*deltaTime*/) {
    if (const auto element = Draw(*this, _probability, WithoutUnset(_elements), "適用")) element->Apply();
    return {};
}

Task<> MysteriousMovementMonitorController::InitializeAsync(float deltaTime) {
    // Hauntings have to be added first, because the base initialises what AllElements returns at
    // that moment.
    if (_hauntingTemplate) co_await AddHauntingsAsync();
    co_await MysteriousMovementControllerBase::InitializeAsync(deltaTime);
}

Task<> MysteriousMovementMonitorController::AddHauntingsAsync() {
    for (const StageListEntry& site : MasterManager::Instance().StageListMaster().GetUniqueGroupEntries()) {
        const SitePreviews::Pictures layers = co_await SitePreviews::LoadHauntingsAsync(site.GroupId);
        for (int index = 0; index < std::ssize(layers); ++index) {
            // Skips a room without a layer but keeps counting, so the index still names the room's
            // picture: of {none, A, none}, A gets index 1.
            if (!layers[index]) continue;
            const auto element =
                _hauntingTemplate->Instantiate(Owner())->GetComponent<MysteriousMovementMonitorElement>();
            element->Owner()->name = layers[index]->name;
            element->SetPicture(index, layers[index]);
            // The enum has a fixed int32_t base, so a site beyond the named ones, such as 100005,
            // still gets a key of its own.
            _stageElements[static_cast<StageGroup>(site.GroupId)].push_back(element);
        }
    }
}

auto MysteriousMovementMonitorController::AllElements() const -> std::vector<Element> {
    std::vector<Element> all;
    for (const auto& [group, elements] : _stageElements) all.insert(all.end(), elements.begin(), elements.end());
    return all;
}

void MysteriousMovementMonitorController::Change(int64_t groupId) {
    // No picture has index -1, so the first report after a change of site passes the check for
    // repeats, even if it names the same picture and look as before.
    _currentSpriteIndex = -1;
    _activeElements =
        _stageElements.TryGetValue(static_cast<StageGroup>(groupId)).value_or(std::vector<MonitorElement>());
    _scheduledElement = nullptr;
    StopElement();
}

void MysteriousMovementMonitorController::SetCurrentDisplay(int spriteIndex, DisplayMode displayMode) {
    if (displayMode != DisplayMode::Normal) _altMode = displayMode;
    // A repeated report must end here, or the first picture would draw again each time it was
    // reported.
    if (spriteIndex == _currentSpriteIndex && displayMode == _currentDisplayMode) return;
    _currentSpriteIndex = spriteIndex;
    _currentDisplayMode = displayMode;

    // The order matters from here: an element that no longer fits makes way, a new round draws,
    // the winner may start at once if it belongs to this first picture, and whatever is then
    // playing takes on the look.
    if (PlayingElement() && !PlayingElement()->Matches(spriteIndex, displayMode)) StopElement();
    if (spriteIndex == 0 && displayMode == DisplayMode::Normal) DrawForCycle();
    TryPlayScheduled(spriteIndex, displayMode);
    if (PlayingElement()) PlayingElement()->SetDisplayMode(displayMode);
}

void MysteriousMovementMonitorController::DrawForCycle() {
    std::vector<MonitorElement> candidates = WithoutUnset(_activeElements);
    // Drops elements that this round could not show. With NightVision as the other look the mask
    // is 1 | 2 = 3, so an element for Thermo alone (4) is left out.
    std::erase_if(candidates, [&](const MonitorElement& element) { return !element->IsVisibleForAltMode(_altMode); });
    // A miss stores null, which also drops the winner of the round before.
    _scheduledElement = Draw(*this, _probability, candidates, "抽選アタリ → 今サイクルで出す");
}

void MysteriousMovementMonitorController::TryPlayScheduled(int spriteIndex, DisplayMode displayMode) {
    // The scheduled element is kept after it plays, so it can appear again if its picture and look
    // return before the next draw or change of site.
    if (!_scheduledElement || CurrentElement() || !_scheduledElement->Matches(spriteIndex, displayMode)) return;
    MysteriousMovementLog::Info(fmt::format("再生: {} (sprite={}, mode={})", _scheduledElement->Owner()->name,
                                            spriteIndex, EnumName(displayMode)));
    PlayElement(_scheduledElement);
}

}  // namespace orvale
