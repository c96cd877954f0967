/*
 * Covers the singletons, the logger, the game state with its pause tags and clocks, and the helper
 * that cancels waits. Most cases drive the shared instances directly and read the result back from
 * them or from the captured log. Restart ends one run and begins another, which shows what is
 * dropped between runs. The two component types stand at the top because a scene written as JSON
 * creates them by name.
 */
#include <thread>

#include "engine/scene/component_registry.h"
#include "engine/scene/scene_loading.h"
#include "engine/tasks/wait.h"
#include "engine/time/time.h"
#include "framework/core/log/custom_logger.h"
#include "framework/core/managers/singleton_component.h"
#include "framework/core/save/save_file.h"
#include "framework/core/state/cts_helper.h"
#include "framework/core/state/game_manager.h"
#include "tests/support/engine_test.h"

namespace orvale {

// Counts its initialisations, so that a second one, whether from an early lookup or a reloaded
// scene, would show.
struct Janitor : SingletonComponent<Janitor> {
    void Initialize() override { ++initializations; }
    int initializations = 0;

    ORVALE_FIELDS(Janitor, SingletonComponent)
};

// Asks for the Janitor in its own OnCreate. The scene lists it before the Janitor, so the lookup
// must find a component whose turn has not come yet.
struct EarlyCaller : Component {
    void OnCreate() override { EXPECT_TRUE(Janitor::Instance()); }

    ORVALE_FIELDS(EarlyCaller, Component)
};

namespace {

using testing::ElementsAre;
using Managers = EngineTest;

TEST_F(Managers, APlainOneInitialisesOnceAndEndsWithItsRun) {
    struct Counter : Singleton<Counter> {
        // Instance() must already return this object while Initialize runs, or the call would
        // recurse.
        void Initialize() override { ++Instance().count; }
        int count = 0;
    };
    // Initialize leaves 1, which the comparison sees before the increment makes it 2. After
    // Restart a new object starts again at 1.
    EXPECT_EQ(Counter::Instance().count++, 1);
    EXPECT_EQ(Counter::Instance().count, 2);
    Restart();
    EXPECT_EQ(Counter::Instance().count, 1);
}

TEST_F(Managers, AComponentFoundEarlyIsStillInitialisedAndKeptAndItsDoubleGoes) {
    ComponentRegistry::Add<Janitor, EarlyCaller>();
    // Looking up a component singleton that is in no scene gives an empty reference and creates
    // nothing.
    EXPECT_FALSE(Janitor::Instance());
    WriteContent(SceneAddress("Hall"), R"({"objects": [
        {"name": "Caller", "components": {"EarlyCaller": {}}}, {"name": "Janitor", "components": {"Janitor": {}}}]})");
    Await(LoadScene(SceneAddress("Hall")));
    const auto first = Janitor::Instance();

    // The scene brings a second Janitor. The first outlives the change of scene and stays the only
    // one, without being initialised again.
    Await(LoadScene(SceneAddress("Hall")));
    EXPECT_THAT(FindComponents<Janitor>(), ElementsAre(first));
    EXPECT_EQ(first->initializations, 1);

    first->Owner()->Destroy();
    Step();
    EXPECT_FALSE(Janitor::Instance());
}

using Logger = EngineTest;

TEST_F(Logger, ColoursAndPrefixesItsLines) {
    // Logged before InitializeLogger, this line still comes out, but in white.
    CustomLogger::Info("UI", "A", "early");
    CustomLogger::InitializeLogger();
    CustomLogger::AddCategory("UI");
    CustomLogger::Info("UI", "A", "late");
    CustomLogger::Info("Input", "A", "tie");
    // Both names containing Framework are printed as plain Framework, though their colours differ.
    CustomLogger::Error("FrameworkError", "B", "x");
    CustomLogger::Warning("CadwenFrameworkInfo", "C", "y");
    // Empty names are replaced by UnknownCategory and UnknownHeader, and the empty message is
    // still logged.
    CustomLogger::Info("", "", "");
    Restart();
    // UI is white again, because the colours set up before Restart do not carry over.
    CustomLogger::Info("UI", "A", "next run");
    EXPECT_THAT(log.Lines(),
                ElementsAre("<color=#FFFFFFFF>[UI | A]</color> early", "<color=#FFA600FF>[UI | A]</color> late",
                            "<color=#ADD9E6FF>[Input | A]</color> tie", "<color=#DB143DFF>[Framework | B]</color> x",
                            "<color=#FFFFFFFF>[Framework | C]</color> y",
                            "<color=#FFFFFFFF>[UnknownCategory | UnknownHeader]</color> ",
                            "<color=#FFFFFFFF>[UI | A]</color> next run"));
}

TEST_F(Logger, DropsDisabledLevelsAndCategories) {
    CustomLogger::RemoveLogLevel(CustomLogger::LogLevel::Warning);
    CustomLogger::AddDisabledCategory("Debug");
    CustomLogger::Warning("Game", "A", "dropped");
    // DebugError belongs to the Debug category, so it is dropped only as long as that one is
    // disabled.
    CustomLogger::DebugError("A", "dropped");
    CustomLogger::RemoveDisabledCategory("Debug");
    CustomLogger::DebugError("A", "kept");
    EXPECT_THAT(log.Lines(), ElementsAre(testing::EndsWith("kept")));
}

TEST_F(Logger, TakesLinesFromAnotherThreadWhileItsSettingsChange) {
    std::thread other([] {
        for (int line = 0; line < 500; ++line) CustomLogger::Info("Worker", "A", "whole");
    });
    for (int line = 0; line < 500; ++line) {
        // The disabled names are numbers and never Worker, so all 500 lines must arrive, each in
        // one piece, while the set changes under them.
        CustomLogger::AddDisabledCategory(std::to_string(line));
        CustomLogger::ClearDisabledCategories();
    }
    // Joining first makes sure that the other thread has written its last line before the count.
    other.join();
    EXPECT_EQ(log.Count("<color=#FFFFFFFF>[Worker | A]</color> whole"), 500);
}

using GameState = EngineTest;

TEST_F(GameState, IsPausedWhileAnyTagIsSet) {
    GameManager& game = GameManager::Instance();
    game.Pause("Popup", true);
    game.Pause("Popup", true);
    // Tags are not counted: one release undoes two equal pauses, although both of them were
    // logged.
    game.Pause("Popup", false);
    EXPECT_FALSE(game.IsPause());
    EXPECT_EQ(log.Count("[Framework | GameManager]</color> isPause: Popup -> True"), 2);

    game.Pause("AppPaused", true);
    game.Pause("Preparation", true);
    game.ResetAllPauseTags();
    EXPECT_EQ(log.Count("Reset Pause Tag: AppPaused, Preparation"), 1);
    EXPECT_FALSE(game.IsPause());
}

TEST_F(GameState, CountsTimeAtTheSquareOfItsSpeed) {
    // Must be saved before the manager is fetched, as its total time goes on from this value.
    SaveFile::Instance().SetDouble("TotalTime", 100);
    GameManager& game = GameManager::Instance();
    game.SetGameSpeed(0);
    // A speed of 0 is raised to 0.1, so time never stands still through the speed alone.
    EXPECT_EQ(Time::Scale(), 0.1f);
    game.SetGameSpeed(2);
    game.IsPlay = true;
    RunFor(1);
    game.Pause("Popup", true);
    RunFor(1);
    // Each run of one second counts 2 x 2 = 4. The paused one is missing from PlayTime (4) but is
    // part of TotalPlayTime (8) and TotalTime (100 + 8).
    EXPECT_NEAR(game.PlayTime(), 4, 0.01);
    EXPECT_NEAR(game.TotalPlayTime(), 8, 0.01);
    EXPECT_NEAR(game.TotalTime(), 108, 0.01);
}

TEST_F(GameState, KeepsAValidUserIdAndReplacesAnyOther) {
    GameManager& game = GameManager::Instance();
    // 32 hexadecimal digits are valid. The text keeps its capitals, while the Guid prints in lower
    // case with hyphens.
    SaveFile::Instance().SetString("UserID", "0123456789ABCDEF0123456789ABCDEF");
    game.LoadUserID();
    EXPECT_EQ(game.UserID, "0123456789ABCDEF0123456789ABCDEF");
    EXPECT_EQ(game.UserGuid.ToString(), "01234567-89ab-cdef-0123-456789abcdef");

    // The final X is no hexadecimal digit, so a new id is made and saved in place of this one.
    SaveFile::Instance().SetString("UserID", "0123456789ABCDEF0123456789ABCDEX");
    game.LoadUserID();
    EXPECT_THAT(game.UserID, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(SaveFile::Instance().GetString("UserID"), game.UserID);
}

TEST_F(GameState, RenewingOrDroppingAHelperCancelsItsWaits) {
    std::optional<CtsHelper> helper;
    CtsHelperEx::Setup(helper);
    const auto first = WasCancelled(Delay(9, CtsHelperEx::TryGetToken(helper)));
    // Setting up a filled helper cancels the waits on its old token, while the new token lives
    // until TryDispose.
    CtsHelperEx::Setup(helper);
    const auto second = WasCancelled(Delay(9, CtsHelperEx::TryGetToken(helper)));
    EXPECT_TRUE(Await(first));
    EXPECT_FALSE(second.IsDone());
    CtsHelperEx::TryDispose(helper);
    EXPECT_TRUE(Await(second));
}

TEST(TaggedFlags, AnswerForListsOfTags) {
    TaggedFlag flag;
    flag.Set("a", true);
    EXPECT_FALSE(flag.IsActiveExcept("a"));
    flag.Set("b", true);
    // An empty list is contained by any flag as a whole, but offers no tag for ContainsAny to
    // find.
    EXPECT_TRUE(flag.ContainsAll({}));
    EXPECT_FALSE(flag.ContainsAny({}));
    EXPECT_FALSE(flag.ContainsAll({"a", "b", "c"}));
    // Of the active a and b only b counts. Naming a twice takes it off once, and the inactive c
    // changes nothing.
    EXPECT_EQ(flag.GetActiveCountExcept(TaggedFlag::Tags{"a", "a", "c"}), 1);
}

}  // namespace
}  // namespace orvale
