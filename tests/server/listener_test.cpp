
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "protocol/digest.h"
#include "protocol/messages.h"
#include "server/net/doorway.h"
#include "server/server.h"
#include "tests/support/loopback_origins.h"
#include "tests/support/raw_socket.h"
#include "tests/support/temp_folder.h"

namespace orvale::server {
namespace {

using namespace protocol;
using namespace std::chrono_literals;
using testing::StartsWith;

/// A WebSocket client that reads only when told to.
class RawPlayer {
public:
    explicit RawPlayer(const Server& server, const char* from = "127.0.0.1")
        : RawPlayer(RawSocket::ConnectTo(server.Address().port, from)) {}

    /// Signs in on a connection that is already open.
    explicit RawPlayer(RawSocket connection) : socket(std::move(connection)) {
        socket.Write(
            fmt::format("GET {} HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
                        "Sec-WebSocket-Key: b3J2YWxlLXRlc3Qta2V5IQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
                        SocketPath));
        EXPECT_THAT(socket.ReadUntil("\r\n\r\n"), StartsWith("HTTP/1.1 101"));
        id = Ask(SignIn{.credential = {.token = RandomHex(32)}, .createAccount = true}).user;
    }

    /// One frame, masked with zeros.
    static std::string Frame(std::uint8_t first, std::string_view payload) {
        std::string frame(1, static_cast<char>(first));
        if (payload.size() < 126) {
            frame += static_cast<char>(0x80 | payload.size());
        } else {
            frame += {'\xFE', static_cast<char>(payload.size() >> 8), static_cast<char>(payload.size())};
        }
        return frame + std::string(4, '\0') + std::string(payload);
    }
    static std::string Frame(std::uint8_t first, const Bytes& payload) {
        return Frame(first, std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()));
    }

    /// One binary frame.
    void Write(const Bytes& payload) const { socket.Write(Frame(0x82, payload)); }

    Reply Ask(const Call& call) const {
        Write(EncodeClientMessage(Request{1, call}));
        while (true) {
            const auto message = Next();
            if (const auto* reply = std::get_if<Reply>(&message)) return *reply;
        }
    }

    ServerMessage Next() const {
        const auto [first, payload] = NextFrame();
        EXPECT_EQ(first, 0x82);
        return DecodeServerMessage(Bytes(payload.begin(), payload.end())).value();
    }

    /// Its first byte, and its payload.
    std::pair<std::uint8_t, std::string> NextFrame() const {
        const auto header = socket.Read(2);
        auto size = static_cast<std::size_t>(header.at(1));
        if (size == 126) size = ReadLongSize();
        return {static_cast<std::uint8_t>(header.at(0)), socket.Read(size)};
    }

    RawSocket socket;
    ProductUserId id;

private:
    std::size_t ReadLongSize() const {
        const auto bytes = socket.Read(2);
        return static_cast<std::uint8_t>(bytes.at(0)) << 8 | static_cast<std::uint8_t>(bytes.at(1));
    }
};

class ListenerTest : public testing::Test {
protected:
    static std::string Exchange(const Server& server, const std::string& request) {
        const auto socket = RawSocket::ConnectTo(server.Address().port);
        socket.Write(request);
        return socket.ReadToEnd();
    }

    static void ExpectServing(const Server& server) {
        EXPECT_THAT(Exchange(server, "GET /content/catalogue.json HTTP/1.0\r\n\r\n"), StartsWith("HTTP/1.1 200"));
    }

    TempFolder folder;
    Options options{.dataDir = folder.Path(),
                    .limits = {.handshakeWithin = 10min, .httpTimeout = 10min, .socketSilence = 10min}};
};

TEST_F(ListenerTest, BadRequestsGetA4xxAndAreClosed) {
    const Server server(options);
    const std::string post = "POST /games/qdw3/php/receive_user.php HTTP/1.1\r\n";
    const std::pair<std::string, std::string> cases[] = {
        {"\x16\x03\x01 not HTTP at all\r\n\r\n", "400"},
        {post + "Content-Length: -1\r\n\r\n", "400"},
        {post + "Content-Length: 1000000000\r\n\r\nx", "413"},
        {post + "Transfer-Encoding: chunked\r\n\r\nFFFFF\r\nx", "413"},
        {"GET /content/bundles/../../orvale.sqlite HTTP/1.0\r\n\r\n", "404"},
        {"GET /online/0 HTTP/1.1\r\nUpgrade: websocket\r\nConnection: upgrade, close\r\n\r\n", "404"},
    };
    for (const auto& [request, status] : cases) {
        EXPECT_THAT(Exchange(server, request), StartsWith("HTTP/1.1 " + status)) << request;
    }
    // Closing with input unread may reset the connection before the answer is read.
    EXPECT_THAT(Exchange(server, "GET /" + std::string(100'000, 'a')), testing::AnyOf("", StartsWith("HTTP/1.1 431")));
    ExpectServing(server);
}

TEST_F(ListenerTest, AClientThatNeverFinishesIsClosed) {
    options.limits.handshakeWithin = options.limits.httpTimeout = 100ms;
    const std::string halfARecord = std::string("\x16\x03\x01\x01\x00", 5) + std::string(128, '\x01');
    for (const bool tls : {false, true}) {
        options.tls = tls;
        const Server server(options);
        EXPECT_EQ(Exchange(server, ""), "");
        for (const auto& unfinished :
             tls ? std::vector<std::string>{"\x16\x03", halfARecord}
                 : std::vector<std::string>{"POST / HTTP/1.1\r\nContent-Length: 9\r\n\r\nhalf"}) {
            EXPECT_EQ(Exchange(server, unfinished), "");
        }
    }
}

/// A TLS client that writes to memory and sends what it wrote only when told to, as much at a time as it is told.
class TlsClient {
public:
    /// Offering the key exchanges `groups`, in that order, with a key for the first.
    explicit TlsClient(const Server& server, const char* from = "127.0.0.1", const char* groups = nullptr)
        : socket(RawSocket::ConnectTo(server.Address().port, from)) {
        SSL_set_bio(_tls.get(), _incoming, _outgoing);
        SSL_set_connect_state(_tls.get());
        if (groups) SSL_set1_groups_list(_tls.get(), groups);
    }

    /// Its hello, waiting to be sent.
    void Begin() { ASSERT_EQ(SSL_get_error(_tls.get(), SSL_do_handshake(_tls.get())), SSL_ERROR_WANT_READ); }

    void FinishHandshake() { ASSERT_TRUE(TryHandshake()); }

    /// False if the server ends the handshake, or the connection.
    bool TryHandshake() {
        for (int step = 0; (step = SSL_do_handshake(_tls.get())) != 1;) {
            if (SSL_get_error(_tls.get(), step) != SSL_ERROR_WANT_READ) return false;
            Send();
            if (!ReceiveRecord()) return false;
        }
        return true;
    }

    /// The key exchange that the handshake used.
    int Group() { return SSL_get_negotiated_group(_tls.get()); }

    void Write(std::string_view text) {
        Seal(text);
        Send();
    }

    /// Asks for a WebSocket, as a player's game does.
    void Upgrade() {
        SealUpgrade();
        Send();
        EXPECT_THAT(ReadUntil("\r\n\r\n"), StartsWith("HTTP/1.1 101"));
    }

    void SealUpgrade() {
        Seal(
            fmt::format("GET {} HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
                        "Sec-WebSocket-Key: b3J2YWxlLXRlc3Qta2V5IQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
                        SocketPath));
    }

    /// A KeyUpdate of its own, sent with the next `Send`.
    void SealKeyUpdate() {
        ASSERT_EQ(SSL_key_update(_tls.get(), SSL_KEY_UPDATE_NOT_REQUESTED), 1);
        ASSERT_EQ(SSL_do_handshake(_tls.get()), 1);
    }

    /// A record of its own, sent with the next `Send`.
    void Seal(std::string_view text) {
        ASSERT_EQ(SSL_write(_tls.get(), text.data(), static_cast<int>(text.size())), std::ssize(text));
    }

    /// The first piece of what comes back.
    std::string Read() {
        std::string text(64, '\0');
        int read = 0;
        while ((read = SSL_read(_tls.get(), text.data(), static_cast<int>(text.size()))) <= 0) {
            if (!ReceiveRecord()) return "";
        }
        return text.substr(0, static_cast<std::size_t>(read));
    }

    /// Up to and including `end`, or all that came before the other side closed.
    std::string ReadUntil(std::string_view end) {
        std::string text;
        while (text.find(end) == std::string::npos) {
            const auto piece = Read();
            if (piece.empty()) break;
            text += piece;
        }
        return text;
    }

    /// Everything that comes back until the other side goes.
    std::string ReadToEnd() {
        std::string text;
        std::string piece(16 * 1024, '\0');
        do {
            for (std::size_t read = 0; SSL_read_ex(_tls.get(), piece.data(), piece.size(), &read) == 1;) {
                text.append(piece, 0, read);
            }
        } while (ReceiveRecord());
        return text;
    }

    /// What it has sealed, at once. False once the other side has gone.
    bool TrySend() {
        char* bytes = nullptr;
        const auto size = static_cast<std::size_t>(BIO_get_mem_data(_outgoing, &bytes));
        const bool isSent = socket.Write({bytes, size});
        (void)BIO_reset(_outgoing);
        return isSent;
    }

    void Send(std::size_t piece = SIZE_MAX) {
        char* bytes = nullptr;
        const auto size = static_cast<std::size_t>(BIO_get_mem_data(_outgoing, &bytes));
        for (std::size_t at = 0; at < size; at += piece) {
            ASSERT_TRUE(socket.Write({bytes + at, std::min(piece, size - at)}));
            if (piece < size) std::this_thread::sleep_for(1ms);
        }
        (void)BIO_reset(_outgoing);
    }

    const RawSocket socket;

private:
    bool ReceiveRecord() {
        const auto header = socket.Read(5);
        if (header.size() < 5) return false;
        const auto body = socket.Read(static_cast<std::uint8_t>(header[3]) << 8 | static_cast<std::uint8_t>(header[4]));
        const auto record = header + body;
        return BIO_write(_incoming, record.data(), static_cast<int>(record.size())) == std::ssize(record);
    }

    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> _context{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
    const std::unique_ptr<SSL, decltype(&SSL_free)> _tls{SSL_new(_context.get()), SSL_free};
    BIO* const _incoming = BIO_new(BIO_s_mem());
    BIO* const _outgoing = BIO_new(BIO_s_mem());
};

TEST_F(ListenerTest, AHandshakeThatComesInSmallPiecesIsStillAnswered) {
    options.tls = true;
    const Server server(options);
    TlsClient client(server);
    // The hello arrives three bytes at a time, its record's header split between two pieces.
    client.Begin();
    client.Send(3);
    client.FinishHandshake();
    client.Write("GET /content/catalogue.json HTTP/1.0\r\n\r\n");
    EXPECT_THAT(client.Read(), StartsWith("HTTP/1.1 200"));
}

TEST_F(ListenerTest, TlsRecordsThatComeTogetherOrInPiecesAreReadWhole) {
    options.tls = true;
    const Server server(options);
    const std::string request =
        "GET /content/catalogue.json HTTP/1.0\r\nX-Filler: " + std::string(3000, 'x') + "\r\n\r\n";
    for (const std::size_t piece : {SIZE_MAX, std::size_t{100}}) {
        TlsClient client(server);
        client.Begin();
        client.Send();
        client.FinishHandshake();
        // Small records, several of which one receive takes, then one larger than the server takes at once.
        for (std::size_t at = 0; at < 200; at += 20) client.Seal(request.substr(at, 20));
        client.Seal(request.substr(200));
        client.Send(piece);
        EXPECT_THAT(client.Read(), StartsWith("HTTP/1.1 200")) << piece;
    }
    // A byte to a record, far more records than a read turn takes.
    TlsClient client(server);
    client.Begin();
    client.Send();
    client.FinishHandshake();
    for (const char byte : request) client.Seal({&byte, 1});
    client.Send();
    EXPECT_THAT(client.Read(), StartsWith("HTTP/1.1 200"));
}

TEST_F(ListenerTest, AHelloThatDeclaresMoreThanItsRecordOrTheLimitIsRefusedAtOnce) {
    options.tls = true;
    const Server server(options);
    const std::string overdrawn("\x16\x03\x01\x00\x04\x01\x02\x00\x00", 9);
    EXPECT_EQ(Exchange(server, overdrawn), "");
    // Or said again, when the server asks for another key share.
    TlsClient retried(server, "127.0.0.1", "P-384:X25519");
    retried.Begin();
    retried.Send();
    EXPECT_EQ(retried.socket.Read(1), "\x16");
    retried.socket.Write(overdrawn);
    EXPECT_NO_THROW(retried.socket.ReadToEnd());

    options.limits.helloBytes = 100;
    const Server strict(options);
    TlsClient client(strict);
    client.Begin();
    EXPECT_FALSE(client.TryHandshake());
}

TEST_F(ListenerTest, TheServerTakesOnlyTheCheapestKeyExchangesInItsOwnOrder) {
    options.tls = true;
    const Server server(options);
    const std::pair<const char*, int> cases[] = {
        {"P-384:X25519", NID_X25519},
        {"P-384:P-256:X25519", NID_X25519},
        {"P-521:P-256", NID_X9_62_prime256v1},
        {"P-384:P-521", NID_undef},
    };
    for (const auto& [offered, chosen] : cases) {
        TlsClient client(server, "127.0.0.1", offered);
        client.Begin();
        EXPECT_EQ(client.TryHandshake(), chosen != NID_undef) << offered;
        if (chosen != NID_undef) EXPECT_EQ(client.Group(), chosen) << offered;
    }
}

TEST_F(ListenerTest, ATlsClientThatStallsInItsHandshakeOrItsRequestIsClosed) {
    options.tls = true;
    options.limits.handshakeWithin = options.limits.httpTimeout = 100ms;
    const Server server(options);
    for (const bool handshakes : {false, true}) {
        TlsClient client(server);
        client.Begin();
        client.Send();
        if (handshakes) {
            client.FinishHandshake();
            client.Write("POST / HTTP/1.1\r\nContent-Length: 9\r\n\r\nhalf");
        }
        // Closed, rather than left waiting for the rest.
        EXPECT_NO_THROW(client.socket.ReadToEnd());
    }
}

TEST_F(ListenerTest, ATlsClientThatStopsReadingWhatItAskedForIsClosed) {
    // More than the sockets' buffers hold while nobody reads.
    const std::string film(8 << 20, 'f');
    const TempFolder content;
    std::ofstream(content.Path() / "catalogue.json") << R"({"labels": {"remote": ["films/"]}})";
    std::filesystem::create_directory(content.Path() / "films");
    std::ofstream(content.Path() / "films" / "film.bin", std::ios::binary) << film;
    options.contentDir = content.Path();
    options.tls = true;
    options.limits.httpTimeout = 100ms;
    const Server server(options);
    TlsClient client(server);
    client.Begin();
    client.Send();
    client.FinishHandshake();
    client.Write(fmt::format("GET /content/bundles/{} HTTP/1.1\r\nHost: a\r\n\r\n", DigestOf(film)));
    std::this_thread::sleep_for(2s);
    // Had the server's writes waited for ever, reading now would let the whole film through.
    const auto answer = client.ReadToEnd();
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));
    EXPECT_LT(answer.size(), film.size());
}

TEST_F(ListenerTest, AnOversizedOrMalformedMessageEndsThatSocketAlone) {
    const Server server(options);
    const RawPlayer bystander(server);
    for (const auto& payload : {Bytes(MaxClientMessageBytes + 1), Bytes{0xFF}}) {
        const RawPlayer rogue(server);
        rogue.Write(payload);
        EXPECT_NO_THROW(rogue.socket.ReadToEnd());
    }
    EXPECT_EQ(bystander.Ask(FindLobbies{}).result, Result::Success);
}

TEST_F(ListenerTest, ASocketReadsManyFramesAtOnceAnswersPingsJoinsFragmentsAndClosesWhenAsked) {
    const Server server(options);
    const RawPlayer player(server);
    const auto ask = [](std::uint32_t id) { return EncodeClientMessage(Request{id, FindLobbies{}}); };
    const auto split = ask(3);
    const auto half = split.size() / 2;
    player.socket.Write(RawPlayer::Frame(0x82, ask(2)) + RawPlayer::Frame(0x89, "hi") +
                        RawPlayer::Frame(0x02, Bytes(split.begin(), split.begin() + half)) +
                        RawPlayer::Frame(0x89, "") + RawPlayer::Frame(0x80, Bytes(split.begin() + half, split.end())));
    using Frame = std::pair<std::uint8_t, std::string>;
    const auto replyId = [&] {
        const auto [first, payload] = player.NextFrame();
        const auto message = DecodeServerMessage(Bytes(payload.begin(), payload.end()));
        const auto* reply = message ? std::get_if<Reply>(&*message) : nullptr;
        return first == 0x82 && reply ? reply->id : 0;
    };
    EXPECT_EQ(replyId(), 2U);
    EXPECT_EQ(player.NextFrame(), Frame(0x8A, "hi"));
    EXPECT_EQ(player.NextFrame(), Frame(0x8A, ""));
    EXPECT_EQ(replyId(), 3U);

    player.socket.Write(RawPlayer::Frame(0x88, "\x03\xE8"));
    EXPECT_EQ(player.NextFrame(), Frame(0x88, "\x03\xE8"));
    EXPECT_EQ(player.socket.ReadToEnd(), "");
    ExpectServing(server);
}

TEST_F(ListenerTest, AClosingFrameIsAnsweredWithItsStatusOrAProtocolError) {
    const Server server(options);
    const std::string protocolError = "\x03\xEA";
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"\x03\xE8", "\x03\xE8"},
        {"\x0F\xA0going", "\x0F\xA0"},
        // Statuses that mean no status, or an abnormal close, never go on the wire; nor does half a status.
        {"\x03\xED", protocolError},
        {"\x03\xEE", protocolError},
        {"\x03", protocolError},
        {std::string("\x00\x00", 2), protocolError},
    };
    for (const auto& [status, answer] : cases) {
        const RawPlayer player(server);
        player.socket.Write(RawPlayer::Frame(0x88, status));
        EXPECT_EQ(player.NextFrame(), std::pair(std::uint8_t{0x88}, answer)) << status.size();
        EXPECT_EQ(player.socket.ReadToEnd(), "");
    }
}

TEST_F(ListenerTest, FloodsOfKeyUpdatesOrPingsAreCutAndAPlayerOnTheSameLoopStaysUp) {
    options.tls = true;
    options.threads = 1;
    const Server server(options);
    const auto connected = [&](bool isUpgraded) {
        auto client = std::make_unique<TlsClient>(server);
        client->Begin();
        client->Send();
        client->FinishHandshake();
        if (isUpgraded) client->Upgrade();
        return client;
    };
    const auto player = connected(true);

    // Before and after the upgrade.
    for (const bool isUpgraded : {false, true}) {
        const auto flooder = connected(isUpgraded);
        for (int update = 0; update < 100; ++update) flooder->SealKeyUpdate();
        flooder->Send();
        EXPECT_EQ(flooder->ReadToEnd(), "") << isUpgraded;
    }
    // Pings written a byte to a record are answered until the budget is spent, then the socket is closed.
    const auto pinger = connected(true);
    for (int ping = 0; ping < 100; ++ping) {
        for (const char byte : RawPlayer::Frame(0x89, "!")) pinger->Seal({&byte, 1});
    }
    pinger->Send();
    const auto answered = pinger->ReadToEnd();
    EXPECT_THAT(answered, testing::EndsWith("\x88\x02\x03\xF0"));
    EXPECT_LT(answered.size(), 100 * RawPlayer::Frame(0x8A, "!").size());
    // And a sign-in written a byte to a record, well within the budgets of bytes and messages.
    options.limits.records = {20, 1};
    const Server strict(options);
    TlsClient crumbler(strict);
    crumbler.Begin();
    crumbler.Send();
    crumbler.FinishHandshake();
    crumbler.Upgrade();
    const auto signIn = RawPlayer::Frame(0x82, EncodeClientMessage(Request{1, SignIn{{.token = RandomHex(32)}, true}}));
    for (const char byte : signIn) crumbler.Seal({&byte, 1});
    crumbler.Send();
    EXPECT_EQ(crumbler.ReadToEnd(), "");

    player->Write(RawPlayer::Frame(0x89, "here"));
    EXPECT_EQ(player->ReadUntil("here"), "\x8A\x04here");
}

TEST_F(ListenerTest, AFloodWithinItsBudgetsNeitherHoldsUpAPlayerOnItsLoopNorOutlivesItsDeadline) {
    constexpr int Flood = 60'000;
    options.tls = true;
    options.threads = 1;
    options.limits.keyUpdates = options.limits.records = {1e12, 1e12};
    options.limits.signInWithin = 200ms;
    const Server server(options);
    const auto connected = [&] {
        auto client = std::make_unique<TlsClient>(server);
        client->Begin();
        client->Send();
        client->FinishHandshake();
        return client;
    };
    const auto player = connected();
    player->Upgrade();
    player->Write(RawPlayer::Frame(0x82, EncodeClientMessage(Request{1, SignIn{{.token = RandomHex(32)}, true}})));
    // Its upgrade and its flood are sealed beforehand and sent at once, so that the server is far behind: were its
    // loop to read nothing else meanwhile, it would read nothing else until the flood has all come.
    const auto flooder = connected();
    flooder->SealUpgrade();
    for (int update = 0; update < Flood; ++update) flooder->SealKeyUpdate();
    ASSERT_TRUE(flooder->TrySend());
    // Answered while the flood is read.
    std::this_thread::sleep_for(50ms);
    player->Write(RawPlayer::Frame(0x89, "here"));
    const std::string pong = "\x8A\x04here";
    EXPECT_THAT(player->ReadUntil(pong), testing::EndsWith(pong));
    // Cut at its deadline with its flood not yet read, so that the close resets the connection and a write fails;
    // after a close once all had been read, the first write would still be taken.
    EXPECT_NO_THROW(flooder->socket.ReadToEnd());
    EXPECT_FALSE(flooder->socket.Write("x"));
    player->Write(RawPlayer::Frame(0x89, "still"));
    EXPECT_EQ(player->ReadUntil("still"), "\x8A\x05still");
}

TEST_F(ListenerTest, AClientThatDoesNotReadIsCutOff) {
    options.limits.receivedBytes = {1e12, 1e12};
    options.limits.requests.perAccount = {1e12, 1e12};
    options.limits.seatKeptFor = 0s;
    const Server server(options);
    const RawPlayer host(server);
    const RawPlayer deaf(server);
    const auto id = host.Ask(CreateLobby{}).lobby.value().lobbyId;
    host.Ask(UpdateLobby{id, {.attributes = {{"ROOM_CODE", "1"}}}});
    ASSERT_EQ(deaf.Ask(JoinLobby{id}).result, Result::Success);

    const auto datagram = EncodeClientMessage(PeerMessage{.peer = deaf.id, .socket = "GAME", .data = Bytes(1170)});
    const auto isSeated = [&] { return host.Ask(FindLobbies{}).lobby.value().FindMember(deaf.id) != nullptr; };
    for (int round = 0; round < 2000 && isSeated(); ++round) {
        for (int sent = 0; sent < 100; ++sent) host.Write(datagram);
    }
    EXPECT_FALSE(isSeated());
}

TEST_F(ListenerTest, ReliableDatagramsKeepTheirOrderWhileAJoiningPlayerMovesToItsHostsThread) {
    constexpr int Pairs = 6;
    constexpr std::uint8_t Count = 200;
    options.threads = 4;
    options.limits.receivedBytes = {1e12, 1e12};
    options.limits.requests.perAccount = {1e12, 1e12};
    const Server server(options);
    std::vector<std::pair<RawPlayer, RawPlayer>> pairs;
    for (int pair = 0; pair < Pairs; ++pair) pairs.emplace_back(RawPlayer(server), RawPlayer(server));

    const auto numbered = [](const ProductUserId& peer, std::uint8_t number) {
        return EncodeClientMessage(PeerMessage{.peer = peer, .socket = "GAME", .data = {number}});
    };
    for (int room = 0; auto& [host, guest] : pairs) {
        const auto id = host.Ask(CreateLobby{}).lobby.value().lobbyId;
        host.Ask(UpdateLobby{id, {.attributes = {{"ROOM_CODE", std::to_string(++room)}}}});
        ASSERT_EQ(guest.Ask(JoinLobby{id}).result, Result::Success);
        // The guest's socket moves to its host's thread at one of these, while both send.
        for (std::uint8_t number = 0; number < Count; ++number) {
            host.Write(numbered(guest.id, number));
            guest.Write(numbered(host.id, number));
        }
    }
    const auto expectInOrder = [](const RawPlayer& recipient, const RawPlayer& sender) {
        std::uint8_t expected = 0;
        while (expected < Count) {
            const auto message = recipient.Next();
            const auto* datagram = std::get_if<PeerMessage>(&message);
            if (!datagram) continue;
            EXPECT_EQ(datagram->peer, sender.id);
            ASSERT_EQ(datagram->data, Bytes{expected});
            ++expected;
        }
    };
    for (auto& [host, guest] : pairs) {
        expectInOrder(host, guest);
        expectInOrder(guest, host);
        // And the lobby still works both ways afterwards.
        EXPECT_EQ(guest.Ask(FindLobbies{}).result, Result::Success);
        host.Write(numbered(guest.id, 0));
        const auto last = guest.Next();
        ASSERT_TRUE(std::holds_alternative<PeerMessage>(last));
    }
}

TEST_F(ListenerTest, AFloodOfSilentStrangersNeitherKeepsANewcomerOutNorTakesAPlayersPlace) {
    options.limits.connections = 60;
    options.limits.connectionsPerOrigin = 5;
    options.limits.strangerConnections = 20;
    const LoopbackOrigins origins([](const std::string& address) { return Origin{.network = address}; });
    const Server server(options);
    std::vector<std::unique_ptr<RawPlayer>> players;
    for (int player = 1; player <= 10; ++player) {
        players.push_back(std::make_unique<RawPlayer>(server, fmt::format("127.0.1.{}", player).c_str()));
    }
    // The newcomer connects first, so that the whole flood comes in while it signs in.
    auto newcomer = RawSocket::ConnectTo(server.Address().port, "127.0.3.1");
    std::vector<RawSocket> flood;
    for (int origin = 1; origin <= 6; ++origin) {
        const auto address = fmt::format("127.0.2.{}", origin);
        for (int connection = 0; connection < 5; ++connection) {
            flood.push_back(RawSocket::ConnectTo(server.Address().port, address.c_str()));
        }
    }
    EXPECT_EQ(flood.front().ReadToEnd(), "");

    EXPECT_TRUE(RawPlayer(std::move(newcomer)).id.IsValid());
    for (const auto& player : players) EXPECT_EQ(player->Ask(FindLobbies{}).result, Result::Success);
}

TEST_F(ListenerTest, APlayerWhoSignsOutIsAStrangerAgain) {
    options.limits.strangerConnections = 1;
    const Server server(options);
    const RawPlayer player(server);
    player.Ask(SignOut{});
    const auto newcomer = RawSocket::ConnectTo(server.Address().port);
    EXPECT_NO_THROW(player.socket.ReadToEnd());
    ExpectServing(server);
}

TEST_F(ListenerTest, EachOriginAndIpv6SiteHasAnAllowanceOfHandshakesAndOfWebRequests) {
    // 127.0.1.N stand for /64s of one /48, 127.0.2.1 for another /48.
    const LoopbackOrigins origins([](const std::string& address) {
        return Origin{.network = address, .site = address.substr(0, address.rfind('.'))};
    });
    const Allowance twoAndThree{.perOrigin = {.burst = 2, .perSecond = 0}, .perSite = {.burst = 3, .perSecond = 0}};
    const std::string request = "GET /content/catalogue.json HTTP/1.0\r\n\r\n";
    const auto limits = options.limits;
    for (const bool tls : {false, true}) {
        options.tls = tls;
        options.limits = limits;
        (tls ? options.limits.handshakes : options.limits.webRequests) = twoAndThree;
        const Server server(options);
        const auto answer = [&](const char* from) {
            if (!tls) {
                const auto socket = RawSocket::ConnectTo(server.Address().port, from);
                socket.Write(request);
                return socket.ReadToEnd();
            }
            TlsClient client(server, from);
            client.Begin();
            if (!client.TryHandshake()) return std::string();
            client.Write(request);
            return client.Read();
        };
        const std::pair<const char*, bool> calls[] = {{"127.0.1.1", true}, {"127.0.1.1", true},  {"127.0.1.1", false},
                                                      {"127.0.1.2", true}, {"127.0.1.3", false}, {"127.0.2.1", true}};
        for (const auto& [from, isAnswered] : calls) {
            EXPECT_THAT(answer(from), StartsWith(isAnswered ? "HTTP/1.1 200" : tls ? "" : "HTTP/1.1 429")) << from;
        }
        if (tls) continue;
        // Refused, a caller must connect again for its next request.
        const auto socket = RawSocket::ConnectTo(server.Address().port, "127.0.1.1");
        socket.Write("GET /content/catalogue.json HTTP/1.1\r\nHost: a\r\n\r\n");
        EXPECT_THAT(socket.ReadToEnd(), StartsWith("HTTP/1.1 429"));
    }
}

TEST_F(ListenerTest, PlainHttpIsForLoopbackOnly) {
    options.host = "0.0.0.0";
    EXPECT_THROW(Server{options}, std::invalid_argument);
}

TEST(Doorway, BoundsConnectionsInAllAndPerOrigin) {
    Doorway doorway({.connections = 3, .connectionsPerOrigin = 1});
    auto first = doorway.Admit({"a"}, -1);
    EXPECT_FALSE(doorway.Admit({"a"}, -1));
    const Origin here{.network = "here", .isLocal = true};
    const std::array local{doorway.Admit(here, -1), doorway.Admit(here, -1)};
    EXPECT_TRUE(first && local[0] && local[1]);
    EXPECT_FALSE(doorway.Admit({"b"}, -1));
    first.reset();
    EXPECT_TRUE(doorway.Admit({"a"}, -1));
}

TEST(Doorway, BoundsTheConnectionsOfAnIpv6SiteHoweverManyOfItsNetworks) {
    Doorway doorway({.connections = 10, .connectionsPerOrigin = 2, .connectionsPerSite = 3});
    std::vector<std::unique_ptr<Doorway::Ticket>> held;
    for (const auto* network : {"s1", "s2", "s3"}) held.push_back(doorway.Admit({network, "s"}, -1));
    EXPECT_TRUE(held[0] && held[1] && held[2]);
    EXPECT_FALSE(doorway.Admit({"s4", "s"}, -1));
    EXPECT_TRUE(doorway.Admit({"t1", "t"}, -1));
    held.pop_back();
    EXPECT_TRUE(doorway.Admit({"s4", "s"}, -1));
}

TEST(Doorway, CutsTheOldestStrangerOfTheOriginOrIpv6SiteWithTheMost) {
    Doorway doorway({.strangerConnections = 3});
    std::vector<std::array<int, 2>> ends;
    std::vector<std::unique_ptr<Doorway::Ticket>> tickets;
    for (const Origin& origin : {Origin{"a"}, Origin{"s1", "s"}, Origin{"s2", "s"}, Origin{"s3", "s"}}) {
        auto& pair = ends.emplace_back();
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair.data()), 0);
        tickets.push_back(doorway.Admit(origin, pair[0]));
    }
    const auto isCut = [&](std::size_t connection) {
        char byte = 0;
        return recv(ends[connection][1], &byte, 1, MSG_DONTWAIT) == 0;
    };
    EXPECT_TRUE(isCut(1));
    EXPECT_FALSE(isCut(0) || isCut(2) || isCut(3));

    // A player who has signed out is a stranger again, and the newest.
    tickets[2]->Settle();
    tickets[2]->Unsettle();
    const std::array newcomers{doorway.Admit({"s5", "s"}, -1), doorway.Admit({"s6", "s"}, -1)};
    EXPECT_TRUE(isCut(3) && isCut(2));
    tickets.clear();
    for (const auto& pair : ends) {
        for (const int end : pair) close(end);
    }
}

}  // namespace
}  // namespace orvale::server
