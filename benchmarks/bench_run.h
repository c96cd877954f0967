#pragma once

#include <memory>

#include "engine/assets/catalogue.h"
#include "engine/runtime/runtime.h"
#include "engine/system/application.h"
#include "engine/time/clock.h"

namespace orvale {

/// A run of the engine on the shipped content, whose frames a benchmark steps.
class BenchRun {
public:
    BenchRun() {
        Provide<Clock>(_clock);
        Catalogue::Instance().Mount(Application::ShareFolder() / "content");
    }

    void Step() {
        _clock->Advance(1.0 / 30);
        _runtime.Step();
    }

private:
    Runtime _runtime;
    std::shared_ptr<SteppedClock> _clock = std::make_shared<SteppedClock>();
};

}  // namespace orvale
