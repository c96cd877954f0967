#pragma once

#include <cstdint>
#include <string_view>

#include "game/common/records/anomaly_types.h"

/// Gives one player infrared and the other thermography, alike on both machines.
namespace orvale::MultiDisplayModeAssigner {

/// The lobby attribute in which the host states its choice: "1" for infrared, "2" for thermography.
inline constexpr char HostCameraModeKey[] = "HOST_CAMERA_MODE";

/// Infrared outside a lobby.
AnomalyDisplayType GetLocalPlayerDisplayType();

/// Where the host has made no choice, the lobby's id decides.
AnomalyDisplayType GetHostDisplayType();
AnomalyDisplayType GetOppositeType(AnomalyDisplayType type);

/// FNV-1a over the UTF-16 code units; 0 for the empty text.
int32_t GetDeterministicHash(std::string_view text);

}  // namespace orvale::MultiDisplayModeAssigner
