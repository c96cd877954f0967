/*
 * Describes a film's screen on a canvas and the manager for such screens. The shared base class
 * reaches the screen through the name, tag, group, texture, `Surface` and `IsWhole` of the data
 * type, so any other data type used with it must offer the same.
 */
#pragma once

#include "engine/ui/graphics/image.h"
#include "game/effects/video/video_render_manager.h"

namespace orvale {

/// One film's screen on a canvas.
struct VideoCanvasRenderData {
    static constexpr std::string_view Name = "VideoCanvasRenderData";

    std::string tag;
    int groupId = 0;
    Ref<Image> rawImage;
    Asset<RenderTexture> renderTexture;

    // Null once there is no image, which callers have to check.
    Ref<SceneObject> Surface() const { return rawImage ? rawImage->Owner() : nullptr; }
    bool IsWhole() const { return rawImage && renderTexture; }
};

/// Shows films in the middle of its own rectangle, which lies on a canvas.
class VideoCanvasRenderManager : public VideoRenderManager<VideoCanvasRenderManager, VideoCanvasRenderData> {
public:
    static constexpr std::string_view Name = "VideoCanvasRenderManager";

    Render GetOrCreateVideoRender(int groupId, const std::string& tag, bool isVisible = true, int width = 1920,
                                  int height = 1080);
    Render GetOrCreateAndAdapt(const Ref<VideoPlayer>& player, int groupId, const std::string& tag,
                               bool isVisible = true, int width = 1920, int height = 1080);

private:
    // Gives each group a rectangle, under which the films' own rectangles are laid out.
    void OnGroupCreated(const Ref<SceneObject>& group) override { RectTransform::Of(group); }

    ORVALE_FIELDS(VideoCanvasRenderManager, Component)
};

}  // namespace orvale
