#pragma once

#include <filesystem>
#include <string>

namespace orvale::server {

/// What the server proves itself with.
struct Certificate {
    std::filesystem::path chainFile;
    std::filesystem::path keyFile;
    /// The fingerprint that clients must be told, when no authority vouches for the certificate.
    std::string pin;
};

/// The self-signed certificate and key in the file, made on first use so that the server's address never changes.
/// Throws `std::runtime_error` when the file can be neither read nor written.
Certificate OwnCertificate(const std::filesystem::path& file);

}  // namespace orvale::server
