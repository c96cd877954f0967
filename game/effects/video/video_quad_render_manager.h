#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/quad_renderer.h"
#include "engine/tasks/task.h"
#include "engine/video/video_player.h"
#include "framework/core/managers/singleton_component.h"

namespace orvale {

/// One film's screen in the world.
struct VideoQuadRenderData {
    std::string tag;
    int groupId = 0;
    Ref<SceneObject> quadObject;
    Ref<QuadRenderer> meshRenderer;
    Asset<Material> material;
    Asset<RenderTexture> renderTexture;
    bool isFilterVisible = false;
    float thermoFilterAlpha = 0;
};

/// Shows films on quads in the world. The quads stand in numbered groups, one for each camera of a site, of which
/// only one shows at a time. A call that names something missing is logged and does nothing.
class VideoQuadRenderManager : public SingletonComponent<VideoQuadRenderManager> {
public:
    using Render = std::shared_ptr<VideoQuadRenderData>;

    /// Replaces everything with hidden groups numbered from 1. Never has to wait.
    Task<> SetupAsync(int groupCount);
    void SetVideoGroup(int groupId, std::optional<Vector3> position = {});
    int GetCurrentGroupId() const { return _currentGroupId; }

    Render GetOrCreateVideoRender(int groupId, const std::string& tag, bool isVisible = true, int width = 1920,
                                  int height = 1080, float pixelsPerUnit = 100);

    /// Makes the player draw on the render.
    static void Adapt(const Ref<VideoPlayer>& player, const Render& data);
    Render GetOrCreateAndAdapt(const Ref<VideoPlayer>& player, int groupId, const std::string& tag,
                               bool isVisible = true, int width = 1920, int height = 1080, float pixelsPerUnit = 100);

    /// Hiding also turns the filter off, and showing does not bring it back.
    void SetVideoRenderVisible(const std::string& tag, bool isVisible);
    void SetAllVideoRenderVisible(bool isVisible);
    bool IsVideoRenderVisible(const std::string& tag) const;
    void RemoveVideoRender(const std::string& tag);
    void RemoveAllVideoRender();

    /// These log nothing for an unknown tag.
    Render GetRenderTexture(const std::string& tag) const;
    bool HasVideoRender(const std::string& tag) const { return _videoRenders.contains(tag); }
    void SetFilterVisible(const std::string& tag, bool isVisible);
    void SetThermoFilterAlpha(const std::string& tag, float alpha);
    void SetThermoBrightness(const std::string& tag, float brightness);
    void RefreshFilterAlpha();

    /// The same by record, for one that is still whole.
    bool IsExistenceData(const Render& data) const;
    void SetVideoRenderVisible(const Render& data, bool isVisible);
    bool IsVideoRenderVisible(const Render& data) const { return Check(data) && IsVideoRenderVisible(data->tag); }
    void RemoveVideoRender(const Render& data);
    Render GetRenderTexture(const Render& data) const { return Check(data) ? GetRenderTexture(data->tag) : nullptr; }
    bool HasVideoRender(const Render& data) const { return Check(data); }

private:
    bool IsDontDestroy() const override { return false; }

    /// These two warn of a miss.
    Render Require(const std::string& tag) const;
    bool Check(const Render& data) const;

    std::map<int, Ref<SceneObject>> _groups;
    std::map<std::string, Render> _videoRenders;
    int _currentGroupId = -1;

    ORVALE_FIELDS(VideoQuadRenderManager, Component)
};

}  // namespace orvale
