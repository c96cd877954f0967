#pragma once

#include <cstdint>

#include <boost/describe.hpp>

namespace orvale::protocol {

/// How a call to the online service ended. The numbers travel on the wire: add new ones at the end.
enum class Result : std::uint8_t {
    Success,
    NoConnection,
    TimedOut,
    InvalidUser,         ///< Not signed in, or a sound credential that has no account yet.
    InvalidCredentials,  ///< A credential that the server cannot verify.
    InvalidParameters,
    InvalidState,
    AccessDenied,
    AlreadyPending,
    NotFound,
    LimitExceeded,  ///< A full lobby, or too many attributes.
    DuplicateNotAllowed,
    TooManyRequests,
    LobbyNotOwner,
    WrongPassword,
    UnexpectedError,
};
BOOST_DESCRIBE_ENUM(Result, Success, NoConnection, TimedOut, InvalidUser, InvalidCredentials, InvalidParameters,
                    InvalidState, AccessDenied, AlreadyPending, NotFound, LimitExceeded, DuplicateNotAllowed,
                    TooManyRequests, LobbyNotOwner, WrongPassword, UnexpectedError)

}  // namespace orvale::protocol
