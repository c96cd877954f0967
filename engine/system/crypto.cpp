/*
 * Wraps OpenSSL's digest, random source and AES cipher so that bytes go in and out as strings.
 * Encrypting and decrypting share one routine, told apart by a flag, and a refusal by the cipher
 * or the random source becomes an exception.
 */
#include "engine/system/crypto.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace orvale::Crypto {
namespace {

constexpr size_t AesBlockSize = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string RunAes(bool isEncrypting, std::string_view input, std::string_view key, std::string_view iv) {
    // OpenSSL takes both as bare pointers without a length, so a shorter string would be read past
    // its end.
    if (key.size() != AesBlockSize || iv.size() != AesBlockSize) {
        throw std::invalid_argument("An AES key and its vector are 16 bytes each.");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes become 16, and 16 become
    // 32.
    std::string output(input.size() + AesBlockSize, '\0');
    int body = 0, tail = 0;
    // The order matters: `body` must be set before the final call writes behind it. When
    // decrypting, that call fails on bad padding or an incomplete block.
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, In(key), In(iv), isEncrypting) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        throw std::runtime_error("The cipher refused its input.");
    }
    // Decrypting the 16 bytes made from 5 gives a body of 0 and a tail of 5.
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(In(bytes), bytes.size(), Out(digest));
    return digest;
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("No secure random source.");
    return bytes;
}

std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunAes(true, plain, key, iv);
}

std::string DecryptAes(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunAes(false, cipher, key, iv);
}

}  // namespace orvale::Crypto
