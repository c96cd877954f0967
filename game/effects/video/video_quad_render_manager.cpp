#include "game/effects/video/video_quad_render_manager.h"

#include "framework/core/objects/scene_object_ex.h"
#include "game/common/game_log.h"
#include "game/common/options/option_manager.h"

namespace orvale {

namespace {

constexpr GameLog Logger{"VideoQuadRenderManager"};
constexpr std::string_view FilterAlphaProperty = "_FilterAlpha";
constexpr float LeastVisibleAlpha = 0.0001f;

Asset<Material> MakeMaterial() {
    if (const auto shader = Shader::Find("Orvale/VideoQuadRender/Unlit")) return MakeAsset<Material>(shader);
    Logger.Warning("Orvale/VideoQuadRender/Unlit shader not found. Trying Unlit/Texture...");
    if (const auto shader = Shader::Find("Unlit/Texture")) return MakeAsset<Material>(shader);
    Logger.Warning("Unlit/Texture shader not found. Trying fallback shaders...");
    for (const char* name : {"UI/Default", "Sprites/Default"}) {
        if (const auto shader = Shader::Find(name)) return MakeAsset<Material>(shader);
    }
    Logger.Error("No suitable shader found. Using default material.");
    return MakeAsset<Material>(nullptr);
}

}  // namespace

Task<> VideoQuadRenderManager::SetupAsync(int groupCount) {
    RemoveAllVideoRender();
    for (const auto& [id, group] : std::exchange(_groups, {})) {
        if (group) group->Destroy();
    }
    for (int id = 1; id <= groupCount; ++id) {
        _groups[id] = SceneObject::Create(fmt::format("Group_{}", id), Owner());
        _groups[id]->SetActive(false);
    }
    return {};
}

void VideoQuadRenderManager::SetVideoGroup(int groupId, std::optional<Vector3> position) {
    if (!_groups.contains(groupId)) return Logger.Error("Group_{} が存在しません。", groupId);
    for (const auto& [id, group] : _groups) SetActiveSafe(group, id == groupId);
    if (position) _groups[groupId]->transform.position = *position;
    _currentGroupId = groupId;
}

auto VideoQuadRenderManager::GetOrCreateVideoRender(int groupId, const std::string& tag, bool isVisible, int width,
                                                    int height, float pixelsPerUnit) -> Render {
    if (!_groups.contains(groupId)) {
        Logger.Error("Group_{} が存在しません。先にSetup()を呼んでください。", groupId);
        return nullptr;
    }
    if (const Render existing = GetRenderTexture(tag)) {
        Logger.Warning("Tag '{}' は既に存在します。既存のRenderTextureを返します。", tag);
        return existing;
    }

    const Render data = std::make_shared<VideoQuadRenderData>(VideoQuadRenderData{tag, groupId});
    data->renderTexture = MakeAsset<RenderTexture>(Vector2Int(width, height));
    data->renderTexture->name = "RT_" + tag;
    data->material = MakeMaterial();
    data->material->SetMainTexture(data->renderTexture);
    data->quadObject = SceneObject::Create(tag, _groups[groupId]);
    data->quadObject->transform.scale = {Vector2(width, height) / pixelsPerUnit, 1};
    data->quadObject->SetActive(isVisible);
    data->meshRenderer = data->quadObject->AddComponent<QuadRenderer>();
    data->meshRenderer->material = data->material;
    data->meshRenderer->isLit = true;
    return _videoRenders[tag] = data;
}

void VideoQuadRenderManager::Adapt(const Ref<VideoPlayer>& player, const Render& data) {
    if (!player) return Logger.Error("VideoPlayer が null です。");
    if (!data) return Logger.Error("VideoQuadRenderData が null です。");
    if (!data->renderTexture) {
        return Logger.Error("VideoQuadRenderData (tag: {}) の RenderTexture が null です。", data->tag);
    }
    player->renderMode = VideoRenderMode::RenderTexture;
    player->SetTargetTexture(data->renderTexture);
}

auto VideoQuadRenderManager::GetOrCreateAndAdapt(const Ref<VideoPlayer>& player, int groupId, const std::string& tag,
                                                 bool isVisible, int width, int height, float pixelsPerUnit) -> Render {
    const Render data =
        player ? GetOrCreateVideoRender(groupId, tag, isVisible, width, height, pixelsPerUnit) : nullptr;
    if (player && !data) {
        Logger.Error("VideoQuadRenderData の取得/作成に失敗しました。(tag: {})", tag);
    } else {
        Adapt(player, data);
    }
    return data;
}

void VideoQuadRenderManager::SetVideoRenderVisible(const std::string& tag, bool isVisible) {
    const Render data = Require(tag);
    if (data) SetActiveSafe(data->quadObject, isVisible);
    if (!isVisible) SetThermoFilterAlpha(tag, 0);
}

void VideoQuadRenderManager::SetAllVideoRenderVisible(bool isVisible) {
    for (const auto& [tag, data] : _videoRenders) SetVideoRenderVisible(tag, isVisible);
}

bool VideoQuadRenderManager::IsVideoRenderVisible(const std::string& tag) const {
    const Render data = Require(tag);
    return data && data->quadObject && data->quadObject->IsActiveSelf();
}

void VideoQuadRenderManager::RemoveVideoRender(const std::string& tag) {
    const Render data = Require(tag);
    if (data && data->quadObject) data->quadObject->Destroy();
    _videoRenders.erase(tag);
}

void VideoQuadRenderManager::RemoveAllVideoRender() {
    for (const auto& [tag, data] : std::map(_videoRenders)) RemoveVideoRender(tag);
}

auto VideoQuadRenderManager::GetRenderTexture(const std::string& tag) const -> Render {
    const auto entry = _videoRenders.find(tag);
    return entry == _videoRenders.end() ? nullptr : entry->second;
}

void VideoQuadRenderManager::SetFilterVisible(const std::string& tag, bool isVisible) {
    SetThermoFilterAlpha(tag, isVisible ? OptionManager::ThermoFilterAlpha : 0);
}

void VideoQuadRenderManager::SetThermoFilterAlpha(const std::string& tag, float alpha) {
    const Render data = GetRenderTexture(tag);
    if (!data) return;
    data->thermoFilterAlpha = alpha;
    data->isFilterVisible = alpha > LeastVisibleAlpha;
    data->material->SetFloat(FilterAlphaProperty, alpha);
}

void VideoQuadRenderManager::SetThermoBrightness(const std::string& tag, float brightness) {
    if (const Render data = GetRenderTexture(tag)) data->material->SetFloat("_Brightness", brightness);
}

void VideoQuadRenderManager::RefreshFilterAlpha() {
    for (const auto& [tag, data] : _videoRenders) {
        if (data->isFilterVisible) data->material->SetFloat(FilterAlphaProperty, data->thermoFilterAlpha);
    }
}

bool VideoQuadRenderManager::IsExistenceData(const Render& data) const {
    return data && !data->tag.empty() && HasVideoRender(data->tag) && data->quadObject && data->meshRenderer &&
           data->material && data->renderTexture;
}

void VideoQuadRenderManager::SetVideoRenderVisible(const Render& data, bool isVisible) {
    if (Check(data)) SetVideoRenderVisible(data->tag, isVisible);
}

void VideoQuadRenderManager::RemoveVideoRender(const Render& data) {
    if (Check(data)) RemoveVideoRender(data->tag);
}

auto VideoQuadRenderManager::Require(const std::string& tag) const -> Render {
    if (!HasVideoRender(tag)) Logger.Warning("Tag '{}' は存在しません。", tag);
    return GetRenderTexture(tag);
}

bool VideoQuadRenderManager::Check(const Render& data) const {
    if (!IsExistenceData(data)) Logger.Warning("Dataは存在しません。");
    return IsExistenceData(data);
}

}  // namespace orvale
