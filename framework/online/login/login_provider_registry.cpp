/*
 * Keeps two independent sets in one shared service: factories looked up by name, and automatic
 * login entries tried by priority. Nothing is built at registration; a factory runs only when
 * Create or GetAutoLoginProvider picks it.
 */
#include "framework/online/login/login_provider_registry.h"

#include <map>

namespace orvale::LoginProviderRegistry {
namespace {

struct AutoLoginEntry {
    Factory factory;
    // Asked anew at each automatic login; it must hold a function, since it is called without a
    // test.
    std::function<bool()> isAvailable;
};

struct Providers {
    std::map<std::string, Factory> factories;
    // Highest priority first; entries of equal priority keep the order in which they were added.
    std::multimap<int, AutoLoginEntry, std::greater<>> autoLoginEntries;
};

Providers& Known() {
    return Service<Providers>();
}

}  // namespace

void Register(const std::string& providerType, Factory factory) {
    // A second registration under the same name replaces the first.
    Known().factories[providerType] = factory;
}

void Unregister(const std::string& providerType) {
    Known().factories.erase(providerType);
}

bool IsRegistered(const std::string& providerType) {
    return Known().factories.contains(providerType);
}

std::shared_ptr<ILoginProvider> Create(const std::string& providerType) {
    return IsRegistered(providerType) ? Known().factories.at(providerType)() : nullptr;
}

void RegisterAutoLogin(Factory factory, std::function<bool()> isAvailable, int priority) {
    Known().autoLoginEntries.emplace(priority, AutoLoginEntry{factory, std::move(isAvailable)});
}

void UnregisterAutoLogin(Factory factory) {
    // Removes every entry made with this factory, whatever its priority.
    std::erase_if(Known().autoLoginEntries, [&](const auto& entry) { return entry.second.factory == factory; });
}

std::shared_ptr<ILoginProvider> GetAutoLoginProvider() {
    for (const auto& [priority, entry] : Known().autoLoginEntries) {
        // With priorities 10 and 5, the entry at 5 is asked only if the one at 10 is unavailable.
        if (entry.isAvailable()) return entry.factory();
    }
    return nullptr;
}

void Clear() {
    Known() = {};
}

}  // namespace orvale::LoginProviderRegistry
