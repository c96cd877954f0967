/*
 * Runs one frame a turn: window events, phases, drawing, then work ahead in the time left before
 * the pacer sleeps.
 */
#include "engine/runtime/main_loop.h"

#include "engine/render/renderer.h"
#include "engine/runtime/frame_pacer.h"
#include "engine/system/allocator.h"
#include "engine/system/application.h"
#include "engine/system/quit_signals.h"

namespace orvale {

void RunMainLoop(Runtime& runtime, Window& window, const Task<>& start) {
    Renderer renderer;
    FramePacer pacer;
    Allocator::FreePageReturner freePages;
    while (!Application::Instance().IsQuitRequested() && !QuitSignals::WereCaught()) {
        window.HandleEvents();
        runtime.Step();
        // Rethrows a failed start. Until the task is done the loop keeps stepping, since loading
        // needs frames to finish.
        if (start.IsDone()) start.Result();

        if (!window.IsMinimised()) {
            renderer.DrawFrame(window.PixelSize());
            window.Present();
        }
        renderer.PrepareAhead(pacer.NextFrame());
        pacer.SleepUntilNextFrame();
    }
    runtime.Quit();
}

}  // namespace orvale
