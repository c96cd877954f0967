/*
 * Tracks which level comes next through a first pass, endless loops and levels added later.
 * `SetMaxLevel` tells it how many levels exist, and `LevelUp` then moves on by one of three
 * routes: within the loop, to the first added level, or along the first pass. Progress is put into
 * the `SaveFile` store at each step, but the maximum is not, so it must be set again after
 * `Initialize` or `Resrt` and before `LevelUp`.
 */
#include "framework/core/progression/stage_level_manager.h"

#include <algorithm>

#include "framework/core/log/custom_logger.h"
#include "framework/core/save/save_file.h"

namespace orvale {

void StageLevelManager::Initialize() {
    const SaveFile& save = SaveFile::Instance();
    _currentLevel = save.GetInt(CurrentStageLevelKey, 1);
    _displayLevel = save.GetInt(DisplayStageLevelKey, 1);
    _clearLevel = save.GetInt(ClearLevelKey);
    _isAllClear = save.GetBool(AllClearFlagKey);
    _loopCount = save.GetInt(LoopCountKey);
    _maxLevel = 1;
}

void StageLevelManager::Resrt() {
    SaveFile& save = SaveFile::Instance();
    save.SetInt(CurrentStageLevelKey, 1);
    save.SetInt(DisplayStageLevelKey, 1);
    save.SetInt(ClearLevelKey, 0);
    save.SetInt(LoopCountKey, 0);
    save.SetBool(AllClearFlagKey, false);
    save.SetInt(LoopResumeStageLevelKey, 0);
    Initialize();
}

// If all 3 levels are cleared and level 2 is being replayed, a maximum of 5 stores 3 as the place
// to resume. The current level stays 2 until `LevelUp`. The cleared flag is not saved here, so a
// restart before then loads it as true and finds the added levels again.
void StageLevelManager::SetMaxLevel(int level) {
    _maxLevel = level;
    if (!_isAllClear || _clearLevel >= level) return;
    _isAllClear = false;
    _isLimitOver = true;
    SaveFile::Instance().SetInt(LoopResumeStageLevelKey, _currentLevel + 1);
}

void StageLevelManager::LevelUp() {
    ++_displayLevel;
    CustomLogger::Info("FrameworkInfo", "StageLevelManager", "LevelUp");

    SaveFile& save = SaveFile::Instance();
    if (_isAllClear) {
        AdvanceLoop();
    } else {
        // The level just finished belonged to the loop and was cleared before, so `_clearLevel`
        // must not grow here.
        if (std::exchange(_isLimitOver, false)) {
            _currentLevel = _clearLevel + 1;
        } else {
            AdvanceFirstPass();
        }
        save.SetBool(AllClearFlagKey, _isAllClear);
    }
    save.SetInt(CurrentStageLevelKey, _currentLevel);
    save.SetInt(DisplayStageLevelKey, _displayLevel);
}

// With a maximum of 3, level 3 steps to 4, wraps to 1 and counts a loop.
void StageLevelManager::AdvanceLoop() {
    if (++_currentLevel <= _maxLevel) return;
    _currentLevel = 1;
    SaveFile::Instance().SetInt(LoopCountKey, ++_loopCount);
}

void StageLevelManager::AdvanceFirstPass() {
    SaveFile& save = SaveFile::Instance();
    _currentLevel = ++_clearLevel + 1;
    if (_clearLevel >= _maxLevel) {
        CustomLogger::Info("FrameworkInfo", "StageLevelManager", "restartLevel: 1");
        _clearLevel = _maxLevel;
        // A stored 0 means that no loop was interrupted, and becomes level 1.
        _currentLevel = std::max(1, save.GetInt(LoopResumeStageLevelKey));
        _isAllClear = true;
        save.SetInt(LoopCountKey, ++_loopCount);
        save.SetInt(LoopResumeStageLevelKey, 0);
    }
    save.SetInt(ClearLevelKey, _clearLevel);
}

}  // namespace orvale
