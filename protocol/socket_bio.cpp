/*
 * Supplies the common parts of a custom OpenSSL BIO whose reading and writing come from the
 * caller.
 */
#include "protocol/socket_bio.h"

#include <openssl/bio.h>

namespace orvale::protocol {

long SocketBioControl(BIO* bio, int command, long /*number*/, void* /*pointer*/) {
    switch (command) {
        // Reports success because OpenSSL flushes during a handshake and takes 0 for failure.
        case BIO_CTRL_FLUSH: return 1;
        case BIO_CTRL_EOF: return BIO_test_flags(bio, BIO_FLAGS_IN_EOF) != 0 ? 1 : 0;
        default: return 0;
    }
}

BIO_METHOD* MakeSocketBio(const char* name, int (*read)(BIO*, char*, int), int (*write)(BIO*, const char*, int),
                          long (*control)(BIO*, int, long, void*)) {
    auto* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, name);
    BIO_meth_set_read(made, read);
    BIO_meth_set_write(made, write);
    BIO_meth_set_ctrl(made, control);
    BIO_meth_set_create(made, [](BIO* bio) {
        // OpenSSL refuses to read or write through a BIO not marked as initialised.
        BIO_set_init(bio, 1);
        return 1;
    });
    return made;
}

}  // namespace orvale::protocol
