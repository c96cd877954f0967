/*
 * Sorts each recipient's notices into those that go out now and those that wait in its box, where
 * they are merged. Add decides which; Release later empties the boxes whose time has come,
 * earliest first, and prunes idle ones. A box that holds anything has an entry in `_due`, and the
 * two must be cleared together, which is what Drop is for.
 */
#include "server/online/notice_pace.h"

#include <algorithm>

namespace orvale::server {

using namespace protocol;

void NoticePace::Add(const User& recipient, LobbyNotice notice, bool isOwn, Time now, std::vector<Letter>& out) {
    auto& box = _boxes.try_emplace(recipient, Box{.rate = RateLimit(_rate)}).first->second;
    const bool isStatus = notice.change == LobbyChange::MemberStatus;
    // A member hears of one lobby at a time, so what is held of another was of a lobby it has left; and when it
    // joins, its reply has just shown it the lobby afresh.
    if (box.lobbyId != notice.lobbyId ||
        (isStatus && notice.member == recipient && notice.status == LobbyMemberStatus::Joined)) {
        Drop(box);
    }
    // Such a notice ends the member's time in the lobby, so whatever is held goes ahead of it to
    // keep the order.
    if (isStatus && !notice.lobby) {
        Empty(recipient, box, now, out);
        out.push_back({recipient, std::move(notice)});
        return;
    }
    // While anything is held, even an own notice must queue behind it, or it would overtake older
    // changes. An own notice sent here is not charged to the rate.
    if (box.held.empty() && (isOwn || box.rate.TrySpend(now))) {
        out.push_back({recipient, std::move(notice)});
        return;
    }
    Hold(box, std::move(notice));
    // Set by the first notice held and left alone by later ones, so a steady stream of changes
    // cannot keep putting the release off.
    if (!box.due) box.due = _due.emplace(box.rate.AllowedAt(now), recipient);
}

void NoticePace::Release(Time now, std::vector<Letter>& out) {
    while (!_due.empty() && _due.begin()->first <= now) {
        // Taken by value, since Empty erases the entry it is read from. That erasure is also what
        // lets the loop end.
        const auto recipient = _due.begin()->second;
        Empty(recipient, _boxes.at(recipient), now, out);
    }
    if (now < _nextPruning) return;
    // A box without a due time holds nothing, and a rested rate has nothing left to remember.
    std::erase_if(_boxes, [now](const auto& entry) { return !entry.second.due && entry.second.rate.IsRested(now); });
    _nextPruning = now + std::chrono::seconds(10);
}

void NoticePace::Empty(const User& recipient, Time now, std::vector<Letter>& out) {
    if (const auto found = _boxes.find(recipient); found != _boxes.end()) Empty(recipient, found->second, now, out);
}

bool NoticePace::HoldsJoin(const User& recipient, const User& member) const {
    const auto found = _boxes.find(recipient);
    return found != _boxes.end() && std::ranges::any_of(found->second.held, [&](const Held& item) {
               return item.change == LobbyChange::MemberStatus && item.member == member &&
                      item.status == LobbyMemberStatus::Joined;
           });
}

// Drop must come first: a `_due` entry left behind would make Release look up a box that is gone,
// and at() would throw.
void NoticePace::Forget(const User& recipient) {
    const auto found = _boxes.find(recipient);
    if (found == _boxes.end()) return;
    Drop(found->second);
    _boxes.erase(found);
}

void NoticePace::Hold(Box& box, LobbyNotice notice) {
    using enum LobbyChange;
    box.lobbyId = notice.lobbyId;
    auto& held = box.held;
    const auto isAbout = [&](LobbyChange change) {
        return [&, change](const Held& item) { return item.change == change && item.member == notice.member; };
    };
    switch (notice.change) {
        case Lobby:
            box.latest = std::move(notice.lobby);
            // Three lobby changes in a row leave one entry, in the place of the first, sent with
            // the lobby of the third.
            if (std::ranges::none_of(held, [](const Held& item) { return item.change == Lobby; })) {
                held.push_back({Lobby, {}});
            }
            return;
        case MemberAttributes:
            // This kind of notice brings no lobby, so the held copy is patched; otherwise it would
            // go out with the member's old attributes.
            if (box.latest) {
                const auto member = std::ranges::find(box.latest->members, notice.member, &LobbyMember::id);
                if (member != box.latest->members.end()) member->attributes = notice.memberAttributes;
            }
            if (const auto known = std::ranges::find_if(held, isAbout(MemberAttributes)); known != held.end()) {
                known->memberAttributes = std::move(notice.memberAttributes);
            } else {
                held.push_back({MemberAttributes, notice.member, {}, std::move(notice.memberAttributes)});
            }
            return;
        case MemberStatus:
            box.latest = std::move(notice.lobby);
            // The member's attributes as they now stand are in the lobby, and those held may be of a former seat.
            std::erase_if(held, isAbout(MemberAttributes));
            HoldStatus(box, notice.member, notice.status);
            return;
    }
}

// Traced: [gone] and a join give [gone, joined]; a kick after that gives [kicked]; [joined] and a
// leave give nothing at all. A second join in a row adds no entry, as the newer lobby already
// shows it.
void NoticePace::HoldStatus(Box& box, const User& member, LobbyMemberStatus status) {
    // What is held of one member is at most that it went and came back: [gone, joined], [gone] or [joined].
    auto& held = box.held;
    std::vector<std::vector<Held>::iterator> statuses;
    for (auto item = held.begin(); item != held.end(); ++item) {
        if (item->change == LobbyChange::MemberStatus && item->member == member) statuses.push_back(item);
    }
    const bool lastJoined = !statuses.empty() && statuses.back()->status == LobbyMemberStatus::Joined;
    if (status == LobbyMemberStatus::Joined) {
        if (!lastJoined) held.push_back({LobbyChange::MemberStatus, member, status});
        return;
    }
    if (!lastJoined) {
        if (statuses.empty()) return held.push_back({LobbyChange::MemberStatus, member, status});
        statuses.back()->status = status;
        return;
    }
    // It came and went while nothing was sent: it is as though it never came, or had never come back.
    const bool wasGone = statuses.size() > 1;
    if (wasGone) statuses.front()->status = status;
    // This may leave the box due with nothing held; Release then sends nothing and just clears it.
    held.erase(statuses.back());
}

void NoticePace::Empty(const User& recipient, Box& box, Time now, std::vector<Letter>& out) {
    // The whole batch is charged at once, whether or not the rate allows it: four held notices
    // cost four.
    box.rate.Spend(now, static_cast<double>(box.held.size()));
    for (auto& item : box.held) {
        LobbyNotice notice{box.lobbyId, item.change, item.member, item.status};
        if (item.change == LobbyChange::MemberAttributes) {
            notice.memberAttributes = std::move(item.memberAttributes);
        } else {
            // Copied, not moved, because several entries may share the one lobby.
            notice.lobby = box.latest;
        }
        out.push_back({recipient, std::move(notice)});
    }
    Drop(box);
}

// The rate is kept, so that dropping what is held does not give the member a fresh allowance.
void NoticePace::Drop(Box& box) {
    box.held.clear();
    box.latest.reset();
    if (box.due) _due.erase(*box.due);
    box.due.reset();
}

}  // namespace orvale::server
