/*
 * Wraps OpenSSL for hashing, certificate encoding, comparing secrets and random text. Bytes leave
 * the hashes and the random source as lowercase hex, two characters each, so a digest has 64, the
 * form that `IsDigest` accepts.
 */
#include "protocol/digest.h"

#include <array>
#include <fstream>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

namespace orvale::protocol {
namespace {

constexpr std::size_t DigestBytes = 32;

std::string Hex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

// Good for one digest: add any number of pieces, then finish once.
class Sha256 {
public:
    Sha256() {
        if (!_context || !EVP_DigestInit(_context.get(), EVP_sha256())) throw std::runtime_error("SHA-256 is missing");
    }

    void Add(std::string_view bytes) { EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size()); }

    std::string Finish() {
        std::array<unsigned char, DigestBytes> digest{};
        EVP_DigestFinal(_context.get(), digest.data(), nullptr);
        return Hex(digest);
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> _context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

bool IsDigest(std::string_view text) {
    return text.size() == 2 * DigestBytes && text.find_first_not_of("0123456789abcdef") == text.npos;
}

std::string DigestOf(std::string_view bytes) {
    Sha256 hash;
    hash.Add(bytes);
    return hash.Finish();
}

std::optional<std::string> DigestOfFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::vector<char> block(64 * 1024);
    Sha256 hash;
    // A short last read still counts its bytes: a file of 100,000 gives 65,536, then 34,464, then
    // 0.
    while (stream.read(block.data(), std::ssize(block)).gcount() > 0) {
        hash.Add({block.data(), static_cast<std::size_t>(stream.gcount())});
    }
    // A file that cannot be opened or read through never reaches its end. An empty one does, and
    // has a digest.
    if (!stream.eof()) return std::nullopt;
    return hash.Finish();
}

std::string EncodingOf(const x509_st& certificate) {
    // The first call only measures. The second writes and moves the pointer it is given, hence the
    // separate cursor.
    const int size = i2d_X509(&certificate, nullptr);
    if (size <= 0) return {};
    std::string encoding(size, '\0');
    auto* cursor = reinterpret_cast<unsigned char*>(encoding.data());
    i2d_X509(&certificate, &cursor);
    return encoding;
}

bool SecretsMatch(std::string_view a, std::string_view b) {
    // Hashing first gives both sides the same length, and `CRYPTO_memcmp` takes no less time for
    // an early difference.
    return CRYPTO_memcmp(DigestOf(a).data(), DigestOf(b).data(), 2 * DigestBytes) == 0;
}

std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("No source of randomness");
    return Hex(random);
}

}  // namespace orvale::protocol
