/*
 * Gives the server a certificate it can vouch for itself. A missing file is first filled with a
 * new P-256 key and a certificate signed by that key, both as PEM text. Either way the certificate
 * is then read back from the file, so the pin is taken from what is stored there.
 */
#include "server/net/certificate.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "protocol/digest.h"
#include "protocol/secret_file.h"

namespace orvale::server {
namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

// The leading `30L` makes the whole product a `long`: 946,080,000 seconds, which fits even in 32
// bits. Leap days are not counted.
constexpr long ValiditySeconds = 30L * 365 * 24 * 60 * 60;

std::string NewSelfSignedPem() {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const Owned<X509, X509_free> certificate(X509_new());
    const Owned<BIO, BIO_free> pem(BIO_new(BIO_s_mem()));
    if (!key || !certificate || !pem) throw std::runtime_error("Cannot make a key");

    auto* x509 = certificate.get();
    auto* name = X509_get_subject_name(x509);
    const unsigned char commonName[] = "orvale-server";
    // The chain stops at the first step that fails. The order matters: the issuer is a copy of the
    // subject, so the name is filled in first, and the signature covers the fields set before it.
    const bool made = X509_set_version(x509, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(x509), 1) &&
                      X509_gmtime_adj(X509_getm_notBefore(x509), 0) &&
                      X509_gmtime_adj(X509_getm_notAfter(x509), ValiditySeconds) &&
                      X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
                      X509_set_issuer_name(x509, name) && X509_set_pubkey(x509, key.get()) &&
                      X509_sign(x509, key.get(), EVP_sha256()) && PEM_write_bio_X509(pem.get(), x509) &&
                      PEM_write_bio_PrivateKey(pem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    if (!made) throw std::runtime_error("Cannot make a certificate");

    char* text = nullptr;
    // `text` points into the BIO's own memory, so the string returned must copy it before `pem` is
    // freed.
    const auto size = BIO_get_mem_data(pem.get(), &text);
    return {text, static_cast<std::size_t>(size)};
}

}  // namespace

Certificate OwnCertificate(const std::filesystem::path& file) {
    // A file that exists but holds no certificate is not replaced; it fails below instead.
    if (!std::filesystem::exists(file) && !protocol::WriteSecretFile(file, NewSelfSignedPem())) {
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    }

    const Owned<BIO, BIO_free> pem(BIO_new_file(file.c_str(), "r"));
    const Owned<X509, X509_free> certificate(pem ? PEM_read_bio_X509(pem.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!certificate) throw std::runtime_error(fmt::format("{}: no certificate can be read", file.string()));
    return {.chainFile = file, .keyFile = file, .pin = protocol::DigestOf(protocol::EncodingOf(*certificate))};
}

}  // namespace orvale::server
