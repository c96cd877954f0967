/*
 * Plays a co-op shift through the real scene change while a second client of an in-memory server
 * acts as the partner. EnterAsHost and EnterAsGuest bring both clients into one lobby and pass a
 * scene record to the private Enter, which waits for play to begin. From construction on,
 * PlayPartner runs in each Update phase: it collects what the partner was sent, answers state
 * requests and gives a regular sign of life.
 */
#include "tests/game/coop/coop_shift_test.h"

#include "engine/scene/world.h"
#include "engine/time/phase.h"
#include "engine/time/time.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/core/state/game_manager.h"
#include "framework/p2p/wire/p2p_batch_deserializer.h"
#include "framework/p2p/wire/p2p_packet_serializer.h"
#include "framework/presentation/text/text_controller.h"
#include "game/common/master_manager.h"
#include "game/coop/packets/anomaly_packets.h"
#include "game/coop/packets/coop_report_packets.h"
#include "game/coop/packets/player_packets.h"

namespace orvale {
namespace {

constexpr float CursorInterval = 0.25f;
constexpr const char* Socket = "GAME_P2P";

template <class... Packets>
void RegisterAll(P2PPacketDeserializer& frames) {
    (frames.RegisterPacketType<Packets>(Packets::TypeId), ...);
}

}  // namespace

CoopShiftTest::CoopShiftTest() {
    for (const char* scene : {"MultiResultScene", "MultiHomeScene", "ModeSelectScene"})
        WriteContent(std::string("Assets/Scenes/") + scene + ".tableau", R"({"objects": []})");
    RegisterAll<MultiAnomalySelectPacket, MultiReportRequestPacket, MultiReportResultPacket,
                MultiMultiLockAppliedPacket, MultiAnomalyViewStartPacket, MultiReportedListSharePacket,
                MultiCoopChargeStatePacket, MultiCoopChargeEdgePacket, MultiCoopReportCompletePacket,
                MultiPlayerLocationPacket, MultiHelpRequestPacket, MultiCursorPositionPacket, MultiReportStatePacket,
                MultiPausePacket, MultiGameEndPacket, MultiGameStateRequestPacket, MultiGameStateResponsePacket,
                MultiHostRetirePacket, MultiHostSnapshotPacket>(_frames);
    Boot();
    _partnerFrame = OnPhase(Phase::Update).Subscribe([this] { PlayPartner(); });
}

CoopShiftTest::~CoopShiftTest() {
    // Ends the per-frame callback first, since it captures `this` and uses the partner, the frames
    // and the received packets.
    _partnerFrame = {};
}

void CoopShiftTest::EnterAsHost(int64_t level) {
    const Ref<EOSLobbyManager> lobby = EOSLobbyManager::Instance();
    Await(lobby->CreateLobby({}));
    partner.Lobbies().Join(lobby->Session().LobbyId(), "", {});
    Step(10);
    auto record = std::make_shared<InGameSceneData>();
    record->SetData(InGameMode::Multi, Farmhouse, level, "", nullptr);
    Enter(std::move(record));
}

void CoopShiftTest::EnterAsGuest(InGameSceneData record) {
    partner.Lobbies().Create({.maxMembers = 2}, {});
    // PartnerWritesLobby dereferences the joined lobby, so the creation must have come through
    // before it is called.
    Step(3);
    PartnerWritesLobby({{"ROOM_CODE", "000042"}});
    Await(EOSLobbyManager::Instance()->JoinLobby("000042"));
    Step(10);
    // A groupId of zero means that the caller named no stage, and the farmhouse at level 10 is
    // filled in. Any other record is kept as given, with its reconnection flag.
    if (record.groupId == 0) record.SetData(InGameMode::Multi, Farmhouse, 10, "", nullptr);
    Enter(std::make_shared<InGameSceneData>(record));
}

void CoopShiftTest::Enter(std::shared_ptr<InGameSceneData> record) {
    // The stage lookup below reads these masters, so they have to be loaded by then.
    Await(MasterManager::Instance().LoadMasters());
    // Held across SetData and put back afterwards, so that a test's reconnection flag reaches the
    // scene whatever SetData does to it.
    const bool isReconnection = record->IsReconnection;
    record->SetData(
        record->mode, record->groupId, record->difficultylevel, "",
        MasterManager::Instance().StageListMaster().GetStageByStageId(record->groupId, record->difficultylevel));
    record->IsReconnection = isReconnection;
    SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::MultiInGameScene, record).Forget();
    ASSERT_TRUE(RunUntil(&CoopShiftTest::IsPlaying));
}

void CoopShiftTest::PartnerSends(const P2PPacket& packet) {
    partner.Peers().Send({localId, Socket}, static_cast<uint8_t>(P2PConstants::Channel::System),
                         *P2PPacketSerializer::Serialize(packet), online::PacketReliability::ReliableOrdered);
}

void CoopShiftTest::PartnerWritesLobby(online::Attributes attributes) {
    // The partner must be in a lobby already, whether it made it or joined it.
    partner.Lobbies().Update(partner.Lobbies().Joined()->lobbyId, {.attributes = std::move(attributes)}, {});
    Step(3);
}

void CoopShiftTest::PlayPartner() {
    const P2PBatchDeserializer batches(_frames);
    for (uint8_t channel = 0; channel < 4; ++channel) {
        while (auto datagram = partner.Peers().Receive(channel)) {
            for (auto& packet : batches.Unpack(datagram->data)) {
                // The answer goes out at once, but the request is still recorded below. A test can
                // therefore count requests even while `answersState` is false.
                if (isAlive && answersState && dynamic_cast<const MultiGameStateRequestPacket*>(packet.get()))
                    PartnerSends(stateToAnswer);
                received.push_back(std::move(packet));
            }
        }
    }
    // The time is added only for a partner that is alive or keeps its link, because the first
    // condition cuts the second off. With frames of 0.1 s the sum passes 0.25 on the third, which
    // sends and starts again from zero.
    if ((!isAlive && !keepsLink) || (_sinceCursor += Time::DeltaTime()) < CursorInterval) return;
    _sinceCursor = 0;
    // A hung partner sends bare heartbeats and no cursor, so its connection stays up without any
    // sign of a player.
    if (!isAlive) return PartnerSends(P2PHeartbeatPacket());
    MultiCursorPositionPacket cursor;
    cursor.NormalizedX = cursor.NormalizedY = 0.5f;
    cursor.IsVisible = true;
    PartnerSends(cursor);
}

bool CoopShiftTest::IsIn(const std::string& scene) {
    return static_cast<bool>(World::Instance().FindScene(scene));
}

bool CoopShiftTest::Says(std::string_view words) {
    // Matches part of a text, and passes over texts that are no longer valid or whose object is
    // inactive.
    return std::ranges::any_of(FindComponents<TextController>(), [words](const auto& text) {
        return text->IsValid() && text->Owner()->IsActiveInHierarchy() &&
               text->CurrentText().find(words) != std::string::npos;
    });
}

bool CoopShiftTest::IsPlaying() {
    return GameManager::Instance().IsPlay;
}

std::string CoopShiftTest::LobbyAttribute(std::string_view key) {
    return EOSLobbyManager::Instance()->Session().Attribute(key);
}

}  // namespace orvale
