/*
 * Takes objects through creation, stepping, cloning and scene loads, and compares the hooks that
 * ran and the state left behind. Probe appends its hooks to a Journal shared through Service;
 * TakeJournal hands over that text and empties it, so a check sees only what came after the last
 * one. Start and destruction wait for a frame, so a test must call Step or Await before it looks
 * for them.
 */
#include "engine/assets/catalogue.h"
#include "engine/scene/mould.h"
#include "engine/scene/scene_loading.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

using testing::AllOf;
using testing::HasSubstr;

struct Journal {
    std::string text;
};

std::string TakeJournal() {
    return std::exchange(Service<Journal>().text, "");
}

enum class Mood { Calm, Uneasy };
BOOST_DESCRIBE_ENUM(Mood, Calm, Uneasy)

/// Writes down each of its hooks.
class Probe : public Component {
public:
    // Holds a reference one level down, inside a vector, so loading and cloning must look into
    // nested fields to resolve it.
    struct Link {
        Ref<Probe> target;
        ORVALE_RECORD(Link, target)
    };

    int count = 7;
    Mood mood = Mood::Calm;
    Ref<SceneObject> object;
    std::vector<Link> links;
    Asset<TextAsset> text;
    Event<> onPoked;

    // The address is taken by value so that the coroutine frame owns it across the await. By the
    // return line this probe has been destroyed, yet its members are still read, so its memory
    // must last until the task ends.
    Task<bool> LeaveFor(std::string address) {
        co_await LoadScene(address);
        co_return IsDestroyed() && !Owner() && count == 7;
    }

    Routine Blink() {
        for (;;) {
            Note("blink");
            co_yield Routine::NextFrame;
        }
    }

private:
    void Note(std::string_view hook) { Service<Journal>().text += fmt::format("{}.{} ", Owner()->name, hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    ORVALE_FIELDS(Probe, Component, count, mood, object, links, text)
};

class Scenes : public EngineTest {
protected:
    // Registration has to come before a Spawn or load whose JSON names Probe.
    Scenes() { ComponentRegistry::Add<Probe>(); }

    Ref<Probe> SpawnProbe(std::string name) { return SceneObject::Create(std::move(name))->AddComponent<Probe>(); }
};

TEST_F(Scenes, HooksFollowTheLifeOfAnObject) {
    const auto root = Spawn(R"({"name": "a", "components": {"Probe": {}},
                                "children": [{"name": "b", "active": false, "components": {"Probe": {}}}]})");
    // Both are created before a is enabled. Since b is inactive it gets no enable, and start waits
    // for the next Step.
    EXPECT_EQ(TakeJournal(), "a.create b.create a.enable ");
    Step();
    EXPECT_EQ(TakeJournal(), "a.start ");
    EXPECT_EQ(FindComponents<Probe>().size(), 1u);

    root->Find("b")->SetActive(true);
    Step();
    EXPECT_EQ(TakeJournal(), "b.enable b.start ");

    root->Destroy();
    // Destroy takes effect at the next Step, so the reference still holds here. Afterwards it
    // tests false while IsSet stays true, which tells a lost object from a reference that was
    // never set.
    EXPECT_TRUE(root);
    Step();
    EXPECT_EQ(TakeJournal(), "a.disable a.destroy b.disable b.destroy ");
    EXPECT_FALSE(root);
    EXPECT_TRUE(root.IsSet());
    EXPECT_THROW(root->Destroy(), MissingObject);
    EXPECT_FALSE(FindComponent<Probe>(Inactive::Include));
}

TEST_F(Scenes, AnObjectMayBeDestroyedInsideItsOwnEvent) {
    const auto probe = SpawnProbe("a");
    int later = 0;
    // The handler steps as well, so the probe and the event it owns are destroyed while Raise is
    // still running. The second subscriber must then be skipped.
    probe->onPoked.Subscribe(probe, [&] {
        probe->Owner()->Destroy();
        Step();
    });
    probe->onPoked.Subscribe(probe, [&] { ++later; });
    probe->onPoked.Raise();
    EXPECT_FALSE(probe);
    EXPECT_EQ(later, 0);
}

TEST_F(Scenes, RoutinesStopForGoodWithTheirObject) {
    const auto probe = SpawnProbe("a");
    Step();
    TakeJournal();
    probe->StartRoutine(probe->Blink());
    Step();
    probe->Owner()->SetActive(false);
    probe->Owner()->SetActive(true);
    Step();
    // One blink comes from StartRoutine and one from the Step after it. Disabling ends the routine
    // and enabling doesn't resume it, so the last Step adds nothing.
    EXPECT_EQ(TakeJournal(), "a.blink a.blink a.disable a.enable ");
}

TEST_F(Scenes, TemplatesNestWithOverridesAndKeepTheirOwnReferences) {
    // "Label" and "/" are looked up from the root of the template instance, so each copy refers to
    // its own parts and not to the scene's root.
    WriteContent("button.mould", R"({"name": "Button", "components": {"Probe": {"object": "Label", "count": 1}},
        "children": [{"name": "Label", "components": {"Probe": {"object": "/"}, "Probe#extra": {}}}]})");
    const auto root = Spawn(R"({"components": {"Probe": {"object": "No/Label"}}, "children": [
        {"name": "Yes", "mould": "button.mould"},
        {"name": "No", "mould": "button.mould", "position": [2, 3], "components": {"Probe": {"mood": "Uneasy"}},
         "overrides": {"Label": {"components": {"Probe": {"count": 2}, "Probe#extra": null}}}}]})");

    const auto no = root->Find("No")->GetComponent<Probe>();
    const auto label = root->Find("No/Label");
    EXPECT_EQ(root->GetComponent<Probe>()->object, label);
    EXPECT_EQ(no->object, label);
    // Components merge field by field: giving No a mood keeps the template's count of 1.
    EXPECT_EQ(no->count, 1);
    EXPECT_EQ(no->mood, Mood::Uneasy);
    EXPECT_EQ(label->WorldPosition(), Vector3(2, 3, 0));
    EXPECT_EQ(label->Components().size(), 1u);
    EXPECT_EQ(label->GetComponent<Probe>()->count, 2);
    EXPECT_EQ(label->GetComponent<Probe>()->object, no->Owner());
    EXPECT_EQ(root->Find("Yes/Label")->GetComponent<Probe>()->count, 7);
}

TEST_F(Scenes, ACloneRemapsOnlyItsInnerReferences) {
    const auto root = Spawn(R"({"name": "outside", "children": [{"name": "a",
        "components": {"Probe": {"object": "outside", "links": [{"target": "b"}]}},
        "children": [{"name": "b", "components": {"Probe": {}}}]}]})");
    // Set after the spawn, so a 9 in the clone shows that live values are copied, not the JSON.
    root->Find("b")->GetComponent<Probe>()->count = 9;

    const auto clone = root->Find("a")->Clone()->GetComponent<Probe>();
    // The object named outside lies above the cloned branch, so the clone still points at it,
    // while the link to b moves to the clone's own b.
    EXPECT_EQ(clone->object, root);
    EXPECT_EQ(clone->links.at(0).target->Owner(), clone->Owner()->Find("b"));
    EXPECT_EQ(clone->links.at(0).target->count, 9);
}

TEST_F(Scenes, ATaskOutlivesTheSceneThatItsLoadDestroys) {
    WriteContent("Next.tableau", R"({"objects": [{"name": "new", "components": {"Probe": {}}}]})");
    const auto leaving = SpawnProbe("old"), kept = SpawnProbe("kept");
    kept->Owner()->KeepAcrossScenes();
    Step();
    TakeJournal();

    EXPECT_TRUE(Await(leaving->LeaveFor("Next.tableau")));
    // The kept probe is absent because it is neither disabled nor destroyed, and old is gone
    // before new is created.
    EXPECT_EQ(TakeJournal(), "old.disable old.destroy new.create new.enable new.start ");
    EXPECT_TRUE(kept);
    EXPECT_EQ(World::Instance().MainScene()->name, "Next");
}

TEST_F(Scenes, AnAddedSceneCanBeHeldAndUnloaded) {
    WriteContent("Site.tableau", R"({"objects": [{"name": "room", "components": {"Probe": {}}}]})");
    const auto staying = SpawnProbe("staying");
    const auto load = SceneLoad::Start("Site.tableau", LoadSceneMode::Additive, false);
    Step(5);
    // The false passed to Start holds back activation, so progress waits at 0.9 and the room's
    // Probe can't be found yet.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_EQ(FindComponents<Probe>().size(), 1u);

    load->AllowActivation();
    const auto scene = Await(load->Finished());
    EXPECT_EQ(FindComponents<Probe>().size(), 2u);
    Await(UnloadScene(scene));
    EXPECT_FALSE(scene);
    EXPECT_THAT(FindComponents<Probe>(), testing::ElementsAre(staying));
}

TEST_F(Scenes, ABadSceneNamesTheFileAndThePlaceAndChangesNothing) {
    WriteContent("loop.mould", R"({"children": [{"mould": "loop.mould"}]})");
    // The first text is spliced in after the object's name. The opening case breaks off inside a
    // string, so the file can't be parsed; 4294967296 is 2 to the power of 32, one past the
    // largest 32-bit unsigned value.
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Pro)", "parse error"},
        {R"("colour": 1)", "/objects/a/colour"},
        {R"("components": {"Ghost": {}})", "/objects/a/components/Ghost: there is no such component"},
        {R"("components": {"Probe": {"size": 1}})", "Probe/size: there is no such field"},
        {R"("components": {"Probe": {"count": "many"}})", "Probe/count: expected a whole number"},
        {R"("components": {"Probe": {"count": 4294967296}})", "out of range"},
        {R"("components": {"Probe": {"mood": "Cross"}})", "Probe/mood"},
        {R"("components": {"Probe": {"text": "gone.txt"}})", "Probe/text: gone.txt"},
        {R"("components": {"Probe": {"object": "nobody"}})", "there is no object \"nobody\""},
        {R"("components": {"Probe": {"object": "b"}}, "children": [{"name": "b"}, {"name": "b"}])", "more than one"},
        {R"("components": {"Probe": {"links": [{"target": "b"}]}}, "children": [{"name": "b"}])", "has no Probe"},
        {R"("overrides": {"nobody": {}})", "no such object to override"},
        {R"("layer": "Attic")", "no such layer"},
        {R"("mould": "loop.mould")", "depends on itself"},
    };
    const auto staying = SpawnProbe("staying");
    for (const auto& [body, complaint] : cases) {
        WriteContent("Bad.tableau", R"({"objects": [{"name": "a", )" + body + "}]}");
        // The error comes out at Await, not at this call, and its message must hold both the file
        // name and the complaint.
        const auto load = LoadScene("Bad.tableau");
        EXPECT_THAT([&] { Await(load); },
                    testing::ThrowsMessage<DataError>(AllOf(HasSubstr("Bad.tableau"), HasSubstr(complaint))));
    }
    EXPECT_THAT(FindComponents<Probe>(), testing::ElementsAre(staying));
}

}  // namespace
}  // namespace orvale
