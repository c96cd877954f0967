/*
 * Adds the component classes of the home and result scenes to the component registry, grouped by
 * feature: ambience, library and menu, stage selection, scene entry, payslip and result pages.
 */
#include "game/home/components.h"

#include "engine/scene/component_registry.h"
#include "game/home/library/anomaly_place_data.h"
#include "game/home/library/anomaly_place_view_popup_controller.h"
#include "game/home/menu/home_menu_popup.h"
#include "game/home/result/payslip/salary_detail_anomaly_info.h"
#include "game/home/result/result_pages.h"
#include "game/home/result/result_scene_entry.h"
#include "game/home/selection/stage_release_popup.h"
#include "game/home/solo/hazard_consent_popup.h"
#include "game/home/solo/home_scene_entry.h"

namespace orvale {

void RegisterHomeComponents() {
    // MysteriousMovementControllerBase is abstract, so its concrete classes are listed in its
    // place. The element base is not listed either; its room and monitor variants are.
    ComponentRegistry::Add<MysteriousMovementManager, MysteriousMovementCommonController,
                           MysteriousMovementStaticCommonController, MysteriousMovementMonitorController,
                           MysteriousMovementCommonElement, MysteriousMovementStaticCommonElement,
                           MysteriousMovementMonitorElement>();
    ComponentRegistry::Add<AnomalyLibraryPopup, AnomalyPlaceData, AnomalyPlaceViewPopupController, HomeMenuPopup>();
    ComponentRegistry::Add<PreviewMonitor, StageInfoPanel, StageReleasePopup, StageToggleEntry, StageToggleList>();
    ComponentRegistry::Add<HazardConsentPopup, HomeSceneEntry, StageSelectController>();
    ComponentRegistry::Add<SalaryDetailController, SalaryDetailBodyInfo, SalaryDetailAnomalyInfo>();
    ComponentRegistry::Add<ResultLetter, ResultSuccessController, ResultFailureController, ResultController,
                           ResultSceneEntry>();
}

}  // namespace orvale
