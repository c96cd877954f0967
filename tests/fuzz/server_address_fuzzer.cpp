// Reads anything at all as the address of a server, as typed by a player or given on the command line. What is read
// writes itself out as an address that reads back the same, and plain HTTP never leaves this machine.
#include <cstdlib>

#include "protocol/server_address.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvale::protocol;
    const auto address = ServerAddress::Parse({reinterpret_cast<const char*>(data), size});
    if (!address) return 0;
    if (!address->secure && !IsLoopbackHost(address->host)) std::abort();
    if (ServerAddress::Parse(address->ToString()) != address) std::abort();
    if (!address->Origin().starts_with(address->secure ? "https://" : "http://")) std::abort();
    return 0;
}
