/*
 * Loads the sign-in settings once, when the cached service is first made, and gives every later
 * caller the same asset. The client id and secret stay in Base64 there and are decoded at each
 * call.
 */
#include "game/accounts/web/oauth_config.h"

#include "engine/assets/catalogue.h"
#include "engine/base/log.h"
#include "framework/core/text/base64_helper.h"

namespace orvale {
namespace {

struct CachedConfig {
    CachedConfig() {
        try {
            asset = Catalogue::Instance().Load<SO_OAuthConfig>(SO_OAuthConfig::Address);
        } catch (const DataError& error) {
            // A failed load is only logged. The asset stays empty, so Find gives null for the rest
            // of the run.
            Log::Error(error.what());
        }
    }

    Asset<SO_OAuthConfig> asset;
};

}  // namespace

std::string SO_OAuthConfig::GetWebClientId() const {
    return Base64Helper::DecodeBase64(googleInfo.webClientId);
}

std::string SO_OAuthConfig::GetWebClientSecret() const {
    return Base64Helper::DecodeBase64(googleInfo.webClientSecret);
}

const SO_OAuthConfig* SO_OAuthConfig::Find() {
    return Service<CachedConfig>().asset.Get();
}

}  // namespace orvale
