// Reads anything at all as a message from the server, as the client does. What is read must write itself out, and
// what it writes must read back as the same message.
#include <cstdlib>

#include "protocol/messages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvale::protocol;
    const auto message = DecodeServerMessage({data, size});
    if (!message) return 0;
    const auto written = EncodeServerMessage(*message);
    if (written.size() > size) std::abort();
    const auto again = DecodeServerMessage(written);
    if (!again || EncodeServerMessage(*again) != written) std::abort();
    return 0;
}
