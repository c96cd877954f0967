/*
 * Checks the size of a TLS client's hello before OpenSSL gets to see it. A filter placed over the
 * socket's BIO hands what it reads to `Passes`, which follows record boundaries and refuses a
 * hello that is too long or split over records. OpenSSL's message callback, `Heard`, tells the
 * guard whether a hello is still to come. The destructor puts the socket's BIO back, so the filter
 * lasts no longer than the guard.
 */
#include "server/net/private/hello_guard.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <openssl/bio.h>
#include <openssl/ssl.h>

namespace orvale::server {
namespace {

constexpr std::size_t RecordHeadBytes = 5;
constexpr std::uint8_t HandshakeRecord = 22;

/// A server's hello that asks the client to say its hello again with another key share carries this as its random.
constexpr std::array<std::uint8_t, 32> RetryRandom{0xCF, 0x21, 0xAD, 0x74, 0xE5, 0x9A, 0x61, 0x11, 0xBE, 0x1D, 0x8C,
                                                   0x02, 0x1E, 0x65, 0xB8, 0x91, 0xC2, 0xA2, 0x11, 0x16, 0x7A, 0xBB,
                                                   0x8C, 0x5E, 0x07, 0x9E, 0x09, 0xE2, 0xC8, 0xA8, 0x33, 0x9C};

// Most significant byte first, as TLS writes its lengths: 0x02, 0x01 gives 513.
std::size_t Number(std::span<const std::uint8_t> bytes) {
    std::size_t number = 0;
    for (const auto byte : bytes) number = number << 8 | byte;
    return number;
}

}  // namespace

/// Reads through to the socket's BIO, and fails once the guard refuses what came.
struct HelloGuard::Filter {
    static int Read(BIO* bio, char* into, int size) {
        auto& guard = *static_cast<HelloGuard*>(BIO_get_data(bio));
        BIO_clear_retry_flags(bio);
        const int got = BIO_read(BIO_next(bio), into, size);
        // Carries over the socket's wish to be tried again, so that having no data yet is not
        // taken for a failure.
        BIO_copy_next_retry(bio);
        // The bytes are already in OpenSSL's buffer, but -1 without a retry flag makes it fail the
        // read instead of parsing them.
        if (got > 0 && !guard.Passes({reinterpret_cast<const std::uint8_t*>(into), static_cast<std::size_t>(got)})) {
            errno = EPROTO;
            return -1;
        }
        return got;
    }

    static long Control(BIO* bio, int command, long number, void* pointer) {
        return BIO_ctrl(BIO_next(bio), command, number, pointer);
    }

    static BIO_METHOD* Method() {
        // Made once, on first use, and shared by all guards, since each call of
        // `BIO_get_new_index` uses up another type number.
        static BIO_METHOD* const method = [] {
            auto* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_FILTER, "hello guard");
            BIO_meth_set_read(made, Read);
            BIO_meth_set_ctrl(made, Control);
            BIO_meth_set_create(made, [](BIO* bio) {
                // OpenSSL refuses to read through a BIO that is not marked as initialised.
                BIO_set_init(bio, 1);
                return 1;
            });
            return made;
        }();
        return method;
    }
};

HelloGuard::HelloGuard(SSL* tls, std::size_t most) : _tls(tls), _socket(SSL_get_rbio(tls)), _most(most) {
    auto* filter = BIO_new(Filter::Method());
    BIO_set_data(filter, this);
    // OpenSSL lets go of the socket's BIO as a reader, and the filter holds it instead.
    BIO_up_ref(_socket);
    SSL_set0_rbio(_tls, BIO_push(filter, _socket));
    SSL_set_msg_callback(_tls, Heard);
    SSL_set_msg_callback_arg(_tls, this);
}

HelloGuard::~HelloGuard() {
    // The callback's argument is this guard, so it must not be called once the guard is gone.
    SSL_set_msg_callback(_tls, nullptr);
    // Replacing the reader frees the filter and, with it, the reference it held on the socket's
    // BIO. This one takes its place.
    BIO_up_ref(_socket);
    SSL_set0_rbio(_tls, _socket);
}

// A read may end anywhere in a record, so the head gathered so far and the count of body bytes
// left are kept between calls. Bodies are skipped, not stored.
bool HelloGuard::Passes(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        if (_bodyLeft > 0) {
            const auto skipped = std::min(_bodyLeft, bytes.size());
            _bodyLeft -= skipped;
            bytes = bytes.subspan(skipped);
            continue;
        }
        _head[_headBytes++] = bytes.front();
        bytes = bytes.subspan(1);
        // Means something only once five bytes of the head are in; both branches below wait for
        // that.
        const auto recordBytes = Number(std::span(_head).subspan(3, 2));
        const bool isHello = _awaitsHello && _head[0] == HandshakeRecord;
        if (_headBytes == RecordHeadBytes && !isHello) {
            _bodyLeft = recordBytes;
            _headBytes = 0;
        } else if (_headBytes == _head.size()) {
            // After the record's five bytes come the message's type and its length in three bytes.
            // In a record of 517 bytes, a hello may declare up to 513, as its own head takes 4;
            // 514 would run on into another record and is refused. A record shorter than 4 is
            // refused too, so the subtraction below cannot wrap.
            const auto declared = Number(std::span(_head).subspan(6, 3));
            if (_head[5] != SSL3_MT_CLIENT_HELLO || declared > _most ||
                SSL3_HM_HEADER_LENGTH + declared > recordBytes) {
                return false;
            }
            _bodyLeft = recordBytes - SSL3_HM_HEADER_LENGTH;
            _headBytes = 0;
        }
    }
    return true;
}

void HelloGuard::Heard(int written, int /*version*/, int type, const void* message, std::size_t size, SSL* /*tls*/,
                       void* self) {
    const auto* bytes = static_cast<const std::uint8_t*>(message);
    if (type != SSL3_RT_HANDSHAKE || size == 0) return;
    auto& guard = *static_cast<HelloGuard*>(self);
    // The hello has been read whole, so later handshake records pass without these checks.
    if (written == 0 && bytes[0] == SSL3_MT_CLIENT_HELLO) guard._awaitsHello = false;
    // Its hello's version and random follow the message's head.
    constexpr std::size_t RandomAt = SSL3_HM_HEADER_LENGTH + 2;
    // The random starts at byte 6, after the head of 4 and the version of 2, so a shorter message
    // than 38 bytes is not compared. A retry makes the guard check the client's second hello like
    // the first.
    if (written != 0 && bytes[0] == SSL3_MT_SERVER_HELLO && size >= RandomAt + RetryRandom.size()) {
        guard._awaitsHello = std::memcmp(bytes + RandomAt, RetryRandom.data(), RetryRandom.size()) == 0;
    }
}

}  // namespace orvale::server
