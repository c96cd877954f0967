/*
 * Keeps films' screens by tag and sorts them into numbered groups, of which one is shown at a
 * time. Setup has to come first, as a screen can only be made in an existing group. A new screen
 * gets its render texture and scene object here, and the derived manager adds what draws it. A
 * player is then pointed at the texture. Calls by tag do the work, while those taking the data
 * check it and pass its tag on.
 */
#include "game/effects/video/video_render_manager.h"

#include "framework/core/objects/scene_object_ex.h"
#include "game/common/game_log.h"
#include "game/effects/video/video_canvas_render_manager.h"
#include "game/effects/video/video_quad_render_manager.h"

namespace orvale {
namespace {

// One logger for each manager type, under that manager's name.
template <class Manager>
constexpr GameLog Logger{Manager::Name};

}  // namespace

template <class Self, class Data>
Task<> VideoRenderManager<Self, Data>::SetupAsync(int groupCount) {
    // The films go before the groups, because their surfaces are children of the group objects.
    RemoveAllVideoRender();
    for (const auto& [id, group] : std::exchange(_groups, {})) {
        if (group) group->Destroy();
    }
    // Ids start at 1, and a count of 0 leaves no group at all. Every group stays inactive until
    // one is chosen.
    for (int id = 1; id <= groupCount; ++id) {
        _groups[id] = SceneObject::Create(fmt::format("Group_{}", id), this->Owner());
        _groups[id]->SetActive(false);
        OnGroupCreated(_groups[id]);
    }
    return {};
}

template <class Self, class Data>
void VideoRenderManager<Self, Data>::SetVideoGroup(int groupId) {
    // An unknown id changes nothing, so the group shown before stays.
    if (!Group(groupId)) return Logger<Self>.Error("Group_{} が存在しません。", groupId);
    for (const auto& [id, group] : _groups) SetActiveSafe(group, id == groupId);
    _currentGroupId = groupId;
}

template <class Self, class Data>
Ref<SceneObject> VideoRenderManager<Self, Data>::Group(int groupId) const {
    const auto entry = _groups.find(groupId);
    return entry == _groups.end() ? nullptr : entry->second;
}

template <class Self, class Data>
auto VideoRenderManager<Self, Data>::GetOrCreate(int groupId, const std::string& tag, bool isVisible, Vector2Int size,
                                                 const Furnish& furnish) -> Render {
    // Comes before the tag lookup, so an unknown group gives null even if the tag exists.
    if (!Group(groupId)) {
        Logger<Self>.Error("Group_{} が存在しません。先にSetup()を呼んでください。", groupId);
        return nullptr;
    }
    // A known tag returns its film as it is: the group, size and visibility passed this time are
    // ignored.
    if (const Render existing = GetRenderTexture(tag)) {
        Logger<Self>.Warning("Tag '{}' は既に存在します。既存のRenderTextureを返します。", tag);
        return existing;
    }

    const Render data = std::make_shared<Data>();
    data->tag = tag;
    data->groupId = groupId;
    data->renderTexture = MakeAsset<RenderTexture>(size);
    data->renderTexture->name = "RT_" + tag;

    const Ref<SceneObject> surface = SceneObject::Create(tag, Group(groupId));
    surface->SetActive(isVisible);
    // Runs once the texture and surface exist, as it connects the two. The film is stored only
    // afterwards.
    furnish(*data, surface);
    return _videoRenders[tag] = data;
}

template <class Self, class Data>
void VideoRenderManager<Self, Data>::Adapt(const Ref<VideoPlayer>& player, const Render& data) {
    if (!player) return Logger<Self>.Error("VideoPlayer が null です。");
    if (!data) return Logger<Self>.Error("{} が null です。", Data::Name);
    if (!data->renderTexture) {
        return Logger<Self>.Error("{} (tag: {}) の RenderTexture が null です。", Data::Name, data->tag);
    }
    player->renderMode = VideoRenderMode::RenderTexture;
    player->SetTargetTexture(data->renderTexture);
}

template <class Self, class Data>
auto VideoRenderManager<Self, Data>::AdaptTo(const Ref<VideoPlayer>& player, const std::string& tag,
                                             const std::function<Render()>& getOrCreate) -> Render {
    // Without a player nothing is created. The call to Adapt below then logs the missing player,
    // so each failure is reported only once here.
    const Render data = player ? getOrCreate() : nullptr;
    if (player && !data) {
        Logger<Self>.Error("{} の取得/作成に失敗しました。(tag: {})", Data::Name, tag);
    } else {
        Adapt(player, data);
    }
    return data;
}

template <class Self, class Data>
void VideoRenderManager<Self, Data>::SetVideoRenderVisible(const std::string& tag, bool isVisible) {
    const Render data = Require(tag);
    if (!data) return;
    SetActiveSafe(data->Surface(), isVisible);
    // Hook for the derived manager, which may reset what belongs to a visible film.
    if (!isVisible) OnHidden(tag);
}

template <class Self, class Data>
bool VideoRenderManager<Self, Data>::IsVideoRenderVisible(const std::string& tag) const {
    const Render data = Require(tag);
    return data && data->Surface() && data->Surface()->IsActiveSelf();
}

template <class Self, class Data>
void VideoRenderManager<Self, Data>::RemoveVideoRender(const std::string& tag) {
    // Holds a share of the data until the end, so a tag that refers into that data is still valid
    // during the erase. An unknown tag is logged, and erasing it does nothing.
    const Render data = Require(tag);
    if (data && data->Surface()) data->Surface()->Destroy();
    _videoRenders.erase(tag);
}

template <class Self, class Data>
void VideoRenderManager<Self, Data>::RemoveAllVideoRender() {
    // Goes through a copy, since each removal erases from the map itself.
    for (const auto& [tag, data] : std::map(_videoRenders)) RemoveVideoRender(tag);
}

template <class Self, class Data>
auto VideoRenderManager<Self, Data>::GetRenderTexture(const std::string& tag) const -> Render {
    const auto entry = _videoRenders.find(tag);
    return entry == _videoRenders.end() ? nullptr : entry->second;
}

template <class Self, class Data>
bool VideoRenderManager<Self, Data>::IsExistenceData(const Render& data) const {
    // The data must still be registered under its tag and have all its parts.
    return data && !data->tag.empty() && HasVideoRender(data->tag) && data->IsWhole();
}

template <class Self, class Data>
void VideoRenderManager<Self, Data>::SetVideoRenderVisible(const Render& data, bool isVisible) {
    if (Check(data)) SetVideoRenderVisible(data->tag, isVisible);
}

template <class Self, class Data>
void VideoRenderManager<Self, Data>::RemoveVideoRender(const Render& data) {
    if (Check(data)) RemoveVideoRender(data->tag);
}

template <class Self, class Data>
auto VideoRenderManager<Self, Data>::Require(const std::string& tag) const -> Render {
    // Only logs the unknown tag. Callers still get null and must handle it.
    if (!HasVideoRender(tag)) Logger<Self>.Warning("Tag '{}' は存在しません。", tag);
    return GetRenderTexture(tag);
}

template <class Self, class Data>
bool VideoRenderManager<Self, Data>::Check(const Render& data) const {
    if (!IsExistenceData(data)) Logger<Self>.Warning("Dataは存在しません。");
    return IsExistenceData(data);
}

// The template's bodies are in this source file, so each manager needs its line here to link. That
// is why both managers' headers are included above.
template class VideoRenderManager<VideoCanvasRenderManager, VideoCanvasRenderData>;
template class VideoRenderManager<VideoQuadRenderManager, VideoQuadRenderData>;

}  // namespace orvale
