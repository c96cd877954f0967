#pragma once

#include <string>
#include <string_view>

/// AES under a key text. The vector comes from the key as well, so equal texts give equal results: this hides a value
/// from a casual reader and is no protection for secrets. Failures throw.
namespace orvale::EncryptionHelper {

struct KeyAndIV {
    std::string aesKey;
    std::string aesIV;
};

KeyAndIV DeriveKeyAndIV(std::string_view key);

/// Gives Base64.
std::string EncryptString(std::string_view plainText, std::string_view key);
std::string DecryptString(std::string_view encryptedBase64, std::string_view key);

}  // namespace orvale::EncryptionHelper
