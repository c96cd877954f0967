/*
 * Checks the life of a notice from ShowNotice to its removal, using a small notice that writes
 * each callback into a diary. The fixture writes the moulds, spawns a NoticeManager with a list of
 * good and broken entries, and keeps its view. Each test shows notices by key, lets time run, then
 * compares the diary, the view's children and whether the view is active.
 */
#include "game/effects/notice/notice_manager.h"

#include "engine/scene/component_registry.h"
#include "game/effects/notice/notice_controller_base.h"
#include "tests/game/game_test.h"

namespace orvale {

/// Closes itself after two seconds, and would close again after three.
class TimedNotice : public NoticeControllerBase {
public:
    // Travels to the notice as its reception data. The test holds it through a shared pointer as
    // well, so the entries can still be read once the notice is gone.
    struct Diary : NoticeReceptionDataBase {
        std::string entries;
    };

private:
    void Note(const std::string& entry) const { GetReceptionData<Diary>()->entries += entry + " "; }

    void Setup() override {
        SetDelayAction(2, [this] { CloseNotice(); });
        // Falls one second into the 1.5 second closing animation that the first action starts. No
        // test expects "late", so closing has to drop actions that are still waiting.
        SetDelayAction(3, [this] { Note("late"); });
    }
    void OnNoticeOpenAfter(const AnimationObjectPtr&, const AnimationObjectPtr&) override { Note("opened"); }
    void OnClose() override { Note("closing"); }
    void OnNoticeCloseAfter(const AnimationObjectPtr&, const AnimationObjectPtr&) override { Note("closed"); }

    ORVALE_FIELDS(TimedNotice, NoticeControllerBase)
};

namespace {

class NoticeManagerTest : public GameTest {
protected:
    NoticeManagerTest() {
        // The type has to be registered before a mould that names TimedNotice is spawned.
        ComponentRegistry::Add<TimedNotice>();
        WriteContent("Bare.mould", "{}");
        WriteContent("Timed.mould", R"({"components": {"TimedNotice": {}, "Animator": {"controller": {
            "states": {"NoticeOpen": {"length": 0.5}, "NoticeClose": {"length": 1.5}}}}}})");
        // Timed and Late use the same mould, one as a prefab and one by address. Null, Empty and
        // Lost each lack something needed for loading, and Bare loads but carries no notice
        // component.
        view =
            Spawn(R"({"components": {"NoticeManager": {"view": "View", "container": "View", "config": {"noticeList": [
            {"key": "Timed", "prefab": "Timed.mould"}, {"key": "Late", "loadType": "Address", "address": "Timed.mould"},
            {"key": "Bare", "prefab": "Bare.mould"}, {"key": "Null"}, {"key": "Empty", "loadType": "Address"},
            {"key": "Lost", "loadType": "Address", "address": "Lost.mould"}]}}
        }, "children": [{"name": "View", "active": false}]})")
                ->Find("View");
    }

    static std::shared_ptr<TimedNotice::Diary> Show(const std::string& key) {
        const auto diary = std::make_shared<TimedNotice::Diary>();
        NoticeManager::Instance()->ShowNotice(key, diary);
        return diary;
    }

    Ref<SceneObject> view;
};

TEST_F(NoticeManagerTest, EachNoticeClosesByItselfAndTheViewOutlastsTheLast) {
    const auto first = Show("Timed");
    RunFor(1);
    // Starts one second after the first, so the two overlap and the view has to stay active until
    // the later one has closed.
    const auto second = Show("Late");
    ASSERT_TRUE(RunUntil([&] { return view->Children().size() == 2; }));
    ASSERT_TRUE(RunUntil([&] { return !view->IsActiveSelf(); }));

    EXPECT_EQ(first->entries, "opened closing closed ");
    EXPECT_EQ(second->entries, first->entries);
    EXPECT_TRUE(view->Children().empty());
}

TEST_F(NoticeManagerTest, ClosedWhileOpeningItStillPlaysItsWholeClosingOnce) {
    const auto diary = Show("Timed");
    const auto notice = view->GetComponentInChildren<TimedNotice>();
    notice->CloseNotice();
    notice->CloseNotice();
    // The manager stops counting the notice as soon as closing begins, although its object lives
    // on until the animation ends.
    EXPECT_FALSE(NoticeManager::Instance()->IsAnyShowing());
    // One second is less than the 1.5 second closing animation, so the notice must still exist.
    // The opened callback still arrives, but after closing, and the second CloseNotice adds
    // nothing.
    RunFor(1);
    EXPECT_TRUE(notice);
    RunFor(3);
    EXPECT_FALSE(notice);
    EXPECT_EQ(diary->entries, "closing opened closed ");
}

TEST_F(NoticeManagerTest, WhatCannotBeShownIsAWarning) {
    const std::pair<std::string, std::string> cases[] = {
        {"Unknown", "NoticeEntry with key 'Unknown' not found."},
        {"Null", "Notice prefab for key 'Null' is null."},
        {"Empty", "Notice address for key 'Empty' is empty."},
        {"Lost", "Failed to load notice prefab from address 'Lost.mould'."},
        {"Bare", "Notice prefab 'Bare' does not have NoticeControllerBase."},
    };
    for (const auto& [key, warning] : cases) {
        Show(key);
        // Loading by address may take more than one frame, so the warning is waited for, and it
        // has to appear exactly once.
        EXPECT_TRUE(RunUntil([&] { return log.Count(warning) == 1; })) << key;
    }
    Step();
    EXPECT_FALSE(view->IsActiveSelf());
    EXPECT_TRUE(view->Children().empty());
}

}  // namespace
}  // namespace orvale
