#include "engine/render/renderer.h"

#include <algorithm>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/private/overlay_cache.h"
#include "engine/render/private/post_chain.h"
#include "engine/scene/world.h"
#include "engine/system/screen.h"

namespace orvale {
namespace {

/// The cameras that start a picture. Those with a texture come first, so that the screen shows this frame's.
std::vector<Ref<Camera>> BaseCameras() {
    std::vector<Ref<Camera>> cameras = FindComponents<Camera>();
    std::erase_if(cameras,
                  [](const Ref<Camera>& camera) { return !camera->IsActiveAndEnabled() || camera->isOverlay; });
    std::ranges::sort(cameras, {}, [](const Ref<Camera>& camera) {
        return std::tuple(!camera->targetTexture, camera->depth, camera->InstanceId());
    });
    return cameras;
}

std::vector<const Camera*> WithStack(const Camera& base) {
    std::vector<const Camera*> cameras{&base};
    for (const Ref<Camera>& overlay : base.stack) {
        if (overlay && overlay->IsActiveAndEnabled()) cameras.push_back(overlay.Get());
    }
    return cameras;
}

}  // namespace

class Renderer::Pipeline {
public:
    void DrawFrame(const DrawTarget& window) {
        stats = {};
        const DrawTarget screen{window.texture, Screen::Letterbox(window.area.Size())};
        const std::vector<Ref<Camera>> cameras = BaseCameras();
        const bool hasScreenCamera = !cameras.empty() && !cameras.back()->targetTexture;
        if (!hasScreenCamera || screen.area != window.area) device.Clear(window, Color::Black);

        for (const Ref<Camera>& camera : cameras) {
            if (camera->targetTexture) DrawStack(*camera, DrawTarget::Whole(camera->targetTexture));
        }
        // The software renderer's threads draw only what has been handed over. Unless the overlay hid the screen in
        // the last frame that had one, the camera's picture is drawn and handed over first, to be drawn while the
        // overlay is listed and its draws are given; an overlay that hides it after all is drawn over it.
        const bool drawsScreenFirst = hasScreenCamera && !_overlayHid;
        if (drawsScreenFirst) {
            DrawStack(*cameras.back(), screen);
            glFlush();
        }
        // While the overlay is listed, the renderer's threads draw what only the time changed on a kept screen.
        if (_overlayHid) _overlayCache.DrawAhead(screen);
        _overlay.targetSize = screen.area.Size();
        DrawOverlay(_overlay);
        // Each camera clears the screen, so only the last can be seen, and not even that under an opaque overlay.
        const bool overlayHides = device.Hides(_overlay, screen);
        if (!_overlay.Batches().empty()) _overlayHid = overlayHides;
        if (hasScreenCamera && !drawsScreenFirst) {
            if (overlayHides) {
                ListUnseen(*cameras.back(), screen);
                NoteHiddenEffects(*cameras.back(), screen);
            } else {
                DrawStack(*cameras.back(), screen);
            }
        }
        if (overlayHides) {
            _overlayCache.Draw(_overlay, screen);
        } else {
            _overlayCache.Idle();
            device.Draw(_overlay, screen);
        }
        _overlay.Clear();

        _post.EndFrame();
        device.EndFrame();
        World::Instance().NotifyRendered();
    }

    DrawTarget DrawOffscreen(Vector2Int windowSize) {
        const DrawTarget window = DrawTarget::Whole(_post.Borrow(windowSize));
        DrawFrame(window);
        return window;
    }

    bool PrepareOneAhead(std::chrono::steady_clock::time_point until, bool isFirst) {
        return _post.ReadyOneAhead() || device.PrepareOneAhead(until, isFirst);
    }

    RenderStats stats;
    GraphicsDevice device{stats};

private:
    /// Post effects are applied once, after the last camera of the stack that asks for them.
    void DrawStack(const Camera& base, const DrawTarget& target) {
        const std::vector<const Camera*> cameras = WithStack(base);
        const std::vector<const PostEffect*> effects = PostProcessVolume::ActiveEffects();
        const Camera* lastProcessed = nullptr;
        for (const Camera* camera : cameras) {
            if (camera->postProcessing && !effects.empty()) lastProcessed = camera;
        }

        DrawTarget current = lastProcessed ? DrawTarget::Whole(_post.Borrow(target.area.Size())) : target;
        std::optional<Color> clear = base.targetTexture ? base.backgroundColor : base.backgroundColor.WithAlpha(1);
        _list.targetSize = target.area.Size();
        for (const Camera* camera : cameras) {
            camera->Draw(_list);
            Flush(current, std::exchange(clear, std::nullopt));
            if (camera == lastProcessed) {
                _post.Apply(effects, std::exchange(current, target).texture, target);
                lastProcessed = nullptr;
            }
        }
    }

    /// Lists what a stack would draw, as its drawables expect, and uses its textures, but draws none of it.
    void ListUnseen(const Camera& base, const DrawTarget& target) {
        _list.targetSize = target.area.Size();
        for (const Camera* camera : WithStack(base)) {
            camera->Draw(_list);
            GraphicsDevice::Use(_list);
            _list.Clear();
        }
    }

    /// What the stack's post effects would have drawn, made ahead, so that the frame that first shows them, as a cover
    /// lifts, does not make it.
    void NoteHiddenEffects(const Camera& base, const DrawTarget& target) {
        const std::vector<const Camera*> cameras = WithStack(base);
        if (std::ranges::none_of(cameras, [](const Camera* camera) { return camera->postProcessing; })) return;
        _post.NoteHidden(PostProcessVolume::ActiveEffects(), target.area.Size());
    }

    void Flush(const DrawTarget& target, std::optional<Color> clear = std::nullopt) {
        device.Draw(_list, target, clear);
        _list.Clear();
    }

    PostChain _post{device};
    OverlayCache _overlayCache{device};
    /// Whether the overlay hid the screen in the last frame that had one. At first, the screen is taken to be hidden.
    bool _overlayHid = true;
    DrawList _list;
    DrawList _overlay;
};

Renderer::Renderer() : _pipeline(std::make_unique<Pipeline>()) {}

Renderer::~Renderer() = default;

void Renderer::DrawFrame(Vector2Int windowSize) {
    _pipeline->DrawFrame({nullptr, Rect::Between({0, 0}, windowSize)});
}

Picture Renderer::Capture(Vector2Int windowSize) {
    return _pipeline->device.Read(_pipeline->DrawOffscreen(windowSize));
}

void Renderer::DrawUnseen(Vector2Int windowSize) {
    _pipeline->DrawOffscreen(windowSize);
    glFinish();
}

void Renderer::PrepareAhead(std::chrono::steady_clock::time_point until) {
    for (bool isFirst = true; std::chrono::steady_clock::now() < until && _pipeline->PrepareOneAhead(until, isFirst);
         isFirst = false) {
    }
}

const RenderStats& Renderer::Stats() const {
    return _pipeline->stats;
}

}  // namespace orvale
