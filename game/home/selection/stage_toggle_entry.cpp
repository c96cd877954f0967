/*
 * Fills in one site of the selection. Name, lock and text effect are set before the pictures are
 * awaited, so only the thumbnail waits for loading.
 */
#include "game/home/selection/stage_toggle_entry.h"

namespace orvale {

Task<> StageToggleEntry::SetupAsync(StageListEntry site, bool isLocked) {
    // Must precede SetLocked, which reads the name from _site when the site is open.
    _site = site;
    Owner()->name = "Site" + std::to_string(site.GroupId);
    SetLocked(isLocked);
    if (_textEffect) {
        _textEffect->ExplicitlyStart();
        toggle->onValueChanged.Subscribe(this, [this](bool isOn) { _textEffect->SetEnableEffect(isOn); });
    }

    _sprites = co_await SitePreviews::LoadRoomsAsync(site.GroupId);
    if (!_sprites.empty()) _thumbnail->sprite = _sprites.front();
}

void StageToggleEntry::SetLocked(bool isLocked) {
    _isLocked = isLocked;
    _textController->SetText(isLocked ? UnopenedTextId : TextId(_site.NameId));
    _lockObject->SetActive(isLocked);
}

}  // namespace orvale
