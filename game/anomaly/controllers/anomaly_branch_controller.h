#pragma once

#include <vector>

#include "game/anomaly/controllers/base_anomaly_controller.h"

namespace orvale {

/// Chooses one of several forms of an anomaly as a shift begins. The manager binds that one and hides the others.
class BaseAnomalyBranchController : public CustomComponent {
public:
    using Controllers = std::vector<Ref<BaseAnomalyController>>;

    const Ref<BaseAnomalyController>& SelectedController() const { return _selected; }
    const Controllers& UnselectedControllers() const { return _unselected; }
    const Controllers& GetAllControllers() const { return _branchControllers; }
    bool IsValid() const { return !_branchControllers.empty(); }

protected:
    /// Makes the choice. The list may have empty places.
    void SetAnomalyControllers(Controllers controllers);

    /// The place of the one to choose.
    virtual int EvaluateBranchCondition() const = 0;

private:
    Controllers _branchControllers;
    Ref<BaseAnomalyController> _selected;
    Controllers _unselected;

    ORVALE_FIELDS(BaseAnomalyBranchController, CustomComponent)
};

/// Chooses by platform.
class AnomalyBranchPlatformController : public BaseAnomalyBranchController {
public:
    enum class PlatformType { PC, Android, iOS };

    /// The desktop plays the phone's forms too, so that partners on either see the same site.
    static constexpr PlatformType CurrentPlatformType = PlatformType::Android;

    Task<> InitializeAsync(float deltaTime) override;

private:
    int EvaluateBranchCondition() const override { return static_cast<int>(CurrentPlatformType); }

    Ref<BaseAnomalyController> _pcController;
    Ref<BaseAnomalyController> _androidController;
    Ref<BaseAnomalyController> _iosController;

    ORVALE_FIELDS(AnomalyBranchPlatformController, BaseAnomalyBranchController, _pcController, _androidController,
                  _iosController)
};

}  // namespace orvale
