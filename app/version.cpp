/*
 * Gives the version that the build passes in as ORVALE_VERSION.
 */
#include "app/version.h"

namespace orvale {

std::string Version() {
    return ORVALE_VERSION;
}

}  // namespace orvale
