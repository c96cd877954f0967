/*
 * Builds the canvas form of a film's screen, an image that shows the film's render texture. The
 * base class does the lookup, creation and storing, and calls back here to furnish a new surface.
 */
#include "game/effects/video/video_canvas_render_manager.h"

namespace orvale {

auto VideoCanvasRenderManager::GetOrCreateVideoRender(int groupId, const std::string& tag, bool isVisible, int width,
                                                      int height) -> Render {
    const auto furnish = [&](VideoCanvasRenderData& data, const Ref<SceneObject>& surface) {
        surface->AddComponent<RectTransform>()->SetSizeDelta(Vector2(width, height));
        data.rawImage = surface->AddComponent<Image>();
        // The base has made the render texture before it calls this.
        data.rawImage->texture = data.renderTexture;
        // Lets clicks pass through to whatever lies behind the film.
        data.rawImage->raycastTarget = false;
    };
    return GetOrCreate(groupId, tag, isVisible, {width, height}, furnish);
}

auto VideoCanvasRenderManager::GetOrCreateAndAdapt(const Ref<VideoPlayer>& player, int groupId, const std::string& tag,
                                                   bool isVisible, int width, int height) -> Render {
    return AdaptTo(player, tag, [&] { return GetOrCreateVideoRender(groupId, tag, isVisible, width, height); });
}

}  // namespace orvale
