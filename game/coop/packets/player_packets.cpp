/*
 * Writes and reads the packets on a player's location, help request, cursor, report state and
 * pause. Each packet is read by one Get in the order it was written, so a short payload changes
 * none of its fields.
 */
#include "game/coop/packets/player_packets.h"

namespace orvale {

void MultiPlayerLocationPacket::Write(PayloadWriter& out) const {
    out.Put(LocationIndex);
}

void MultiPlayerLocationPacket::Read(PayloadReader& in) {
    if (!in.Get(LocationIndex)) in.Warn(InvalidLength);
}

void MultiHelpRequestPacket::Write(PayloadWriter& out) const {
    out.Put(LocationIndex);
}

void MultiHelpRequestPacket::Read(PayloadReader& in) {
    if (!in.Get(LocationIndex)) in.Warn(InvalidLength);
}

void MultiCursorPositionPacket::Write(PayloadWriter& out) const {
    out.Put(NormalizedX, NormalizedY, IsVisible);
}

void MultiCursorPositionPacket::Read(PayloadReader& in) {
    // The warning adds the length of the whole payload, not of what was left to read.
    if (!in.Get(NormalizedX, NormalizedY, IsVisible)) in.WarnWithLength(InvalidLength);
}

void MultiReportStatePacket::Write(PayloadWriter& out) const {
    out.Put(State, Progress, WorldX, WorldY, LocationIndex);
}

void MultiReportStatePacket::Read(PayloadReader& in) {
    // The result is ignored: a short payload leaves all five fields as they were, and nothing is
    // logged.
    in.Get(State, Progress, WorldX, WorldY, LocationIndex);
}

void MultiPausePacket::Write(PayloadWriter& out) const {
    out.Put(IsOpen);
}

void MultiPausePacket::Read(PayloadReader& in) {
    if (!in.Get(IsOpen)) in.WarnWithLength(InvalidLength);
}

}  // namespace orvale
