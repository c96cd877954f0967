#include "tests/game/game_test.h"

#include "app/components.h"
#include "app/start_up.h"
#include "app/version.h"
#include "engine/scene/scene_loading.h"
#include "engine/system/application.h"

namespace orvale {

GameTest::GameTest() {
    RegisterComponents();
}

void GameTest::Boot(std::string_view firstScene) {
    Application::Instance().version = Version();
    Await(StartGame(*runtime, firstScene));
}

void GameTest::Boot() {
    WriteContent(SceneAddress("EmptyScene"), R"({"objects": []})");
    Boot("EmptyScene");
}

}  // namespace orvale
