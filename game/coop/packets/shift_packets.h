#pragma once

#include "game/coop/packets/multi_packet.h"

/// The state and the end of the shift, of which the host is the authority.
namespace orvale {

/// How the shift stands on the host. Times are real milliseconds of the shift clock.
struct MultiShiftState {
    int32_t ElapsedRealMilliseconds = 0;
    /// The power used so far, not the power left.
    int32_t CanUsePowerCount = 0;
    std::vector<int64_t> ActiveAnomalyIds;

    /// Parallel lists, by report id. A flag is 1 where the guest was the reporter.
    std::vector<int32_t> ReportedAnomalyIds;
    std::vector<int32_t> ReportedAnomalyOccurrenceMs;
    std::vector<int32_t> ReportedAnomalyReportingMs;
    std::vector<uint8_t> ReportedAnomalyReporterFlags;
};

/// From the host, after each change and at intervals.
class MultiHostSnapshotPacket final : public MultiPacket<MultiPacketTypes::HostSnapshot>, public MultiShiftState {
public:
    int32_t Seq = 0;
    uint8_t IsAnomalyTimeLimit = 0;
    /// 1 for those sent at intervals.
    uint8_t IsHeartbeat = 0;

private:
    void Write(PayloadWriter& out) const override;
    void Read(PayloadReader& in) override;
};

/// From the guest: asks for the whole state.
class MultiGameStateRequestPacket final : public MultiPacket<MultiPacketTypes::GameStateRequest> {};

/// From the host, to the guest that asked.
class MultiGameStateResponsePacket final : public MultiPacket<MultiPacketTypes::GameStateResponse>,
                                           public MultiShiftState {
    void Write(PayloadWriter& out) const override;
    void Read(PayloadReader& in) override;
};

/// From the host: it has retired.
class MultiHostRetirePacket final : public MultiPacket<MultiPacketTypes::HostRetire> {};

/// From the host: the verdict, with all that the result screen shows.
class MultiGameEndPacket final : public MultiPacket<MultiPacketTypes::GameEnd> {
public:
    bool IsSuccess = false;
    uint8_t Reason = 0;
    bool IsFalseReport = false;
    int32_t FalseReportCount = 0;
    /// In game hours.
    float GameTime = 0;
    bool IsAnomalyTimeLimit = false;
    bool IsFinalSnapshot = true;

    /// Parallel lists, by anomaly id, of those still active at the end.
    std::vector<int32_t> UnreportedAnomalyIds;
    std::vector<int32_t> UnreportedDescriptionRawTextIds;
    std::vector<int32_t> UnreportedLocationIndices;

    /// Parallel lists, by report id.
    std::vector<int32_t> ReportedAnomalyIds;
    std::vector<int32_t> ReportedAnomalyOccurrenceMs;
    std::vector<int32_t> ReportedAnomalyReportingMs;
    std::vector<int32_t> ReportedDescriptionRawTextIds;
    std::vector<int32_t> ReportedSalaryBonusIds;
    std::vector<int32_t> ReportedLocationIndices;
    std::vector<uint8_t> ReportedAnomalyReporterFlags;

    /// Never sent: false only on a verdict that was pieced together from the lobby's attributes.
    bool HasAuthoritativeSnapshot = true;

private:
    void Write(PayloadWriter& out) const override;
    void Read(PayloadReader& in) override;
};

}  // namespace orvale
