#pragma once

#include <optional>

#include "engine/render/quad_renderer.h"
#include "game/effects/video/video_render_manager.h"

namespace orvale {

/// One film's screen in the world.
struct VideoQuadRenderData {
    static constexpr std::string_view Name = "VideoQuadRenderData";

    std::string tag;
    int groupId = 0;
    Ref<SceneObject> quadObject;
    Ref<QuadRenderer> meshRenderer;
    Asset<Material> material;
    Asset<RenderTexture> renderTexture;
    bool isFilterVisible = false;
    float thermoFilterAlpha = 0;

    Ref<SceneObject> Surface() const { return quadObject; }
    bool IsWhole() const { return quadObject && meshRenderer && material && renderTexture; }
};

/// Shows films on quads in the world, with a group for each camera of a site.
class VideoQuadRenderManager : public VideoRenderManager<VideoQuadRenderManager, VideoQuadRenderData> {
public:
    static constexpr std::string_view Name = "VideoQuadRenderManager";

    void SetVideoGroup(int groupId, std::optional<Vector3> position = {});

    Render GetOrCreateVideoRender(int groupId, const std::string& tag, bool isVisible = true, int width = 1920,
                                  int height = 1080, float pixelsPerUnit = 100);
    Render GetOrCreateAndAdapt(const Ref<VideoPlayer>& player, int groupId, const std::string& tag,
                               bool isVisible = true, int width = 1920, int height = 1080, float pixelsPerUnit = 100);
    void SetAllVideoRenderVisible(bool isVisible);

    /// These log nothing for an unknown tag.
    void SetFilterVisible(const std::string& tag, bool isVisible);
    void SetThermoFilterAlpha(const std::string& tag, float alpha);
    void SetThermoBrightness(const std::string& tag, float brightness);
    void RefreshFilterAlpha();

private:
    /// Showing the film again does not bring the filter back.
    void OnHidden(const std::string& tag) override { SetThermoFilterAlpha(tag, 0); }

    ORVALE_FIELDS(VideoQuadRenderManager, Component)
};

}  // namespace orvale
