#pragma once

#include "game/coop/packets/multi_packet.h"

/// What each player shows the other of what they are doing.
namespace orvale {

/// The camera that the sender is watching.
class MultiPlayerLocationPacket final
    : public MultiPacket<MultiPacketTypes::PlayerLocation, P2PConstants::Channel::System> {
public:
    int32_t LocationIndex = 0;

private:
    void Write(PayloadWriter& out) const override;
    void Read(PayloadReader& in) override;
};

/// The sender calls for help at a camera.
class MultiHelpRequestPacket final : public MultiPacket<MultiPacketTypes::HelpRequest> {
public:
    int32_t LocationIndex = 0;

private:
    void Write(PayloadWriter& out) const override;
    void Read(PayloadReader& in) override;
};

/// Every frame: the sender's pointer, as fractions of its screen.
class MultiCursorPositionPacket final
    : public MultiPacket<MultiPacketTypes::CursorPosition, P2PConstants::Channel::StateSync> {
public:
    float NormalizedX = 0;
    float NormalizedY = 0;
    bool IsVisible = false;

private:
    void Write(PayloadWriter& out) const override;
    void Read(PayloadReader& in) override;
};

/// How far the sender's long press has come, and where in the site it began.
class MultiReportStatePacket final
    : public MultiPacket<MultiPacketTypes::ReportState, P2PConstants::Channel::StateSync> {
public:
    static constexpr uint8_t StateNone = 0, StateGauging = 1, StateReporting = 2;

    uint8_t State = StateNone;
    float Progress = 0;
    float WorldX = 0;
    float WorldY = 0;
    int32_t LocationIndex = 0;

private:
    void Write(PayloadWriter& out) const override;
    void Read(PayloadReader& in) override;
};

/// The sender has opened or closed the pause menu.
class MultiPausePacket final : public MultiPacket<MultiPacketTypes::Pause> {
public:
    bool IsOpen = false;

private:
    void Write(PayloadWriter& out) const override;
    void Read(PayloadReader& in) override;
};

}  // namespace orvale
