/*
 * Runs the engine in small steps under a test's control, on a clock that moves when the test steps
 * it. Input is posted to the engine's own queue, and the helpers then step frames until that queue
 * is empty, so a test can check the outcome on its next line. Waiting is counted in game time, so
 * a minute of play costs no real minute.
 */
#include "tests/support/engine_test.h"

#include <fstream>

#include "engine/assets/catalogue.h"
#include "engine/maths/random.h"
#include "engine/maths/scalar.h"
#include "engine/scene/mould.h"
#include "engine/system/application.h"

namespace orvale {

EngineTest::EngineTest() {
    Restart();
}

void EngineTest::Restart() {
    // On a restart, `emplace` destroys the old runtime before it builds the next, so two never
    // overlap.
    runtime.emplace();
    clock = std::make_shared<SteppedClock>();
    Provide<Clock>(clock);
    Random::Seed(1);
    Application::Instance().dataFolder = dataFolder.Path();
    Catalogue::Instance().Mount(Application::ShareFolder() / "content");
    Catalogue::Instance().Mount(contentFolder.Path());
}

void EngineTest::Step(int frames, float secondsEach) {
    for (int frame = 0; frame < frames; ++frame) {
        clock->Advance(secondsEach);
        runtime->Step();
    }
}

void EngineTest::RunFor(float seconds) {
    // Rounds to whole frames: 0.5 seconds make 15, but 0.01 make 0.3 and so step none.
    Step(RoundToInt(seconds / FrameSeconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition) {
    // The condition is asked before the first step, so one that already holds costs no frame.
    for (const double limit = clock->Seconds() + 60; !condition(); Step()) {
        if (clock->Seconds() > limit) return false;
    }
    return true;
}

void EngineTest::Send(InputEvent event) {
    Input::Instance().Post(std::move(event));
    while (Input::Instance().HasPendingEvents()) Step();
}

void EngineTest::MoveTo(Vector2 point) {
    Send(PointerMoved{point});
}

void EngineTest::Press(Vector2 point) {
    // Queued without a step, ahead of the button, so that the press finds the pointer already
    // there.
    Input::Instance().Post(PointerMoved{point});
    Send(ButtonChanged{PointerButton::Left, true});
}

void EngineTest::Release() {
    Send(ButtonChanged{PointerButton::Left, false});
}

void EngineTest::Click(Vector2 point) {
    Press(point);
    Release();
}

void EngineTest::PressKey(Key key) {
    Send(KeyChanged{key, true});
    Send(KeyChanged{key, false});
}

void EngineTest::Type(std::string text) {
    Send(TextTyped{std::move(text)});
}

void EngineTest::WriteContent(const std::string& address, std::string_view bytes) {
    const auto file = contentFolder.Path() / address;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

void EngineTest::MountFixtures(const std::string& folder) {
    Catalogue::Instance().Mount(Application::ShareFolder() / "tests" / folder);
    // Mounted again to lie over the fixtures too.
    Catalogue::Instance().Mount(contentFolder.Path());
}

Ref<SceneObject> EngineTest::Spawn(std::string_view json, Ref<SceneObject> parent) {
    return Mould(DataNode::Parse(json, "spawned", Catalogue::Instance().Links())).Instantiate(parent);
}

}  // namespace orvale
