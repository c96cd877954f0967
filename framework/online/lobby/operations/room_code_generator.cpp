/*
 * Draws random digit strings and keeps the first one that a lobby search finds unused. A failed
 * search ends the run at once, whereas a taken code leads to another draw, up to MaxRetries draws
 * in all.
 */
#include "framework/online/lobby/operations/room_code_generator.h"

#include "engine/base/enum_names.h"
#include "engine/maths/random.h"
#include "engine/maths/scalar.h"
#include "framework/online/lobby/model/lobby_constants.h"
#include "framework/online/lobby/operations/lobby_call.h"
#include "framework/online/online_log.h"

namespace orvale::RoomCodeGenerator {
namespace {
constexpr OnlineLog Logger{"RoomCodeGenerator"};
}

std::string GenerateRandomCode(int digits) {
    // The width pads with leading zeros so that a code keeps its length: with 4 digits, a draw of
    // 42 gives "0042".
    return fmt::format("{:0{}}", Random::Range(0, RoundToInt(std::pow(10., digits))), digits);
}

Task<std::optional<std::string>> GenerateUniqueCode(int digits) {
    for (int attempt = 0; attempt < MaxRetries; ++attempt) {
        const std::string code = GenerateRandomCode(digits);
        const auto [result, found] =
            co_await FindLobbies({.parameters = {{LobbyConstants::Attributes::RoomCode, code}}});
        // Must come before the test for an empty list: a search that failed proves nothing about
        // whether the code is free.
        if (result != online::Result::Success) {
            Logger.Warning("Room code search failed: {}", EnumName(result));
            co_return std::nullopt;
        }
        if (found.empty()) {
            Logger.Info("Room code generated: {}", code);
            co_return code;
        }
        Logger.Info("Room code {} already exists, retrying...", code);
    }
    Logger.Warning("Failed to generate unique room code after {} attempts", MaxRetries);
    co_return std::nullopt;
}

}  // namespace orvale::RoomCodeGenerator
