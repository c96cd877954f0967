#pragma once

#include <string>
#include <string_view>

#include "framework/core/managers/singleton.h"

namespace orvale {

/// Levels that are played in order and then over again. Levels added later are played first, and the loop then resumes.
class StageLevelManager : public Singleton<StageLevelManager> {
public:
    static constexpr std::string_view CurrentStageLevelKey = "CurrentStageLevel";
    static constexpr std::string_view DisplayStageLevelKey = "DisplayStageLevel";
    static constexpr std::string_view ClearLevelKey = "ClearLevel";
    static constexpr std::string_view AllClearFlagKey = "AllClearFlag";
    static constexpr std::string_view LoopCountKey = "LoopCount";
    static constexpr std::string_view LoopResumeStageLevelKey = "LoopResumeStageLevel";

    /// The level to play next.
    int CurrentLevel() const { return _currentLevel; }

    /// What the player sees, which keeps growing across loops.
    int DisplayLevel() const { return _displayLevel; }
    std::string DisplayLevelText() const { return std::to_string(_displayLevel); }

    int ClearLevel() const { return _clearLevel; }
    bool IsAllClear() const { return _isAllClear; }
    int LoopCount() const { return _loopCount; }
    int MaxLevel() const { return _maxLevel; }

    /// Levels were added while looping, and the next `LevelUp` goes to the first of them.
    bool IsLimitOver() const { return _isLimitOver; }

    void SetMaxLevel(int level);
    void LevelUp();

    /// Back to the first level, in the save as well.
    void Resrt();

private:
    void Initialize() override;
    void AdvanceLoop();
    void AdvanceFirstPass();

    int _currentLevel = 1;
    int _displayLevel = 1;
    int _clearLevel = 0;
    int _loopCount = 0;
    int _maxLevel = 1;
    bool _isAllClear = false;
    bool _isLimitOver = false;
};

}  // namespace orvale
