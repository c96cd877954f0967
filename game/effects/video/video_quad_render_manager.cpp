/*
 * Builds the world form of a film's screen, a quad with its own material, and controls the heat
 * filter on that material. Creation goes through the base class, which calls back to furnish the
 * quad. The filter's strength is kept in the film's data as well as in the material, so it can be
 * written again later, and hiding a film sets it to 0.
 */
#include "game/effects/video/video_quad_render_manager.h"

#include "game/common/game_log.h"
#include "game/common/options/option_manager.h"

namespace orvale {

namespace {

constexpr GameLog Logger{VideoQuadRenderManager::Name};
constexpr std::string_view FilterAlphaProperty = "_FilterAlpha";
constexpr float LeastVisibleAlpha = 0.0001f;

// Tries the shaders from the most to the least fitting. The result is null if none is found, and
// such a film never counts as whole, so the calls that take its data instead of its tag refuse it.
Asset<Material> MakeMaterial() {
    if (const auto shader = Shader::Find("Orvale/VideoQuadRender/Unlit")) return MakeAsset<Material>(shader);
    Logger.Warning("Orvale/VideoQuadRender/Unlit shader not found. Trying Unlit/Texture...");
    if (const auto shader = Shader::Find("Unlit/Texture")) return MakeAsset<Material>(shader);
    Logger.Warning("Unlit/Texture shader not found. Trying fallback shaders...");
    for (const char* name : {"UI/Default", "Sprites/Default"}) {
        if (const auto shader = Shader::Find(name)) return MakeAsset<Material>(shader);
    }
    Logger.Error("No suitable shader found. Using default material.");
    return nullptr;
}

}  // namespace

void VideoQuadRenderManager::SetVideoGroup(int groupId, std::optional<Vector3> position) {
    VideoRenderManager::SetVideoGroup(groupId);
    // The base call has already logged an unknown group, so here it is only skipped.
    if (const Ref<SceneObject> group = Group(groupId); group && position) group->transform.position = *position;
}

auto VideoQuadRenderManager::GetOrCreateVideoRender(int groupId, const std::string& tag, bool isVisible, int width,
                                                    int height, float pixelsPerUnit) -> Render {
    const auto furnish = [&](VideoQuadRenderData& data, const Ref<SceneObject>& surface) {
        data.material = MakeMaterial();
        if (data.material) data.material->SetMainTexture(data.renderTexture);
        data.quadObject = surface;
        // 1920 by 1080 at 100 pixels per unit gives a scale of 19.2 by 10.8.
        data.quadObject->transform.scale = {Vector2(width, height) / pixelsPerUnit, 1};
        data.meshRenderer = surface->AddComponent<QuadRenderer>();
        data.meshRenderer->material = data.material;
        data.meshRenderer->isLit = true;
    };
    return GetOrCreate(groupId, tag, isVisible, {width, height}, furnish);
}

auto VideoQuadRenderManager::GetOrCreateAndAdapt(const Ref<VideoPlayer>& player, int groupId, const std::string& tag,
                                                 bool isVisible, int width, int height, float pixelsPerUnit) -> Render {
    return AdaptTo(player, tag,
                   [&] { return GetOrCreateVideoRender(groupId, tag, isVisible, width, height, pixelsPerUnit); });
}

void VideoQuadRenderManager::SetAllVideoRenderVisible(bool isVisible) {
    // Hiding goes through the base for each film and so clears its filter too.
    for (const auto& [tag, data] : Renders()) SetVideoRenderVisible(tag, isVisible);
}

void VideoQuadRenderManager::SetFilterVisible(const std::string& tag, bool isVisible) {
    SetThermoFilterAlpha(tag, isVisible ? OptionManager::ThermoFilterAlpha : 0);
}

void VideoQuadRenderManager::SetThermoFilterAlpha(const std::string& tag, float alpha) {
    const Render data = GetRenderTexture(tag);
    if (!data) return;
    // Stored even without a material, so the data always tells the last strength asked for.
    data->thermoFilterAlpha = alpha;
    // An alpha of 0.0001 or less counts as switched off, and the refresh then passes the film
    // over.
    data->isFilterVisible = alpha > LeastVisibleAlpha;
    if (data->material) data->material->SetFloat(FilterAlphaProperty, alpha);
}

void VideoQuadRenderManager::SetThermoBrightness(const std::string& tag, float brightness) {
    const Render data = GetRenderTexture(tag);
    if (data && data->material) data->material->SetFloat("_Brightness", brightness);
}

// Writes the stored strengths to the materials again. It does not read the option anew; for that
// the filter has to be shown again.
void VideoQuadRenderManager::RefreshFilterAlpha() {
    for (const auto& [tag, data] : Renders()) {
        if (data->isFilterVisible && data->material)
            data->material->SetFloat(FilterAlphaProperty, data->thermoFilterAlpha);
    }
}

}  // namespace orvale
