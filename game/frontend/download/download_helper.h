/*
 * Converts byte counts to megabytes as a float, keeping the fraction.
 */
#pragma once

#include "framework/core/assets/byte_size.h"

namespace orvale::DownloadHelper {

constexpr float ConvertBytesToMb(auto bytes) {
    return static_cast<float>(bytes) / ByteSize::BytesPerMB;
}

}  // namespace orvale::DownloadHelper
