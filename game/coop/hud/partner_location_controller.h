#pragma once

#include <vector>

#include "engine/scene/mould.h"
#include "game/coop/hud/partner_location_data.h"

namespace orvale {

/// The strip of the site's camera numbers, marking which camera each player watches and who is calling for help.
class PartnerLocationController final : public CustomComponent {
public:
    /// One entry for every camera of the shift's site, in order. The shift's tables must have loaded.
    Task<> InitializeAsync(float deltaTime) override;

    void UpdateAllUserInfo();
    void UpdateAllPartnerInfo();

    Ref<PartnerLocationData> FindLocationData(int locationIndex) const;

    void PlayUserHelpEffect() const;
    void PlayPeerHelpEffect() const;

    void OnUserLocationChanged(int locationIndex);
    void OnPeerLocationChanged(int locationIndex);
    void SetUserHelp(bool isHelp);
    void SetPeerHelp(bool isHelp);

    /// Until the partner's camera is known again.
    void HidePeer();

    const std::vector<Ref<PartnerLocationData>>& Entries() const { return _partnerLocationDataList; }
    int UserLocationIndex() const { return _userLocationIndex; }
    int PeerLocationIndex() const { return _peerLocationIndex; }
    bool IsPeerHelp() const { return _isPeerHelp; }

private:
    Asset<Mould> _partnerLocationTemplate;

    std::vector<Ref<PartnerLocationData>> _partnerLocationDataList;
    int _userLocationIndex = -1;
    int _peerLocationIndex = -1;
    bool _isUserHelp = false;
    bool _isPeerHelp = false;

    ORVALE_FIELDS(PartnerLocationController, CustomComponent, _partnerLocationTemplate)
};

}  // namespace orvale
