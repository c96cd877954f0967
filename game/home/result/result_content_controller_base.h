#pragma once

#include "framework/core/animation/animation_manager.h"
#include "framework/core/scenes/scene_data.h"
#include "game/home/result/result_letter.h"
#include "game/home/result/salary/salary_tables.h"

namespace orvale {

/// A result page: the letter about a solo shift, and the three ways on from it.
class ResultContentControllerBase : public CustomComponent {
public:
    Task<> InitializeAsync(float deltaTime) override;

    /// Fills the page in the present language, starts its sound, and only then reveals it.
    virtual Task<> ShowAsync(ResultSceneData resultSceneData, SalaryTables tables);

    /// Plays the page's animator state, if it names one.
    void PlayAnimation();

    /// Of these two, only the first counts, unless its scene fails to load.
    virtual Task<> OnRestartLevel();
    virtual Task<> OnReturnMenu();

    virtual Task<> OnQuitGame();

protected:
    virtual Task<> PlaySeAsync() = 0;

private:
    Task<> LeaveAsync(SceneInfo::Kind scene, HandOver data, std::string_view handler);

    Ref<ResultLetter> _letter;
    Ref<SceneObject> _contentObject;
    Ref<SceneObject> _buttonObject;
    Ref<ButtonEx> _restartLevelButton;
    Ref<ButtonEx> _returnMenuButton;
    Ref<ButtonEx> _quitButton;
    std::string _animationStateName;

    InGameSceneData _shift;
    AnimationManager _animationManager;
    bool _isChangingScene = false;

    ORVALE_FIELDS(ResultContentControllerBase, CustomComponent, _letter, _contentObject, _buttonObject,
                  _restartLevelButton, _returnMenuButton, _quitButton, _animationStateName)
};

}  // namespace orvale
