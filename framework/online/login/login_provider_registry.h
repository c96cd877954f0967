#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/online/login/login_provider.h"

/// The run's providers by name, which the game fills before its first scene.
namespace orvale::LoginProviderRegistry {

using Factory = std::shared_ptr<ILoginProvider> (*)();

/// The factory of a provider that takes no arguments.
template <class Provider>
std::shared_ptr<ILoginProvider> New() {
    return std::make_shared<Provider>();
}

/// Replaces an earlier one of that name.
void Register(const std::string& providerType, Factory factory);
void Unregister(const std::string& providerType);
bool IsRegistered(const std::string& providerType);
/// Null for an unknown name.
std::shared_ptr<ILoginProvider> Create(const std::string& providerType);

void RegisterAutoLogin(Factory factory, std::function<bool()> isAvailable, int priority);
void UnregisterAutoLogin(Factory factory);
/// Of the available entries, the one with the highest priority; null when there is none.
std::shared_ptr<ILoginProvider> GetAutoLoginProvider();

void Clear();

}  // namespace orvale::LoginProviderRegistry
