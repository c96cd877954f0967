#pragma once

#include <string>

#include "framework/core/managers/singleton_component.h"

namespace orvale {

/// The ids under which an advertisement network would know the game.
class SO_AdsSettings {
public:
    const std::string& GameId() const { return _androidGameId; }

    /// Never in a shipped program, whatever the file says.
    bool IsTestMode() const { return false; }

private:
    std::string _androidGameId;
    std::string _iosGameId;
    bool _testMode = true;

    ORVALE_RECORD(SO_AdsSettings, _androidGameId, _iosGameId, _testMode)
};

/// The manager for an advertisement network. The game has none, so it has nothing to do.
class AdsManager : public SingletonComponent<AdsManager> {
    ORVALE_FIELDS(AdsManager, SingletonComponent)
};

}  // namespace orvale
