#pragma once

#include <string_view>

#include "tests/support/engine_test.h"

namespace orvale {

/// An `EngineTest` that knows every component of the game.
class GameTest : public EngineTest {
protected:
    GameTest();

    /// Runs the start-up hooks and loads a scene between them, as the program does.
    void Boot(std::string_view firstScene);

    /// The same with a scene that holds nothing: only the managers that start-up makes exist afterwards.
    void Boot();
};

}  // namespace orvale
