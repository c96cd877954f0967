/*
 * Takes a snapshot of the machine from SDL and `uname`.
 */
#include "engine/system/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

namespace orvale {
namespace {

std::string PreferredLanguage() {
    std::string tag;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // Only the first entry counts, as SDL lists the preferred one first. The country may be
    // missing, which leaves a bare "en".
    if (locales && locales->language) {
        tag = locales->country ? fmt::format("{}-{}", locales->language, locales->country) : locales->language;
    }
    // SDL allocates the list and its strings as one block.
    SDL_free(locales);
    return tag;
}

}  // namespace

Device::Device()
    : memoryMegabytes(SDL_GetSystemRAM()), processorCount(SDL_GetCPUCount()), language(PreferredLanguage()) {
    utsname system{};
    uname(&system);
    model = system.machine;
    operatingSystem = fmt::format("{} {}", system.sysname, system.release);
}

}  // namespace orvale
