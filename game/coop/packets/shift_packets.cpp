/*
 * Puts three packets into bytes and takes them out again, each Read following the order of its
 * Write step by step. Lists that run parallel travel under a single count, so they must be of
 * equal length when sent. The readers differ in what they tolerate: the snapshot warns when its
 * second count is missing, while the other two accept a payload that ends early at certain points.
 */
#include "game/coop/packets/shift_packets.h"

namespace orvale {

void MultiHostSnapshotPacket::Write(PayloadWriter& out) const {
    const size_t count = ReportedAnomalyIds.size();
    out.Put(Seq, ElapsedRealMilliseconds, CanUsePowerCount, IsAnomalyTimeLimit, IsHeartbeat)
        .PutList(ReportedAnomalyIds);
    // These three blocks carry no count of their own. Read sizes them by the count that precedes
    // the ids, so their place right after the ids is part of the layout.
    out.PutBlock(ReportedAnomalyOccurrenceMs, count)
        .PutBlock(ReportedAnomalyReportingMs, count)
        .PutBlock(ReportedAnomalyReporterFlags, count);
    out.PutList(ActiveAnomalyIds);
}

void MultiHostSnapshotPacket::Read(PayloadReader& in) {
    int32_t count = 0;
    if (!in.Get(Seq, ElapsedRealMilliseconds, CanUsePowerCount, IsAnomalyTimeLimit, IsHeartbeat, count)) {
        return in.WarnWithLength(InvalidLength);
    }
    if (!in.GetBlocks(count, ReportedAnomalyIds, ReportedAnomalyOccurrenceMs, ReportedAnomalyReportingMs,
                      ReportedAnomalyReporterFlags)) {
        return;
    }
    if (!in.Get(count)) return in.WarnWithLength("Invalid data length for active count");
    in.GetBlocks(count, ActiveAnomalyIds);
}

void MultiGameStateResponsePacket::Write(PayloadWriter& out) const {
    const size_t count = ReportedAnomalyIds.size();
    out.Put(CanUsePowerCount, ElapsedRealMilliseconds).PutList(ReportedAnomalyIds).PutList(ActiveAnomalyIds);
    // Unlike in the snapshot, the active ids come before these blocks, which lets Read treat the
    // blocks as optional tails.
    out.PutBlock(ReportedAnomalyOccurrenceMs, count)
        .PutBlock(ReportedAnomalyReportingMs, count)
        .PutBlock(ReportedAnomalyReporterFlags, count);
}

void MultiGameStateResponsePacket::Read(PayloadReader& in) {
    int32_t count = 0;
    if (!in.Get(CanUsePowerCount, ElapsedRealMilliseconds, count)) return in.WarnWithLength(InvalidLength);
    if (!in.GetBlocks(count, ReportedAnomalyIds)) return;
    // GetBlock is given no count, so each list must have its length before its tail is read.
    ReportedAnomalyOccurrenceMs.resize(count);
    ReportedAnomalyReportingMs.resize(count);
    ReportedAnomalyReporterFlags.resize(count);
    if (in.Get(count) && !in.GetBlocks(count, ActiveAnomalyIds)) return;

    // Each tail may be absent, but not cut short.
    const auto readTail = [&](auto& list, std::string_view complaint) {
        // With two reports the first tail takes 8 bytes: none left is accepted, 5 left is a
        // warning and ends the reading.
        if (in.GetBlock(list) || in.Remaining() == 0) return true;
        in.WarnWithLength(complaint);
        return false;
    };
    if (!readTail(ReportedAnomalyOccurrenceMs, "Invalid data length for reported occurrence ms")) return;
    if (!readTail(ReportedAnomalyReportingMs, "Invalid data length for reported reporting ms")) return;
    readTail(ReportedAnomalyReporterFlags, "Invalid data length for reporter flags");
}

void MultiGameEndPacket::Write(PayloadWriter& out) const {
    out.Put(IsSuccess, Reason, IsFalseReport, FalseReportCount, GameTime, IsAnomalyTimeLimit, IsFinalSnapshot);
    out.PutRecords(UnreportedAnomalyIds, UnreportedDescriptionRawTextIds, UnreportedLocationIndices);
    out.PutRecords(ReportedAnomalyIds, ReportedAnomalyOccurrenceMs, ReportedAnomalyReportingMs,
                   ReportedDescriptionRawTextIds, ReportedSalaryBonusIds, ReportedLocationIndices,
                   ReportedAnomalyReporterFlags);
}

void MultiGameEndPacket::Read(PayloadReader& in) {
    if (!in.Get(IsSuccess, Reason, IsFalseReport, FalseReportCount, GameTime, IsAnomalyTimeLimit)) {
        return in.WarnWithLength(InvalidLength);
    }
    // The outcome is ignored, so a payload that ends before this flag still delivers its verdict.
    in.Get(IsFinalSnapshot);

    int32_t count = 0;
    // Ending here is accepted without a warning, but a count whose unreported records fall short
    // is not.
    if (!in.Get(count)) return;
    if (!in.GetRecords(count, UnreportedAnomalyIds, UnreportedDescriptionRawTextIds, UnreportedLocationIndices)) {
        return in.WarnWithLength("Invalid data length for unreported anomalies");
    }
    if (!in.Get(count)) return;
    in.GetRecords(count, ReportedAnomalyIds, ReportedAnomalyOccurrenceMs, ReportedAnomalyReportingMs,
                  ReportedDescriptionRawTextIds, ReportedSalaryBonusIds, ReportedLocationIndices,
                  ReportedAnomalyReporterFlags);
}

}  // namespace orvale
