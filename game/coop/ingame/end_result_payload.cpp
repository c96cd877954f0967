/*
 * Turns a verdict into one line of text and back. Both directions rely on the same field order
 * (success, reason, false report, false report count, game time, anomaly time limit), so a change
 * in one needs the same change in the other.
 */
#include "game/coop/ingame/end_result_payload.h"

#include <fmt/format.h>

#include "framework/core/text/value_text.h"
#include "game/common/game_log.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"MultiInGameSceneEntry"};
constexpr size_t FieldCount = 6;

const char* Flag(bool value) {
    return value ? "1" : "0";
}

std::vector<std::string_view> SplitKeepingEmpty(std::string_view text) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        // For the last field `comma` is npos, and substr cuts the oversized length to the end of
        // the text: "a,,b" gives "a", "" and "b".
        fields.push_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

}  // namespace

std::string BuildEndResultPayload(const MultiGameSync::Verdict& verdict, uint8_t reason) {
    return fmt::format("{},{},{},{},{},{}", Flag(verdict.isSuccess), reason, Flag(verdict.isFalseReport),
                       verdict.falseReportCount, verdict.gameTime, Flag(verdict.isAnomalyTimeLimit));
}

MultiGameEndPacket ParseEndResultPayload(const std::string& payload) {
    MultiGameEndPacket packet;
    // Tells BuildResult that no lists came, so it takes the reports from the local registry.
    packet.HasAuthoritativeSnapshot = false;
    if (payload.empty()) {
        Logger.Warning("終了結果ペイロードが空。デフォルト値でリザルトへ");
        return packet;
    }
    const auto fields = SplitKeepingEmpty(payload);
    if (fields.size() < FieldCount) {
        Logger.Warning("終了結果ペイロードが不正: {}", payload);
        return packet;
    }
    packet.IsSuccess = fields[0] == "1";
    const int reason = ParseText<int>(fields[1]).value_or(0);
    // A reason of 300 becomes 0 here, where the cast alone would wrap it to 44.
    packet.Reason = reason >= 0 && reason <= UINT8_MAX ? static_cast<uint8_t>(reason) : 0;
    packet.IsFalseReport = fields[2] == "1";
    packet.FalseReportCount = ParseText<int>(fields[3]).value_or(0);
    packet.GameTime = ParseText<float>(fields[4]).value_or(0);
    packet.IsAnomalyTimeLimit = fields[5] == "1";
    return packet;
}

}  // namespace orvale
