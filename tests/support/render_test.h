#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "tests/support/engine_test.h"

namespace orvale {

/// Draws the running world with an offscreen context that the whole test program shares. Any fixture can hold one.
class TestScreen {
public:
    TestScreen();

    Picture Capture(Vector2Int size = {480, 270}) { return _renderer->Capture(size); }
    const RenderStats& Stats() const { return _renderer->Stats(); }
    void PrepareAhead(std::chrono::steady_clock::time_point until) { _renderer->PrepareAhead(until); }

private:
    std::optional<Renderer> _renderer;
};

/// An `EngineTest` that can draw.
class RenderTest : public EngineTest {
protected:
    TestScreen screen;
};

/// Whether the picture looks like tests/references/NAME.png, within what two graphics drivers may differ by.
/// One that does not is saved as NAME.png in the folder `mismatches` beside the test program: look at it, and if it is
/// right, make it the reference.
testing::AssertionResult LooksLike(const Picture& picture, const std::string& name);

/// Whether two colours are the same but for rounding.
testing::AssertionResult IsNear(Color actual, Color expected, float tolerance = 0.02f);

/// The mean difference of two pictures' colour channels, from 0 to 1.
float Difference(const Picture& first, const Picture& second);

}  // namespace orvale
