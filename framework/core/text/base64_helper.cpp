/*
 * Holds the untemplated ends of the Base64 round trip, where undecodable input turns into empty
 * text before the header's templates parse or split it.
 */
#include "framework/core/text/base64_helper.h"

#include "engine/system/encoding.h"
#include "engine/system/unicode.h"
#include "framework/core/text/encryption_helper.h"

namespace orvale::Base64Helper {

std::string detail::Decode(std::string_view self) {
    return Unicode::Repair(Encoding::FromBase64(self).value_or(""));
}

std::string detail::Encrypt(std::string_view self, std::string_view key) {
    return self.empty() || key.empty() ? "" : EncryptionHelper::EncryptString(self, key);
}

std::string EncodeBase64(std::string_view self) {
    return Encoding::ToBase64(self);
}

std::string DecodeEncryptedBase64(std::string_view self, std::string_view key) {
    // Empty input never reaches the decryption, just as `detail::Encrypt` never encrypts it.
    if (self.empty() || key.empty()) return "";
    try {
        // Text that is not Base64 makes this throw a `runtime_error`, which becomes the empty
        // result.
        return EncryptionHelper::DecryptString(self, key);
    } catch (const std::runtime_error&) {
        return "";
    }
}

}  // namespace orvale::Base64Helper
