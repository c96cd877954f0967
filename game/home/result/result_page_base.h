#pragma once

#include <string_view>

#include "framework/core/animation/animation_manager.h"
#include "framework/core/scenes/scene_data.h"
#include "game/common/scene_leaving.h"
#include "game/home/result/result_letter.h"
#include "game/home/result/salary/payroll.h"

namespace orvale {

/// A page that closes a shift, alone or together: the company's letter with its pay, a sound, and a way home.
/// What a page pays for, and where else it leads, is up to the kind of play.
class ResultPageBase : public CustomComponent {
public:
    Task<> InitializeAsync(float deltaTime) override;

    /// Fills the page in the present language, starts its sound, and only then reveals it.
    Task<> ShowAsync(ResultSceneData resultSceneData, SalaryTables tables);

    /// Plays the page's animator state, if it names one.
    void PlayAnimation();

    virtual Task<> OnReturnMenu() = 0;

protected:
    /// Fills the letter, and whatever else the page holds.
    virtual Task<> WriteAsync(const ResultSceneData& record, const Payroll& payroll) = 0;
    virtual Task<> PlaySeAsync() = 0;

    /// What the pages of a shift that lasted until dawn, and of one that was lost, play.
    Task<> PlayDawnChimesAsync();
    static Task<> PlayFailureSoundAsync();

    /// Only the first of several calls leaves, unless its scene fails to load; then the page can be used again.
    Task<> LeaveAsync(SceneInfo::Kind scene, HandOver data, std::string_view handler);

    /// Runs inside a leave, before its scene change.
    virtual Task<> PrepareToLeaveAsync() { return {}; }

    /// The class that the page's log lines name.
    virtual std::string_view LogHeader() const { return "ResultContentControllerBase"; }

    ResultLetter& Letter() const { return *_letter; }

private:
    Task<> PrepareAndChangeSceneAsync(SceneInfo::Kind scene, HandOver data);

    Ref<ResultLetter> _letter;
    Ref<SceneObject> _contentObject;
    Ref<SceneObject> _buttonObject;
    Ref<ButtonEx> _returnMenuButton;
    std::string _animationStateName;

    AnimationManager _animationManager;
    SceneLeaving _leaving;

    ORVALE_FIELDS(ResultPageBase, CustomComponent, _letter, _contentObject, _buttonObject, _returnMenuButton,
                  _animationStateName)
};

}  // namespace orvale
