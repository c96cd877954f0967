#pragma once

// OpenSSL's own names for a BIO and its type, as it declares them, so that including this needs none of its headers.
using BIO = struct bio_st;
using BIO_METHOD = struct bio_method_st;

namespace orvale::protocol {

/// Answers what OpenSSL asks of a socket's BIO besides reading and writing: a flush is done at once, since every write
/// goes straight to the socket, and input has ended once a read found the end and set `BIO_FLAGS_IN_EOF`.
long SocketBioControl(BIO* bio, int command, long number, void* pointer);

/// A BIO type for a socket that the caller reads and writes itself. Made once for the life of the program by each
/// caller, since any connection may be the last to go.
BIO_METHOD* MakeSocketBio(const char* name, int (*read)(BIO*, char*, int), int (*write)(BIO*, const char*, int),
                          long (*control)(BIO*, int, long, void*) = SocketBioControl);

}  // namespace orvale::protocol
