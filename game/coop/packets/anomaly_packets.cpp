/*
 * Lays out the packets about anomalies and reports as bytes and reads them back. Each Read takes
 * the fields in the order of its Write, so the two must change together. Fields asked for in one
 * Get arrive together or not at all, and later Gets pick up trailing fields that may be absent.
 */
#include "game/coop/packets/anomaly_packets.h"

namespace orvale {

void MultiAnomalySelectPacket::Write(PayloadWriter& out) const {
    out.Put(AnomalyId, RoleFlag, IsInsertedFlag);
}

void MultiAnomalySelectPacket::Read(PayloadReader& in) {
    // Only the id is required. A payload of 9 bytes gives the id and RoleFlag, and IsInsertedFlag
    // stays 0.
    if (!in.Get(AnomalyId)) return in.Warn(InvalidLength);
    in.Get(RoleFlag);
    in.Get(IsInsertedFlag);
}

void MultiReportRequestPacket::Write(PayloadWriter& out) const {
    out.Put(ReportAnomalyId, LocationIndex);
}

void MultiReportRequestPacket::Read(PayloadReader& in) {
    if (!in.Get(ReportAnomalyId, LocationIndex)) in.Warn(InvalidLength);
}

void MultiReportResultPacket::Write(PayloadWriter& out) const {
    out.Put(ReportAnomalyId, IsSuccess, LocationIndex).PutText(ReporterIdString).Put(ApplyPower, MillisecondToReport);
}

void MultiReportResultPacket::Read(PayloadReader& in) {
    if (!in.Get(ReportAnomalyId, IsSuccess, LocationIndex)) return in.Warn(InvalidLength);
    int32_t length = 0;
    if (!in.Get(length)) return in.Warn("Missing reporter id length");
    // GetText does not check its length, so this must come first. The extra byte is for
    // ApplyPower: a 5-byte id needs 6 bytes left. The milliseconds are not counted, and stay -1
    // when absent.
    if (length < 0 || in.Remaining() < length + sizeof ApplyPower) return in.Warn("Invalid reporter id length");
    ReporterIdString = in.GetText(length);
    in.Get(ApplyPower);
    in.Get(MillisecondToReport);
}

void MultiMultiLockAppliedPacket::Write(PayloadWriter& out) const {
    out.Put(ReportAnomalyId);
}

void MultiMultiLockAppliedPacket::Read(PayloadReader& in) {
    if (!in.Get(ReportAnomalyId)) in.Warn(InvalidLength);
}

void MultiAnomalyViewStartPacket::Write(PayloadWriter& out) const {
    out.Put(ReportAnomalyId);
}

void MultiAnomalyViewStartPacket::Read(PayloadReader& in) {
    if (!in.Get(ReportAnomalyId)) in.Warn(InvalidLength);
}

void MultiReportedListSharePacket::Write(PayloadWriter& out) const {
    out.PutList(ReportedAnomalyIds);
}

void MultiReportedListSharePacket::Read(PayloadReader& in) {
    int32_t count = 0;
    if (!in.Get(count)) return in.WarnWithLength(InvalidLength);
    // The count is checked before the list is resized: a count of 3 with 8 bytes left needs 12, so
    // the list stays empty.
    in.GetBlocks(count, ReportedAnomalyIds);
}

}  // namespace orvale
