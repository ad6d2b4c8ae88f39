// Timed sequences against the engine's frame loop on the headless virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// Coroutines started on a Recorder write to a log or note the time at which they resume, and the
// tests compare that with what the virtual clock should have produced. The fixture wires platform,
// engine and runner together and puts one Recorder in the scene as the usual owner. A test starts
// sequences, moves time with runner.Advance or runner.Frames, and then checks the order of
// entries, the resume time or the number of sequences still alive. Nothing sleeps, so an hour of
// waiting is simulated too.
class Recorder : public BehaviourOf<Recorder> {
 public:
  std::vector<std::string>* log = nullptr;
};

class SequenceTest : public ::testing::Test {
 protected:
  SequenceTest() : engine(platform), runner(engine, platform) {
    owner = &engine.SceneRoot().AddChild("owner").AddComponent<Recorder>();
    owner->log = &log;
  }
  double Now() { return engine.Clock().Time(); }

  // The log outlives the engine, whose teardown destroys sequences that still refer to it.
  std::vector<std::string> log;
  // Members are built in this order and destroyed in reverse: the engine takes the platform, and
  // the runner takes both, so neither may move above what it refers to.
  HeadlessPlatform platform;
  Engine engine;
  HeadlessRunner runner;
  // Points at a component living in the engine's scene; it must not be used once that node is
  // destroyed.
  Recorder* owner;
};

// The name is taken by value so that the coroutine frame keeps its own copy across waits, while
// the log is a reference and must outlive the sequence.
Sequence Steps(std::vector<std::string>& log, std::string name, float first, float second) {
  log.push_back(name + ":start");
  co_await Wait(first);
  log.push_back(name + ":a");
  co_await Wait(second);
  log.push_back(name + ":b");
}

TEST_F(SequenceTest, StartRunsSynchronouslyUpToTheFirstWait) {
  owner->StartSequence(Steps(log, "s", 1, 1));
  // No time has been advanced, so the entry can only have been written before StartSequence
  // returned.
  EXPECT_EQ(log, (std::vector<std::string>{"s:start"}));
}

TEST_F(SequenceTest, WaitsInterleaveByWakeTimeThenStartOrder) {
  owner->StartSequence(Steps(log, "x", 0.5f, 1.0f));  // wakes at 0.5 and 1.5
  owner->StartSequence(Steps(log, "y", 0.5f, 0.5f));  // wakes at 0.5 and 1.0
  runner.Advance(2);
  // At 0.5 both are due and x goes first because it started first; y:b then comes before x:b
  // because 1.0 is earlier than 1.5.
  EXPECT_EQ(log, (std::vector<std::string>{"x:start", "y:start", "x:a", "y:a", "y:b", "x:b"}));
}

// Records scaled game time. Callers start resumedAt at -1, so a negative value means the wait has
// not ended.
Sequence Timed(double& resumedAt, Engine& engine, float seconds) {
  co_await Wait(seconds);
  resumedAt = engine.Clock().Time();
}

TEST_F(SequenceTest, WaitsFollowTheTimeScale) {
  struct Row {
    float scale;
    float wait;
    double realSeconds;  // real time after which the wait must be over
  };
  for (Row row : {Row{1, 1, 1}, Row{2, 1, 0.5}, Row{0.5f, 1, 2}, Row{4, 3, 0.75}}) {
    // A new engine for each row starts the clock at zero, so resumedAt can be compared directly
    // with the wait.
    HeadlessPlatform p;
    Engine e(p);
    HeadlessRunner r(e, p);
    e.Clock().timeScale = row.scale;
    auto& rec = e.SceneRoot().AddChild("o").AddComponent<Recorder>();
    double resumedAt = -1;
    rec.StartSequence(Timed(resumedAt, e, row.wait));
    // Stops two frames short. At scale 2, 0.5 - 0.033 real seconds is about 0.933 game seconds,
    // still under the wait of 1.
    r.Advance(row.realSeconds - 2.0 / 60);
    EXPECT_LT(resumedAt, 0) << "scale " << row.scale << " resumed early";
    r.Advance(2.0 / 60);
    // A wait ends on a frame, and one frame spans scale / 60 game seconds, so the tolerance grows
    // with the scale.
    EXPECT_NEAR(resumedAt, row.wait, 1.0 / 60 * row.scale + 1e-9) << "scale " << row.scale;
  }
}

TEST_F(SequenceTest, ZeroTimeScaleFreezesWaitsButNotTheUnscaledClock) {
  double resumedAt = -1;
  engine.Clock().timeScale = 0;
  owner->StartSequence(Timed(resumedAt, engine, 0.1f));
  runner.Advance(5);
  EXPECT_LT(resumedAt, 0);
  EXPECT_NEAR(engine.Clock().UnscaledTime(), 5, 1e-6);
  // The frozen wait still has its 0.1 s to go, and 0.2 s at normal speed covers it.
  engine.Clock().timeScale = 1;
  runner.Advance(0.2);
  EXPECT_GE(resumedAt, 0);
}

Sequence StopsEverything(std::vector<std::string>& log, SequenceOwner& owner) {
  log.push_back("stopper:before");
  co_await Wait(1);
  // This stops the very sequence that is executing. Destroying a coroutine that is not suspended
  // is undefined behaviour, so its frame has to survive until the next wait.
  owner.StopAllSequences();
  // The synchronous rest of the caller still runs, but it never resumes after its next wait.
  log.push_back("stopper:after-stop");
  co_await Wait(0.1f);
  log.push_back("stopper:resumed");
}

TEST_F(SequenceTest, StopAllFromInsideFinishesTheCallerAndNothingResumes) {
  owner->StartSequence(Steps(log, "other", 0.5f, 1.0f));
  owner->StartSequence(StopsEverything(log, *owner));
  owner->StartSequence(Steps(log, "late", 1.0f, 0.1f));  // due in the same frame, after the stopper
  runner.Advance(3);
  // Missing here are late:a, due at 1.0 just after the stopper, stopper:resumed, due at 1.1, and
  // other:b, due at 1.5.
  EXPECT_EQ(log, (std::vector<std::string>{"other:start", "stopper:before", "late:start", "other:a",
                                           "stopper:after-stop"}));
  EXPECT_EQ(owner->RunningSequences(), 0u);
  EXPECT_EQ(engine.Scheduler().LiveCount(), 0u);
}

Sequence StartsAfterStopping(std::vector<std::string>& log, SequenceOwner& owner) {
  owner.StopAllSequences();
  owner.StartSequence(Steps(log, "fresh", 0.5f, 0.5f));
  // Without a co_await in the body, this co_return is what makes the function a coroutine.
  co_return;
}

TEST_F(SequenceTest, ASequenceStartedAfterAStopAllRuns) {
  owner->StartSequence(Steps(log, "old", 0.5f, 0.5f));
  owner->StartSequence(StartsAfterStopping(log, *owner));
  runner.Advance(2);
  // The stop must cover what was running when it was called, not what the same owner starts
  // afterwards, even from inside a stopped sequence.
  EXPECT_EQ(log, (std::vector<std::string>{"old:start", "fresh:start", "fresh:a", "fresh:b"}));
}

TEST_F(SequenceTest, DestroyingTheOwnerStopsItsSequences) {
  Node& node = engine.SceneRoot().AddChild("doomed");
  auto& rec = node.AddComponent<Recorder>();
  rec.StartSequence(Steps(log, "d", 0.5f, 0.5f));
  // Destroyed before any frame runs, so d:a, due at 0.5, must never appear.
  engine.Destroy(node);
  runner.Advance(2);
  EXPECT_EQ(log, (std::vector<std::string>{"d:start"}));
  EXPECT_EQ(engine.Scheduler().LiveCount(), 0u);
}

TEST_F(SequenceTest, DeactivatingTheNodeStopsAndRefusesSequences) {
  Node& node = engine.SceneRoot().AddChild("panel");
  auto& rec = node.AddComponent<Recorder>();
  rec.StartSequence(Steps(log, "p", 0.5f, 0.5f));
  node.SetActive(false);
  // Since q:start never reaches the log, a refused sequence does not run even its part before the
  // first wait.
  EXPECT_FALSE(rec.StartSequence(Steps(log, "q", 0.5f, 0.5f)).Running());
  // Reactivation must not revive the stopped sequence, though the two seconds that follow would be
  // enough for both its waits.
  node.SetActive(true);
  runner.Advance(2);
  EXPECT_EQ(log, (std::vector<std::string>{"p:start"}));
}

Sequence Parent(std::vector<std::string>& log, SequenceOwner& owner) {
  log.push_back("parent:start");
  // The child runs to its own first wait inside StartSequence, before the parent suspends, hence
  // child:start directly after parent:start.
  co_await owner.StartSequence(Steps(log, "child", 0.5f, 0.5f));
  log.push_back("parent:after-child");
}

TEST_F(SequenceTest, AwaitingAStartedSequenceResumesInTheFrameItEnds) {
  owner->StartSequence(Parent(log, *owner));
  runner.Advance(0.99);
  EXPECT_EQ(log.back(), "child:a");
  // The child ends at 0.5 + 0.5 = 1.0. This single frame must hold both its end and the parent's
  // resumption; a parent resuming one frame later would fail.
  runner.Advance(1.0 / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"parent:start", "child:start", "child:a", "child:b",
                                           "parent:after-child"}));
}

Sequence FrameSteps(std::vector<std::string>& log, Engine& engine) {
  log.push_back("f" + std::to_string(engine.Clock().FrameCount()));
  co_await NextFrame();
  log.push_back("f" + std::to_string(engine.Clock().FrameCount()));
  co_await YieldInstructionCache::WaitForEndOfFrame();
  log.push_back("eof" + std::to_string(engine.Clock().FrameCount()));
  co_await YieldInstructionCache::WaitForFixedUpdate();
  log.push_back("fixed" + std::to_string(engine.Clock().FixedStepCount()));
}

TEST_F(SequenceTest, FrameEndOfFrameAndFixedStepWaits) {
  runner.Frames(3);
  // Started between frames, so the first entry still reads frame 3. The end-of-frame wait begun in
  // frame 4 must finish in that same frame.
  owner->StartSequence(FrameSteps(log, engine));
  runner.Frames(3);
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], "f3");
  EXPECT_EQ(log[1], "f4");
  EXPECT_EQ(log[2], "eof4");
  // Four frames of 1/60 s hold 3 fixed steps of 0.02 s; the 4th (at 0.08 s) falls in frame 5.
  EXPECT_EQ(log[3], "fixed4");
}

TEST_F(SequenceTest, TheWaitCacheSharesOneObjectPerExactDuration) {
  EXPECT_EQ(&YieldInstructionCache::WaitForSeconds(0.5f), &YieldInstructionCache::WaitForSeconds(0.5f));
  // These are two distinct floats, so a cache that rounded its keys would wrongly merge them.
  EXPECT_NE(&YieldInstructionCache::WaitForSeconds(0.1f), &YieldInstructionCache::WaitForSeconds(0.1000001f));
  EXPECT_EQ(YieldInstructionCache::WaitForSeconds(0.25f).Seconds(), 0.25f);
}

TEST_F(SequenceTest, ALongWaitSkipsIdleFramesWithoutChangingTheResult) {
  double resumedAt = -1;
  owner->StartSequence(Timed(resumedAt, engine, 3599.5f));
  runner.Advance(3600);
  EXPECT_NEAR(resumedAt, 3599.5, 1.0 / 60 + 1e-6);
  EXPECT_GT(runner.FramesSkipped(), 200000);
  EXPECT_NEAR(engine.Clock().Time(), 3600, 1e-6);
  // 3600 s × 60 frames: skipped frames still count, so code reading FrameCount sees no difference.
  EXPECT_EQ(engine.Clock().FrameCount(), 216000);
}

}  // namespace
}  // namespace engine
