#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/scene/mould.h"
#include "framework/core/collections/serializable_dictionary.h"
#include "game/home/ambience/mysterious_movement_elements.h"

namespace orvale {

enum class StageGroup : int32_t { Stage1 = 100001, Stage2, Stage3, Stage4 };
BOOST_DESCRIBE_ENUM(StageGroup, Stage1, Stage2, Stage3, Stage4)

/// Draws lots among its elements, and plays one at a time.
class MysteriousMovementControllerBase : public CustomComponent {
public:
    using Element = Ref<MysteriousMovementElementBase>;

    Task<> InitializeAsync(float deltaTime) override;

    const Element& CurrentElement() const { return _currentElement; }
    bool IsPlaying() const { return _currentElement && _currentElement->IsPlaying(); }

protected:
    virtual std::vector<Element> AllElements() const = 0;

    void PlayElement(const Element& element);
    void StopElement();

    /// In percent.
    int _probability = 0;

private:
    Element _currentElement;

    ORVALE_FIELDS(MysteriousMovementControllerBase, CustomComponent, _probability)
};

/// Draws whenever the room has been still for its interval.
class MysteriousMovementCommonController final : public MysteriousMovementControllerBase {
public:
    Task<> InitializeAsync(float deltaTime) override;
    Task<> UpdateAsync(float deltaTime) override;

private:
    static constexpr float MinIntervalSeconds = 0.1f;

    std::vector<Element> AllElements() const override { return {_elements.begin(), _elements.end()}; }

    float _intervalSeconds = 10;
    std::vector<Ref<MysteriousMovementCommonElement>> _elements;

    std::vector<Ref<MysteriousMovementCommonElement>> _candidates;
    float _elapsedSeconds = 0;

    ORVALE_FIELDS(MysteriousMovementCommonController, MysteriousMovementControllerBase, _intervalSeconds, _elements)
};

/// Draws once, as the scene sets up.
class MysteriousMovementStaticCommonController final : public CustomComponent {
public:
    Task<> InitializeAsync(float deltaTime) override;

private:
    int _probability = 0;
    std::vector<Ref<MysteriousMovementStaticCommonElement>> _elements;

    ORVALE_FIELDS(MysteriousMovementStaticCommonController, CustomComponent, _probability, _elements)
};

/// Draws as a monitor begins its round of a site's pictures, and plays what it drew when that picture comes up.
class MysteriousMovementMonitorController final : public MysteriousMovementControllerBase {
public:
    using DisplayMode = SimpleCRTController::DisplayMode;
    using MonitorElement = Ref<MysteriousMovementMonitorElement>;

    Task<> InitializeAsync(float deltaTime) override;

    void Change(int64_t groupId);
    void SetCurrentDisplay(int spriteIndex, DisplayMode displayMode);
    MonitorElement PlayingElement() const { return CurrentElement().As<MysteriousMovementMonitorElement>(); }

private:
    std::vector<Element> AllElements() const override;
    Task<> AddHauntingsAsync();
    void DrawForCycle();
    void TryPlayScheduled(int spriteIndex, DisplayMode displayMode);

    SerializableDictionary<StageGroup, std::vector<MonitorElement>> _stageElements;

    /// With this, every haunting that comes with a site's previews is added to `_stageElements`.
    Asset<Mould> _hauntingTemplate;

    std::vector<MonitorElement> _activeElements;
    MonitorElement _scheduledElement;
    int _currentSpriteIndex = -1;
    DisplayMode _currentDisplayMode = DisplayMode::Normal;

    /// The last look other than the normal one.
    DisplayMode _altMode = DisplayMode::NightVision;

    ORVALE_FIELDS(MysteriousMovementMonitorController, MysteriousMovementControllerBase, _stageElements,
                  _hauntingTemplate)
};

}  // namespace orvale
