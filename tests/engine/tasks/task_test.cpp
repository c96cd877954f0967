/*
 * Pins down when tasks run, resume, fail and get cleaned up, one frame at a time. Most tests start
 * a small coroutine on some wait, let Step pass frames, and read a shared string: the note appears
 * if the wait ended normally, the tilde once the coroutine's locals are destroyed. A task runs
 * from the call to its first unfinished wait, so effects can be checked before a frame has passed.
 */
#include "engine/base/finally.h"
#include "engine/tasks/background.h"
#include "engine/tasks/one_at_a_time.h"
#include "engine/tasks/wait.h"
#include "engine/time/time.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

using Tasks = EngineTest;

Task<int> Twice(int value) {
    co_return value * 2;
}

Task<> Note(Task<> wait, std::string* notes, std::string note) {
    // Runs when the coroutine's frame goes, whatever ended it: a finished wait leaves "a~", a
    // cancelled or abandoned one just "~".
    const Finally cleanUp([=] { *notes += "~"; });
    co_await wait;
    *notes += note;
}

Task<> FailNextFrame() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

TEST_F(Tasks, AwaitingSomethingFinishedCostsNoFrame) {
    // 2 + 4 = 6 is read without a Step, so this fails if awaiting a finished task gives up the
    // frame.
    const auto sum = []() -> Task<int> { co_return co_await Twice(1) + co_await Twice(2); }();
    EXPECT_EQ(sum.Result(), 6);
}

TEST_F(Tasks, WaitsAreFirstTestedNextFrameInTheOrderTheyBegan) {
    std::string notes;
    Note(WaitUntil([] { return true; }), &notes, "a").Forget();
    Note(Delay(0), &notes, "b").Forget();
    Note(DelayFrames(2), &notes, "c").Forget();
    Note(NextFrame(), &notes, "d").Forget();
    EXPECT_EQ(notes, "");
    Step();
    // A true condition and a zero delay still took one frame; "c" began before "d" but needs a
    // second one.
    EXPECT_EQ(notes, "a~b~d~");
    Step();
    EXPECT_EQ(notes, "a~b~d~c~");
}

TEST_F(Tasks, OnlyScaledTimeFollowsTheScaleAndIsCapped) {
    Time::SetScale(2);
    const auto scaled = Delay(1), unscaled = DelayUnscaled(1);
    Step(14);
    EXPECT_FALSE(scaled.IsDone());
    Step();
    EXPECT_TRUE(scaled.IsDone());
    EXPECT_FALSE(unscaled.IsDone());

    const auto acrossSuspension = Delay(1);
    // One frame of 60 seconds ends the unscaled wait, but the scaled step is capped below the
    // second that the new delay needs.
    Step(1, 60);
    EXPECT_TRUE(unscaled.IsDone());
    EXPECT_FALSE(acrossSuspension.IsDone());
}

TEST_F(Tasks, AConditionCanTimeOut) {
    EXPECT_FALSE(Await(WaitUntil([] { return false; }, 0.5f)));
    EXPECT_TRUE(Await(WaitUntil([] { return true; }, 0.5f)));
}

TEST_F(Tasks, CancellationIsNoticedAtTheNextTestCleansUpAndLogsNothing) {
    const CancellationSource source;
    const auto linked = CancellationSource::LinkedTo({source.Token()});
    std::string notes;
    const auto callback = linked.Token().OnCancel([&] { notes += "!"; });
    Note(Delay(5, linked.Token()), &notes, "finished").Forget();

    source.Cancel();
    // Cancel runs the callback before it returns, even through the linked source; the waiting
    // coroutine is unwound in the next frame.
    EXPECT_EQ(notes, "!");
    Step();
    EXPECT_EQ(notes, "!~");
    EXPECT_TRUE(Await(WasCancelled(NextFrame(source.Token()))));
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST_F(Tasks, AFailureReachesTheAwaiterOrElseTheLog) {
    const auto slow = DelayFrames(3);
    EXPECT_THROW(Await(WhenAll({FailNextFrame(), slow})), std::runtime_error);
    // WhenAll holds back the failure of frame one until the slower task has ended in frame three.
    EXPECT_TRUE(slow.IsDone());
    EXPECT_THROW(Await(RunInBackground([] { throw std::runtime_error("elsewhere"); })), std::runtime_error);
    EXPECT_THAT(log.Lines(), testing::IsEmpty());

    FailNextFrame().Forget();
    Step();
    EXPECT_EQ(log.Take("Unhandled: broken"), 1);
}

TEST_F(Tasks, ACompletionResumesAllAwaitersAtOnceAndCountsOnce) {
    const CompletionSource<int> source;
    std::string notes;
    Note(source.GetTask(), &notes, "a").Forget();
    Note(source.GetTask(), &notes, "b").Forget();
    EXPECT_TRUE(source.SetResult(1));
    EXPECT_FALSE(source.SetResult(2));
    EXPECT_EQ(notes, "a~b~");
    EXPECT_EQ(source.GetTask().Result(), 1);
}

/// Loads once, as the managers do: `attempts` counts who loaded, and a load fails while `broken` holds.
Task<> LoadOnce(OneAtATime* gate, bool* loaded, int* attempts, const bool* broken) {
    const auto turn = co_await gate->Enter();
    // Looked at after the wait, since the turn before this one may have done the loading.
    if (*loaded) co_return;
    ++*attempts;
    co_await NextFrame();
    if (*broken) throw std::runtime_error("broken");
    *loaded = true;
}

TEST_F(Tasks, OneAtATimeLetsAWaiterLookAgainOnceTheRunningTurnEnds) {
    OneAtATime gate;
    bool loaded = false, broken = true;
    int attempts = 0;
    const Task<> first = LoadOnce(&gate, &loaded, &attempts, &broken);
    const Task<> second = LoadOnce(&gate, &loaded, &attempts, &broken);
    EXPECT_TRUE(gate.Running());
    EXPECT_EQ(attempts, 1);

    // One frame does two things: the first load throws and so frees the gate, then the second
    // enters, counts itself and starts its own wait.
    Step();
    EXPECT_THROW(first.Result(), std::runtime_error);
    EXPECT_EQ(attempts, 2) << "after a failed run, the waiter tries for itself";
    broken = false;
    const Task<> third = LoadOnce(&gate, &loaded, &attempts, &broken);
    Step();
    EXPECT_NO_THROW(second.Result());
    EXPECT_TRUE(third.IsDone()) << "its test in that frame came after the turn ended";
    EXPECT_EQ(attempts, 2) << "after a run that succeeded, the waiter returns at once";

    EXPECT_TRUE(LoadOnce(&gate, &loaded, &attempts, &broken).IsDone()) << "nobody running: no frame is waited";
    EXPECT_FALSE(gate.Running());
}

TEST_F(Tasks, QuittingCleansUpPendingTasksWithoutResumingThem) {
    std::string notes;
    const CompletionSource<> late;
    Note(Note(Delay(100), &notes, "inner"), &notes, "outer").Forget();
    Note(late.GetTask(), &notes, "late").Forget();
    RunInBackground([] {}).Forget();

    runtime.reset();
    // Completes a source whose waiter is already destroyed: nothing may resume, so the three
    // tildes are inner, outer and late.
    late.SetResult();
    EXPECT_EQ(notes, "~~~");
}

}  // namespace
}  // namespace orvale
