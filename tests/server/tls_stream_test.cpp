#include "server/net/private/tls_stream.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <gmock/gmock.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include "server/net/certificate.h"
#include "tests/support/temp_folder.h"

namespace orvale::server {
namespace {

using namespace std::chrono_literals;

/// A player's stream read as its socket reads it: a receive ahead whenever OpenSSL would wait, then reads until it
/// would wait again. The client seals records in memory and sends their bytes only when, and as far as, it is told.
class TlsStreamTest : public testing::Test {
protected:
    TlsStreamTest() {
        const auto certificate = OwnCertificate(folder.Path() / "certificate.pem");
        SSL_CTX_use_certificate_chain_file(_serverContext.get(), certificate.chainFile.c_str());
        SSL_CTX_use_PrivateKey_file(_serverContext.get(), certificate.keyFile.c_str(), SSL_FILETYPE_PEM);
        SSL_set_bio(_client.get(), _incoming, _outgoing);
        SSL_set_connect_state(_client.get());

        tcp::acceptor acceptor(loop, {asio::ip::address_v4::loopback(), 0});
        _clientSocket.connect(acceptor.local_endpoint());
        auto accepted = acceptor.accept();
        SSL_do_handshake(_client.get());
        SendAll();
        // The stream is made once its client's hello has come.
        std::this_thread::sleep_for(10ms);
        stream.emplace(std::move(accepted), _serverContext.get(), limits);

        bool isShaken = false;
        stream->async_handshake([&](beast::error_code error, std::size_t) {
            EXPECT_FALSE(error) << error.message();
            isShaken = true;
        });
        for (auto until = std::chrono::steady_clock::now() + 5s;
             (!isShaken || SSL_is_init_finished(_client.get()) != 1) && std::chrono::steady_clock::now() < until;) {
            loop.run_for(1ms);
            TakeWhatCame();
            SSL_do_handshake(_client.get());
            SendAll();
        }
        EXPECT_TRUE(isShaken);
    }

    /// The client's record of `text`, as the bytes it would send.
    std::string Sealed(std::string_view text) {
        EXPECT_EQ(SSL_write(_client.get(), text.data(), static_cast<int>(text.size())), std::ssize(text));
        return Outgoing();
    }

    /// The client's KeyUpdate, as the bytes it would send.
    std::string SealedKeyUpdate() {
        EXPECT_EQ(SSL_key_update(_client.get(), SSL_KEY_UPDATE_NOT_REQUESTED), 1);
        EXPECT_EQ(SSL_do_handshake(_client.get()), 1);
        return Outgoing();
    }

    void Send(std::string_view bytes) {
        ASSERT_EQ(send(_clientSocket.native_handle(), bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    }

    /// Whether a receive ahead completes within `patience`, and without an error.
    bool ReceivesAhead(std::chrono::milliseconds patience = 2s) {
        std::optional<beast::error_code> outcome;
        stream->async_receive_ahead([] { return false; }, [&](beast::error_code error) { outcome = error; });
        for (auto until = std::chrono::steady_clock::now() + patience;
             !outcome && std::chrono::steady_clock::now() < until;) {
            loop.run_for(1ms);
        }
        if (!outcome) {
            // Ends the receive, which must not outlive this call.
            stream->close();
            loop.run_for(10ms);
            return false;
        }
        EXPECT_FALSE(*outcome) << outcome->message();
        return !*outcome;
    }

    struct Turn {
        std::string text;
        bool isEnded = false;
        bool isOver = false;
    };

    /// Everything that the reads of one turn give until one would wait or the turn is over, and whether the
    /// connection then ended.
    Turn ReadTurn() {
        Turn turn;
        std::array<std::uint8_t, 16 * 1024> room{};
        stream->BeginTurn();
        while (true) {
            const auto transfer = stream->ReadSome(room);
            turn.isEnded = bool(transfer.error);
            turn.isOver = transfer.isTurnOver;
            if (transfer.error || transfer.isTurnOver) return turn;
            if (transfer.awaiting) {
                EXPECT_EQ(*transfer.awaiting, tcp::socket::wait_read);
                return turn;
            }
            turn.text.append(reinterpret_cast<const char*>(room.data()), transfer.done);
        }
    }

    std::pair<std::string, bool> ReadAll() {
        const auto turn = ReadTurn();
        EXPECT_FALSE(turn.isOver);
        return {turn.text, turn.isEnded};
    }

    void EndSending() { shutdown(_clientSocket.native_handle(), SHUT_WR); }

    std::string ReadNow() {
        const auto [text, isEnded] = ReadAll();
        EXPECT_FALSE(isEnded);
        return text;
    }

    TempFolder folder;
    Limits limits{.keyUpdates = {.burst = 3, .perSecond = 0}, .turnRecords = 8, .turnTime = 1h};
    asio::io_context loop;
    /// Keeps the loop watching its sockets when nothing waits on them.
    asio::executor_work_guard<asio::io_context::executor_type> busy{loop.get_executor()};
    std::optional<TlsStream> stream;

private:
    std::string Outgoing() {
        char* bytes = nullptr;
        const auto size = static_cast<std::size_t>(BIO_get_mem_data(_outgoing, &bytes));
        std::string taken(bytes, size);
        (void)BIO_reset(_outgoing);
        return taken;
    }

    void SendAll() {
        if (const auto bytes = Outgoing(); !bytes.empty()) Send(bytes);
    }

    void TakeWhatCame() {
        std::array<char, 16 * 1024> room{};
        for (ssize_t got = 0;
             (got = recv(_clientSocket.native_handle(), room.data(), room.size(), MSG_DONTWAIT)) > 0;) {
            BIO_write(_incoming, room.data(), static_cast<int>(got));
        }
    }

    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> _serverContext{SSL_CTX_new(TLS_server_method()),
                                                                           SSL_CTX_free};
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> _clientContext{SSL_CTX_new(TLS_client_method()),
                                                                           SSL_CTX_free};
    const std::unique_ptr<SSL, decltype(&SSL_free)> _client{SSL_new(_clientContext.get()), SSL_free};
    BIO* const _incoming = BIO_new(BIO_s_mem());
    BIO* const _outgoing = BIO_new(BIO_s_mem());
    tcp::socket _clientSocket{loop};
};

TEST_F(TlsStreamTest, NothingIsLostBetweenReceivesOrSplitAcrossThem) {
    // Nothing has come: the receive waits, then goes on receiving for as long as its step asks.
    EXPECT_EQ(ReadNow(), "");
    std::optional<beast::error_code> outcome;
    std::string read;
    stream->async_receive_ahead(
        [&] {
            read += ReadNow();
            return read.size() < 11;
        },
        [&](beast::error_code error) { outcome = error; });
    for (const auto* piece : {"waited", " for", "!"}) {
        loop.run_for(20ms);
        ASSERT_FALSE(outcome);
        Send(Sealed(piece));
    }
    for (auto until = std::chrono::steady_clock::now() + 2s; !outcome && std::chrono::steady_clock::now() < until;) {
        loop.run_for(1ms);
    }
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(*outcome);
    EXPECT_EQ(read, "waited for!");

    // It comes while no receive waits, and the loop sees it meanwhile: the next receive still finds it.
    Send(Sealed("came between"));
    loop.run_for(20ms);
    ASSERT_TRUE(ReceivesAhead());
    EXPECT_EQ(ReadNow(), "came between");

    // A record's header split, then its body; each piece comes while a receive waits.
    const auto split = Sealed("in three pieces");
    for (const auto& piece : {split.substr(0, 3), split.substr(3, 10), split.substr(13)}) {
        EXPECT_EQ(ReadNow(), "");
        std::this_thread::sleep_for(5ms);
        Send(piece);
        ASSERT_TRUE(ReceivesAhead());
    }
    EXPECT_EQ(ReadNow(), "in three pieces");

    // Records together, and one longer than a receive takes ahead.
    const std::string longer(3000, 'x');
    Send(Sealed("one") + Sealed("two") + Sealed(longer));
    ASSERT_TRUE(ReceivesAhead());
    EXPECT_EQ(ReadNow(), "onetwo" + longer);

    // The end of the connection completes a waiting receive, and the read after it finds the end.
    Send(Sealed("last"));
    ASSERT_TRUE(ReceivesAhead());
    EXPECT_EQ(ReadNow(), "last");
    std::this_thread::sleep_for(5ms);
    EndSending();
    ASSERT_TRUE(ReceivesAhead());
    const auto [rest, isEnded] = ReadAll();
    EXPECT_EQ(rest, "");
    EXPECT_TRUE(isEnded);
}

TEST_F(TlsStreamTest, ATurnReadsItsRecordsAtMostAndKeyUpdatesPastTheirBudgetEndTheStream) {
    // Twenty records, two of them KeyUpdates that hold no data, in turns of eight; none is lost between turns.
    std::string sealed = SealedKeyUpdate() + SealedKeyUpdate();
    for (char letter = 'a'; letter <= 'r'; ++letter) sealed += Sealed(std::string(1, letter));
    Send(sealed);
    ASSERT_TRUE(ReceivesAhead());
    for (const auto& [text, isOver] : {std::pair("abcdef", true), {"ghijklmn", true}, {"opqr", false}}) {
        const auto turn = ReadTurn();
        EXPECT_EQ(turn.text, text);
        EXPECT_EQ(turn.isOver, isOver) << text;
        EXPECT_FALSE(turn.isEnded);
    }

    // The third KeyUpdate is the last that the budget allows.
    Send(SealedKeyUpdate() + Sealed("ok"));
    ASSERT_TRUE(ReceivesAhead());
    EXPECT_EQ(ReadNow(), "ok");
    Send(SealedKeyUpdate() + Sealed("late"));
    ASSERT_TRUE(ReceivesAhead());
    const auto [late, isEnded] = ReadAll();
    EXPECT_EQ(late, "");
    EXPECT_TRUE(isEnded);
}

}  // namespace
}  // namespace orvale::server
