/*
 * Holds the parts of the payload reader and writer that are not templates: text, raw bytes,
 * warnings and the check of list counts. The reader's own ValidateCount supplies what is left of
 * the payload and the packet's name to the shared check.
 */
#include "game/coop/packets/payload.h"

#include <fmt/format.h>

#include "framework/core/log/custom_logger.h"

namespace orvale {

PayloadWriter& PayloadWriter::PutText(std::string_view text) {
    // The length counts bytes, not characters, and goes first as four bytes, so "abc" takes 7
    // bytes in all.
    PutCount(text.size()).Append(text.data(), text.size());
    return *this;
}

void PayloadWriter::Append(const void* data, size_t size) {
    const auto* first = static_cast<const uint8_t*>(data);
    _bytes.insert(_bytes.end(), first, first + size);
}

std::string PayloadReader::GetText(size_t length) {
    // Taking more than remains is undefined, so the caller must compare the length with Remaining
    // before.
    const ByteView text = _rest.first(length);
    _rest = _rest.subspan(length);
    return {text.begin(), text.end()};
}

void PayloadReader::Warn(std::string_view message) const {
    CustomLogger::Warning("Game", _packetName, message);
}

void PayloadReader::WarnWithLength(std::string_view message) const {
    Warn(fmt::format("{}: {}", message, _size));
}

bool PayloadReader::ValidateCount(int32_t count, size_t bytesPerElement) const {
    return MultiPacketSafeRead::ValidateCount(count, static_cast<int32_t>(bytesPerElement),
                                              static_cast<int32_t>(Remaining()), _packetName);
}

bool MultiPacketSafeRead::ValidateCount(int32_t count, int32_t bytesPerElement, int32_t available,
                                        std::string_view packetName) {
    if (count < 0) {
        CustomLogger::Warning("Game", packetName, fmt::format("Invalid count (negative): {}", count));
        return false;
    }
    // Multiplied in 64 bits, since 4 bytes times 600000000 would overflow 32 and could pass as
    // small. A count of 0 is accepted, as are bytes left over.
    if (const int64_t needed = int64_t{bytesPerElement} * count; needed > available) {
        CustomLogger::Warning(
            "Game", packetName,
            fmt::format("Invalid count/length: count={}, needed={}, available={}", count, needed, available));
        return false;
    }
    return true;
}

}  // namespace orvale
