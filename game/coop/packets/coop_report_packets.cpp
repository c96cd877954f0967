/*
 * Writes and reads the packets of the joint report, field by field in the same order on both
 * sides. The required fields of each are read by a single Get, so a short payload never mixes
 * received values with defaults.
 */
#include "game/coop/packets/coop_report_packets.h"

namespace orvale {

void MultiCoopChargeStatePacket::Write(PayloadWriter& out) const {
    out.Put(ReportAnomalyId, IsCharging, HostGauge, GuestGauge, LocationIndex);
}

void MultiCoopChargeStatePacket::Read(PayloadReader& in) {
    // All 17 bytes or nothing, and a short payload is dropped without a warning.
    in.Get(ReportAnomalyId, IsCharging, HostGauge, GuestGauge, LocationIndex);
}

void MultiCoopChargeEdgePacket::Write(PayloadWriter& out) const {
    out.Put(ReportAnomalyId, IsCharging, LocationIndex);
}

void MultiCoopChargeEdgePacket::Read(PayloadReader& in) {
    if (!in.Get(ReportAnomalyId, IsCharging, LocationIndex)) in.Warn(InvalidLength);
}

void MultiCoopReportCompletePacket::Write(PayloadWriter& out) const {
    out.Put(ReportAnomalyId, LocationIndex, MillisecondToReport);
}

void MultiCoopReportCompletePacket::Read(PayloadReader& in) {
    if (!in.Get(ReportAnomalyId, LocationIndex)) return in.Warn(InvalidLength);
    // Read apart from the rest: a payload of only 8 bytes is still accepted and leaves -1 here.
    in.Get(MillisecondToReport);
}

}  // namespace orvale
