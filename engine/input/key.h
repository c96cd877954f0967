#pragma once

#include "engine/base/enum_names.h"

namespace orvale {

// Too many for BOOST_DESCRIBE_ENUM, so one list gives both the members and their names.
// clang-format off
#define ORVALE_KEYS(KEY) \
    KEY(None) \
    KEY(A) KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G) KEY(H) KEY(I) KEY(J) KEY(K) KEY(L) KEY(M) \
    KEY(N) KEY(O) KEY(P) KEY(Q) KEY(R) KEY(S) KEY(T) KEY(U) KEY(V) KEY(W) KEY(X) KEY(Y) KEY(Z) \
    KEY(Digit0) KEY(Digit1) KEY(Digit2) KEY(Digit3) KEY(Digit4) \
    KEY(Digit5) KEY(Digit6) KEY(Digit7) KEY(Digit8) KEY(Digit9) \
    KEY(F1) KEY(F2) KEY(F3) KEY(F4) KEY(F5) KEY(F6) KEY(F7) KEY(F8) KEY(F9) KEY(F10) KEY(F11) KEY(F12) \
    KEY(Left) KEY(Right) KEY(Up) KEY(Down) KEY(Home) KEY(End) KEY(PageUp) KEY(PageDown) \
    KEY(Space) KEY(Return) KEY(Escape) KEY(Tab) KEY(Backspace) KEY(Delete) \
    KEY(Shift) KEY(Control) KEY(Alt)

#define ORVALE_KEY_MEMBER(name) name,
#define ORVALE_KEY_NAME(name) BOOST_DESCRIBE_ENUM_ENTRY(Key, name)

/// A key of the keyboard, by what is printed on it. Data files and the driver spell it as it is spelled here.
enum class Key { ORVALE_KEYS(ORVALE_KEY_MEMBER) Count };

BOOST_DESCRIBE_ENUM_BEGIN(Key) ORVALE_KEYS(ORVALE_KEY_NAME) BOOST_DESCRIBE_ENUM_END(Key)

#undef ORVALE_KEY_NAME
#undef ORVALE_KEY_MEMBER
#undef ORVALE_KEYS

}  // namespace orvale
// clang-format on
