/*
 * Checks which key bindings run, and in what order, by letting their callbacks append marks to one
 * shared string.
 */
#include "framework/core/input/key_event_manager.h"

#include "tests/support/engine_test.h"

namespace orvale {
namespace {

struct KeyEventManagerTest : EngineTest {
    KeyEventManagerTest() { keys->Setup(); }

    KeyEventManager::Callback Note(std::string word) {
        return [this, word] { heard += word; };
    }

    Ref<KeyEventManager> keys = SceneObject::Create("Keys")->AddComponent<KeyEventManager>();
    std::string heard;
};

TEST_F(KeyEventManagerTest, BindingsRunInOrderUntilTheirNameIsUnregistered) {
    keys->Register("first", {Key::A, Key::Left}, Note("v"), Note("-"), Note("^"));
    keys->Register("second", Key::A, nullptr, nullptr, Note("2"));

    Send(KeyChanged{Key::A, true});
    Step();
    Send(KeyChanged{Key::A, false});
    // The first binding adds v, two held marks and ^, and the second adds its 2 only after the
    // first's release callback.
    EXPECT_EQ(std::exchange(heard, ""), "v--^2");

    keys->SetDebugInvalidKeyEvent(true);
    PressKey(Key::A);
    keys->SetDebugInvalidKeyEvent(false);
    keys->Unregister("first");
    PressKey(Key::Left);
    PressKey(Key::A);
    // Only the last press is heard: the one sent in debug mode and the removed binding's Key::Left
    // add nothing.
    EXPECT_EQ(heard, "2");
}

TEST_F(KeyEventManagerTest, ACallbackMayUnregisterItselfAndThoseAfterIt) {
    // Touches heard after dropping the bindings, so a running callback must outlive its own
    // removal.
    const auto leave = [this] {
        keys->UnregisterAll();
        heard += "left";
    };
    keys->Register("menu", Key::Escape, leave, Note(" still held"), nullptr);
    keys->Register("other", Key::Escape, Note(" other"), nullptr, nullptr);

    PressKey(Key::Escape);
    EXPECT_EQ(heard, "left");
}

}  // namespace
}  // namespace orvale
