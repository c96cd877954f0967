#include "engine/system/device.h"
#include "engine/time/time.h"
#include "framework/core/diagnostics/view_fps.h"
#include "framework/core/tools/dynamic_namespace_loader.h"
#include "framework/core/tools/field_markers.h"
#include "framework/core/tools/state_machine.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

using ToolsTest = EngineTest;

template <char Name>
struct Noted : IState {
    explicit Noted(std::string& notes) : notes(notes) {}

    void EnterState() override { notes += {'+', Name}; }
    void UpdateState() override { notes += Name; }
    void ExitState() override { notes += {'-', Name}; }

    std::string& notes;
};

struct Lamp {
    enum class State { Off, Flickering };
    BOOST_DESCRIBE_NESTED_ENUM(State, Off, Flickering)

    void Dim(int percent) { brightness -= percent; }

    int brightness = 100;
    State currentState = State::Off;
};

TEST_F(ToolsTest, StateMachineKeepsTheFirstStateOfAClassAndRefusesUnknownOnes) {
    std::string notes, ignored;
    StateMachine<IState> machine;
    machine.AddState(std::make_shared<Noted<'a'>>(notes));
    machine.AddState(std::make_shared<Noted<'b'>>(notes));
    machine.AddState(std::make_shared<Noted<'b'>>(ignored));

    machine.Update();
    machine.ChangeState<Noted<'a'>>();
    machine.ChangeState<Noted<'b'>>();
    EXPECT_THROW(machine.ChangeState<Noted<'c'>>(), std::invalid_argument);
    machine.Update();
    EXPECT_EQ(notes, "+a-a+b-bb");
}

TEST_F(ToolsTest, ClassesAreReachedByName) {
    using namespace DynamicNamespaceLoader;
    Declare<Lamp>("Props", "Lamp").Method("Dim", &Lamp::Dim).Enum<Lamp::State>("State");

    EXPECT_EQ(std::any_cast<Lamp>(LoadAndInvokeMethod("Props", "Lamp", "Dim", {30})).brightness, 70);
    EXPECT_EQ(std::any_cast<Lamp>(LoadEnumAndCreateVariable("Props", "Lamp", "State", "Flickering")).currentState,
              Lamp::State::Flickering);
    EXPECT_THROW(LoadEnumAndCreateVariable("Props", "Lamp", "State", "Broken"), std::invalid_argument);

    LoadAndInvokeMethod("Props", "Chair", "Dim");
    LoadAndInvokeMethod("Props", "Lamp", "Swing");
    LoadEnumAndCreateVariable("Props", "Lamp", "Mood", "Off");
    EXPECT_EQ(log.Count("クラスが見つかりません: Props.Chair"), 1);
    EXPECT_EQ(log.Count("メソッドが見つかりません: Swing"), 1);
    EXPECT_EQ(log.Count("指定されたenumが見つかりません: Mood"), 1);
}

TEST_F(ToolsTest, OnlyTheCurrentFrameRateFollowsTheTimeScale) {
    const auto meter = SceneObject::Create("Meter")->AddComponent<ViewFps>();
    Step(20, 0.02f);
    EXPECT_EQ(meter->CurrentFps(), "50.00");

    Time::SetScale(0.5f);
    Step(20, 0.02f);
    EXPECT_EQ(meter->CurrentFps(), "25.00");
    EXPECT_EQ(meter->AverageFps(), "50.00");

    Device::Instance().language = "fr-FR";
    Step(10, 0.02f);
    EXPECT_EQ(meter->AverageFps(), "50,00");
}

}  // namespace
}  // namespace orvale
