#pragma once

#include "game/coop/packets/multi_packet.h"

/// The joint report, which both players must hold together.
namespace orvale {

/// Every frame of a joint report: the sender's own hold, and both gauges.
class MultiCoopChargeStatePacket final
    : public MultiPacket<MultiPacketTypes::CoopChargeState, P2PConstants::Channel::StateSync> {
public:
    int32_t ReportAnomalyId = 0;
    bool IsCharging = false;
    float HostGauge = 0;
    float GuestGauge = 0;
    int32_t LocationIndex = 0;

private:
    void Write(PayloadWriter& out) const override;
    void Read(PayloadReader& in) override;
};

/// The sender's hold began or ended. Unlike the state, this is never lost.
class MultiCoopChargeEdgePacket final : public MultiPacket<MultiPacketTypes::CoopChargeEdge> {
public:
    int32_t ReportAnomalyId = 0;
    bool IsCharging = false;
    int32_t LocationIndex = 0;

private:
    void Write(PayloadWriter& out) const override;
    void Read(PayloadReader& in) override;
};

/// From the host: both gauges are full.
class MultiCoopReportCompletePacket final : public MultiPacket<MultiPacketTypes::CoopReportComplete> {
public:
    int32_t ReportAnomalyId = 0;
    int32_t LocationIndex = 0;
    /// Real milliseconds from the occurrence to the report; -1 when there are none to count.
    int32_t MillisecondToReport = -1;

private:
    void Write(PayloadWriter& out) const override;
    void Read(PayloadReader& in) override;
};

}  // namespace orvale
