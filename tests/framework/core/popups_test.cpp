/*
 * Opens and closes popups through PopupManager and checks stacking, input, pausing, waiting and
 * recovery from errors. Popup moulds are written as JSON, and small controllers record their steps
 * or fail on purpose. The fixture spawns a canvas with the manager, the view it switches on and
 * off, and two containers. Open waits until a popup is shown, while tests about closing use the
 * task of ShowPopupAndWaitCloseAsync. Two tests start the whole framework or its version check for
 * popups that belong to other managers.
 */
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_loading.h"
#include "engine/system/url_opener.h"
#include "engine/tasks/wait.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/lifecycle/app_version_manager.h"
#include "framework/core/network/network_manager.h"
#include "framework/core/popups/base_popup_controller.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/state/game_manager.h"
#include "tests/support/framework_test.h"

namespace orvale {

// Handed to a popup as its reception data. The test keeps a share of it, so the entries can be
// read after the popup is gone.
struct Diary : PopupReceptionDataBase {
    std::vector<std::string> entries;
};

// Writes each stage of its life into the diary it was given, and pauses the game under its own
// tag.
class DiaryPopup : public BasePopupController {
    std::string PauseTag() const override { return "Diary"; }
    void Setup() override { Note("setup"); }
    void OnPopupOpenAfter(AnimationObjectPtr, AnimationObjectPtr) override { Note("opened"); }
    void OnPopupCloseBefore(AnimationObjectPtr, AnimationObjectPtr) override { Note("closing"); }
    void OnPopupCloseAfter(AnimationObjectPtr, AnimationObjectPtr) override { Note("closed"); }

    void Note(std::string entry) {
        // Opened without a Diary, as in the test of automatic closing, the popup simply notes
        // nothing.
        if (std::shared_ptr<Diary> diary; TryGetReceptionData(diary)) diary->entries.push_back(entry);
    }

    ORVALE_FIELDS(DiaryPopup, BasePopupController)
};

class BrokenPopup : public BasePopupController {
    std::string PauseTag() const override { return "Broken"; }
    // Fails during set-up, when the popup has been created but is not yet usable.
    void Setup() override { throw std::runtime_error("broken"); }

    ORVALE_FIELDS(BrokenPopup, BasePopupController)
};

class FailingClosePopup : public BasePopupController {
    std::string PauseTag() const override { return "FailingClose"; }
    void OnClose() override {
        // The base goes first, so the closing is already under way when the exception comes.
        BasePopupController::OnClose();
        throw std::runtime_error("close failed");
    }

    ORVALE_FIELDS(FailingClosePopup, BasePopupController)
};

namespace {

using testing::ElementsAre;

class Popups : public FrameworkTest {
protected:
    Popups() {
        ComponentRegistry::Add<DiaryPopup>();
        // Both animations last 0.2 seconds, which leaves time to act on a popup that is still
        // closing. Plain, in contrast, is gone a step after it is hidden.
        WritePopup("Diary", R"("DiaryPopup": {}, "Animator": {"controller": {"states": {
            "PopupOpenVertical": {"length": 0.2}, "PopupCloseVertical": {"length": 0.2}}}})");
        WritePopup("Plain", R"("BasePopupController": {"closeStateName": ""})");
        // View starts inactive, so a test can tell that the manager switched it on. The names in
        // the manager's fields refer to the children below.
        const auto root = Spawn(R"({"components": {"Canvas": {}, "PopupManager":
            {"view": "View", "container": "Safe", "containerStretch": "Full", "isAttachSafeAreaAdjuster": true}},
            "children": [{"name": "View", "active": false}, {"name": "Safe"}, {"name": "Full"}]})");
        view = root->Find("View");
        popups = PopupManager::Instance();
    }

    void WritePopup(const std::string& name, const std::string& components) {
        WriteContent("Assets/Mould/UI/Popup/" + name + ".mould", R"({"components": {)" + components + "}}");
    }

    PopupManager::Showing Open(PopupRequest request) {
        const CompletionSource<PopupManager::Showing> shown;
        // Replaces a completeAction set by the caller. The lambda's copy of the source completes
        // the same task that is awaited below.
        request.completeAction = [shown](auto showing) { shown.SetResult(showing); };
        popups->ShowPopup(request);
        return Await(shown.GetTask());
    }

    static bool TakesInput(const PopupManager::Showing& showing) {
        // Both flags are needed: one lets the controls react, the other lets the group catch
        // touches at all.
        const auto group = showing->popup->GetComponent<CanvasGroup>();
        return group->interactable && group->blocksRaycasts;
    }

    Ref<SceneObject> view;
    Ref<PopupManager> popups;
};

TEST_F(Popups, StackWithOnlyTheTopmostTakingInput) {
    // Without a key the name serves as one, which is why HidePopup("Plain") finds this popup
    // later.
    const auto lower = Open({.name = "Plain"});
    // A key of its own lets the same mould be open twice, and isStretch selects the Full container
    // over Safe.
    const auto upper = Open({.name = "Plain", .key = "Upper", .popupOption = {.isStretch = true}});
    EXPECT_EQ(lower->address, "Assets/Mould/UI/Popup/Plain.mould");
    EXPECT_EQ(lower->popup->Parent()->name, "Safe");
    EXPECT_EQ(upper->popup->Parent()->name, "Full");
    EXPECT_TRUE(popups->IsTopmostPopup("Upper"));
    EXPECT_FALSE(TakesInput(lower));

    popups->HidePopup(upper->popup);
    Step();
    EXPECT_FALSE(upper->popup);
    EXPECT_TRUE(TakesInput(lower));
    // The view goes only with the last popup, so it must still be active here.
    EXPECT_TRUE(view->IsActiveSelf());

    popups->HidePopup("Plain");
    Step();
    EXPECT_FALSE(view->IsActiveSelf());
}

TEST_F(Popups, PauseUntilTheirCloseBeginsAndCloseOnlyOnce) {
    const auto diary = std::make_shared<Diary>();
    const auto wait = popups->ShowPopupAndWaitCloseAsync(
        "Diary", "", {.closeAction = [&] { diary->entries.push_back("action"); }}, diary);
    RunFor(1);
    EXPECT_TRUE(GameManager::Instance().IsPause());

    popups->HidePopup("Diary");
    // The pause ends as soon as closing begins, not when the animation is over.
    EXPECT_FALSE(GameManager::Instance().IsPause());
    Step(2);
    // Two steps into the animation the popup still counts as showing. Hiding it again must not add
    // a second "closing" to the diary.
    popups->HidePopup("Diary");
    EXPECT_TRUE(popups->IsPopupShowing("Diary"));
    EXPECT_FALSE(wait.IsDone());
    RunFor(1);
    EXPECT_TRUE(wait.IsDone());
    // The close action comes last, after the controller's own hooks.
    EXPECT_THAT(diary->entries, ElementsAre("setup", "opened", "closing", "closed", "action"));
}

TEST_F(Popups, EndTheWaitForOneThatIsNeverShown) {
    // Not awaited: the key is taken from the moment of the request, so the next call is already
    // refused.
    popups->ShowPopup("Plain");
    Await(popups->ShowPopupAndWaitCloseAsync("Plain"));
    // A refused popup never closes, so its wait has to end at once, or the caller would hang.
    EXPECT_TRUE(popups->ShowPopupAndWaitCloseAsync("Plain").IsDone());
    EXPECT_EQ(log.Count("Popup key 'Plain' is already in use."), 2);
    EXPECT_EQ(popups->Stack().size(), 1);
}

TEST_F(Popups, LeaveTheScreenUsableWhenOneCannotBeLoadedOrSetUp) {
    ComponentRegistry::Add<BrokenPopup>();
    WritePopup("Broken", R"("BrokenPopup": {})");
    WritePopup("Uncontrolled", "");
    const auto lower = Open({.name = "Plain"});
    // Three ways to fail: no mould at all, a mould without a controller, and a controller that
    // throws in Setup. After each one the lower popup must be alone on the stack, with its input
    // back and no pause left over.
    for (const char* name : {"Missing", "Uncontrolled", "Broken"}) {
        SCOPED_TRACE(name);
        Await(popups->ShowPopupAndWaitCloseAsync(name));
        // Take removes what it counts, so each round expects a single new error.
        EXPECT_EQ(log.Take("Unhandled"), 1);
        EXPECT_THAT(popups->Stack(), ElementsAre(lower));
        EXPECT_TRUE(TakesInput(lower));
        EXPECT_FALSE(GameManager::Instance().IsPause());
    }
}

TEST_F(Popups, GoEvenWhenTheirOwnCloseOrCloseActionFails) {
    ComponentRegistry::Add<FailingClosePopup>();
    WritePopup("FailingClose", R"("FailingClosePopup": {"closeStateName": ""})");
    const auto lower = Open({.name = "Plain"});
    // Both the controller and the close action throw. Each error is reported by itself, and
    // neither may keep the popup on the stack, its pause set or the waiting caller stuck.
    const auto wait = popups->ShowPopupAndWaitCloseAsync(
        "FailingClose", "", {.closeAction = [] { throw std::runtime_error("action failed"); }});
    RunFor(0.5);
    ASSERT_TRUE(popups->IsPopupShowing("FailingClose"));

    popups->HidePopup("FailingClose");
    RunFor(0.5);
    EXPECT_TRUE(wait.IsDone());
    EXPECT_EQ(log.Take("Unhandled"), 2);
    EXPECT_THAT(popups->Stack(), ElementsAre(lower));
    EXPECT_TRUE(TakesInput(lower));
    EXPECT_FALSE(GameManager::Instance().IsPause());
}

TEST_F(Popups, CloseThemselvesForTheNextAndLayOutWhatIsBehind) {
    std::vector<int> frames;
    int frame = 0;
    Open(
        {.name = "Plain", .popupOption = {.isAutoClose = true, .isReconfiguration = true, .reconfigurationAction = [&] {
                                              frames.push_back(frame);
                                          }}});
    popups->ShowPopup("Diary");
    while (++frame < 10) Step();
    // The action runs in two successive frames once Diary is requested, and Plain then closes by
    // itself.
    EXPECT_THAT(frames, ElementsAre(2, 3));
    EXPECT_FALSE(popups->IsPopupShowing("Plain"));
    EXPECT_TRUE(TakesInput(popups->Stack().at(0)));
}

TEST_F(Popups, ReleaseTheirPauseWhenTheSceneGoesAndRunNoCloseAction) {
    // FAIL makes the test fail if the close action runs. A popup lost with its scene was not
    // closed, so its wait is cancelled instead of completed.
    const auto wait = WasCancelled(popups->ShowPopupAndWaitCloseAsync("Diary", "", {.closeAction = [] { FAIL(); }}));
    RunFor(1);
    ASSERT_TRUE(GameManager::Instance().IsPause());

    WriteContent(SceneAddress("Empty"), R"({"objects": []})");
    Await(LoadScene(SceneAddress("Empty")));
    // No HidePopup was called, so the popup has to give back its pause when it is destroyed.
    EXPECT_FALSE(GameManager::Instance().IsPause());
    EXPECT_TRUE(Await(wait));
}

TEST_F(Popups, TheDisconnectedOneClosesWhenTheConnectionReturns) {
    StartUp();
    WritePopup("DisconnectedPopup", R"("DisconnectedPopupController": {})");
    Open({.name = "DisconnectedPopup"});
    EXPECT_TRUE(GameManager::Instance().IsPause());

    // Calls a copy, because closing the popup empties OnConnection and would otherwise destroy the
    // function while it runs.
    const auto onConnection = NetworkManager::Instance()->OnConnection;
    onConnection();
    Step();
    EXPECT_FALSE(popups->IsAnyShowing());
    EXPECT_FALSE(NetworkManager::Instance()->OnConnection);
}

TEST_F(Popups, TheUpdateOneLeadsToTheStoreAndClosesOnceTheVersionIsCurrent) {
    WriteSettings(R"("applicationId": "a.debug.b.debug", "storeUrl": "https://store.example/?id=%_bundle_id_%")");
    WritePopup("AppVersionUpdatePopup", R"("BasePopupController": {})");
    AppVersionManager& versions = AppVersionManager::Instance();
    versions.OpenPopup();
    versions.OpenStorePage();
    // The id fills the placeholder without its .debug parts, wherever they stand: a.debug.b.debug
    // becomes a.b.
    EXPECT_THAT(UrlOpener::Instance().Opened(), ElementsAre("https://store.example/?id=a.b"));

    const auto check = versions.CheckAsync();
    // The popup opened above outlasts the first half second of the check and is closed within the
    // next second.
    RunFor(0.5f);
    EXPECT_TRUE(popups->IsPopupShowing("AppVersionUpdatePopup"));
    RunFor(1);
    EXPECT_FALSE(popups->IsAnyShowing());

    // Parts are compared as numbers, so 2 is older than 10, and a version lacking a part is older
    // than one that has it as 0.
    EXPECT_TRUE(versions.IsVersionOlder("1.2.0", "1.10.0"));
    EXPECT_TRUE(versions.IsVersionOlder("1.2", "1.2.0"));
    EXPECT_FALSE(versions.IsVersionOlder("1.2", "1.2"));
    // A lone "1" cannot be read as a version: the answer is false, with one line in the log,
    // although 1 is less than 2.
    EXPECT_FALSE(versions.IsVersionOlder("1", "2.0"));
    EXPECT_EQ(log.Count("バージョン解析に失敗しました。"), 1);
}

}  // namespace
}  // namespace orvale
