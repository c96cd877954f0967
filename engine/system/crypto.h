#pragma once

#include <string>
#include <string_view>

/// Digests, ciphers and unguessable numbers. Bytes travel in strings. Any thread may call.
namespace orvale::Crypto {

/// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);

std::string RandomBytes(size_t count);

/// AES-128 in CBC mode with PKCS#7 padding; the key and the vector are 16 bytes each. Failures throw.
std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view iv);
std::string DecryptAes(std::string_view cipher, std::string_view key, std::string_view iv);

}  // namespace orvale::Crypto
