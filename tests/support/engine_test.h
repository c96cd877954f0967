#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/component.h"
#include "engine/time/clock.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace orvale {

/// A fresh run of the engine for each test: a stepped clock, a fixed seed, an empty data folder, and the shipped
/// content with a scratch folder laid over it. Nothing is drawn.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.f / 30;

    EngineTest();

    /// Ends the run and begins another on the same data folder, as quitting and starting again would.
    void Restart();

    void Step(int frames = 1, float secondsEach = FrameSeconds);
    void RunFor(float seconds);

    /// Steps until the condition holds; false if a minute of game time passes first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);

    /// Steps until the task ends, and gives its result.
    template <class T>
    T Await(Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    /// Gives the event to the engine, and steps until the frame that has seen it is over.
    void Send(InputEvent event);

    /// The pointer and its left button, in points of the logical screen from the bottom left.
    void MoveTo(Vector2 point);
    void Press(Vector2 point);
    void Release();
    void Click(Vector2 point);

    void PressKey(Key key);
    void Type(std::string text);

    /// Puts a file at an address, for this test alone.
    void WriteContent(const std::string& address, std::string_view bytes);

    /// Lays a folder below tests/ over the content.
    void MountFixtures(const std::string& folder);

    /// Builds an object from the text of a template.
    Ref<SceneObject> Spawn(std::string_view json, Ref<SceneObject> parent = {});

    LogCapture log;
    TempFolder dataFolder;
    TempFolder contentFolder;
    std::shared_ptr<SteppedClock> clock;
    std::optional<Runtime> runtime;
};

}  // namespace orvale
