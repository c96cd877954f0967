#pragma once

#include "game/coop/result/merged_report_sheet.h"
#include "game/home/result/result_page_base.h"

namespace orvale {

/// A page about a shared shift: the letter with this player's own pay, the partner named beside them, the sheet of
/// both players' reports, and the way back to the room that both came from.
class MultiResultContentControllerBase : public ResultPageBase {
public:
    Task<> InitializeAsync(float deltaTime) override;

    /// Both players go back to the co-op home, and stay in their lobby.
    Task<> OnReturnMenu() override;

    /// Ends the game that the lobby records, so that the co-op home does not take the players back into it: the host
    /// writes it, and the guest waits a while to see it written. Either goes on after a time-out.
    Task<> ClearLobbyGameAttributes();

private:
    Task<> WriteAsync(const ResultSceneData& record, const Payroll& payroll) override;
    Task<> PrepareToLeaveAsync() override { return ClearLobbyGameAttributes(); }
    std::string_view LogHeader() const override;

    void AddressPartner(const MultiReporter& partner);
    Task<> ClearAsHostAsync();
    Task<> AwaitClearingAsGuestAsync();

    Ref<TextController> _partnerRecipientTextController;
    Ref<ButtonEx> _mergedReportButton;
    Ref<MultiMergedReportDetailController> _mergedReportController;

    ORVALE_FIELDS(MultiResultContentControllerBase, ResultPageBase, _partnerRecipientTextController,
                  _mergedReportButton, _mergedReportController)
};

/// The page of a shared shift that lasted until dawn. The clock strikes five, unless the players leave first.
class MultiResultSuccessController final : public MultiResultContentControllerBase {
    Task<> PlaySeAsync() override { return PlayDawnChimesAsync(); }

    ORVALE_FIELDS(MultiResultSuccessController, MultiResultContentControllerBase)
};

/// The page of a shared shift that was lost.
class MultiResultFailureController final : public MultiResultContentControllerBase {
    Task<> PlaySeAsync() override { return PlayFailureSoundAsync(); }

    ORVALE_FIELDS(MultiResultFailureController, MultiResultContentControllerBase)
};

}  // namespace orvale
