#pragma once

#include <optional>
#include <string>

#include "engine/tasks/task.h"

/// The digits that players pass to each other in order to meet.
namespace orvale::RoomCodeGenerator {

inline constexpr int MaxRetries = 5;

std::string GenerateRandomCode(int digits);

/// A code that no lobby has at this moment; nothing when the service cannot say, or every draw is taken.
Task<std::optional<std::string>> GenerateUniqueCode(int digits);

}  // namespace orvale::RoomCodeGenerator
