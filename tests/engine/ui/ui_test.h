#pragma once

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"

namespace orvale {

/// A canvas to put things on, and a pointer and keyboard to work them with.
class UiTest : public EngineTest {
protected:
    /// Builds an object on the canvas and runs a frame.
    Ref<SceneObject> Show(std::string_view json) {
        const Ref<SceneObject> object = Spawn(json, canvas);
        Step();
        return object;
    }

    Ref<RectTransform> AreaOf(std::string_view path) { return RectTransform::Of(canvas->Find(path)); }
    Rect RectOf(std::string_view path) { return AreaOf(path)->ScreenRect(); }

    void Send(InputEvent event) {
        Input::Instance().Post(std::move(event));
        Step();
    }

    void Press(Vector2 point) {
        Send(PointerMoved{point});
        Send(ButtonChanged{PointerButton::Left, true});
    }

    void Release() { Send(ButtonChanged{PointerButton::Left, false}); }

    void Click(std::string_view path) {
        Press(RectOf(path).Center());
        Release();
    }

    Ref<SceneObject> canvas = Spawn(R"({"components": {"Canvas": {}}})");
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << "[" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << "]";
}

}  // namespace orvale
