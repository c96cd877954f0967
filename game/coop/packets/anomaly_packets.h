#pragma once

#include "game/coop/packets/multi_packet.h"

/// What the players tell each other about anomalies and reports.
namespace orvale {

/// From the host: its scheduler has drawn an anomaly.
class MultiAnomalySelectPacket final : public MultiPacket<MultiPacketTypes::AnomalySelect> {
public:
    int64_t AnomalyId = 0;
    /// Whom it is meant for: 0 the host, 1 the guest.
    uint8_t RoleFlag = 0;
    uint8_t IsInsertedFlag = 0;

private:
    void Write(PayloadWriter& out) const override;
    void Read(PayloadReader& in) override;
};

/// From the guest: asks the host to judge a report. The id is 0 when the guest found nothing under its press.
class MultiReportRequestPacket final : public MultiPacket<MultiPacketTypes::ReportRequest> {
public:
    int32_t ReportAnomalyId = 0;
    int32_t LocationIndex = 0;

private:
    void Write(PayloadWriter& out) const override;
    void Read(PayloadReader& in) override;
};

/// From the host: its judgement of either player's report. The id is 0 for a false one.
class MultiReportResultPacket final : public MultiPacket<MultiPacketTypes::ReportResult> {
public:
    int32_t ReportAnomalyId = 0;
    bool IsSuccess = false;
    int32_t LocationIndex = 0;
    std::string ReporterIdString;
    /// False when the anomaly had been judged before.
    bool ApplyPower = true;
    /// Real milliseconds from the occurrence to the report; -1 when there are none to count.
    int32_t MillisecondToReport = -1;

private:
    void Write(PayloadWriter& out) const override;
    void Read(PayloadReader& in) override;
};

/// An anomaly has locked the sender's controls.
class MultiMultiLockAppliedPacket final : public MultiPacket<MultiPacketTypes::MultiLockApplied> {
public:
    int32_t ReportAnomalyId = 0;

private:
    void Write(PayloadWriter& out) const override;
    void Read(PayloadReader& in) override;
};

/// From the guest: it is looking at an anomaly, which starts that anomaly's time limit.
class MultiAnomalyViewStartPacket final : public MultiPacket<MultiPacketTypes::AnomalyViewStart> {
public:
    int32_t ReportAnomalyId = 0;

private:
    void Write(PayloadWriter& out) const override;
    void Read(PayloadReader& in) override;
};

/// From the guest: what it has reported in earlier shifts.
class MultiReportedListSharePacket final : public MultiPacket<MultiPacketTypes::ReportedListShare> {
public:
    std::vector<int32_t> ReportedAnomalyIds;

private:
    void Write(PayloadWriter& out) const override;
    void Read(PayloadReader& in) override;
};

}  // namespace orvale
