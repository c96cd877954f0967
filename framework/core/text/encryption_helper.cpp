/*
 * Turns text into AES-encrypted Base64 and back, with both directions deriving the same key and
 * vector from the caller's key text.
 */
#include "framework/core/text/encryption_helper.h"

#include <stdexcept>

#include "engine/system/crypto.h"
#include "engine/system/encoding.h"
#include "engine/system/unicode.h"

namespace orvale::EncryptionHelper {

KeyAndIV DeriveKeyAndIV(std::string_view key) {
    const std::string digest = Crypto::Sha256(key);
    // The 32 bytes of a SHA-256 digest split into 16 for the key, which makes this AES-128, and 16
    // for the vector. Changing the split makes text encrypted earlier unreadable.
    return {digest.substr(0, 16), digest.substr(16)};
}

std::string EncryptString(std::string_view plainText, std::string_view key) {
    const auto [aesKey, aesIV] = DeriveKeyAndIV(key);
    return Encoding::ToBase64(Crypto::EncryptAes(plainText, aesKey, aesIV));
}

std::string DecryptString(std::string_view encryptedBase64, std::string_view key) {
    const auto cipher = Encoding::FromBase64(encryptedBase64);
    if (!cipher) throw std::runtime_error("The encrypted text is not Base64.");
    const auto [aesKey, aesIV] = DeriveKeyAndIV(key);
    return Unicode::Repair(Crypto::DecryptAes(*cipher, aesKey, aesIV));
}

}  // namespace orvale::EncryptionHelper
