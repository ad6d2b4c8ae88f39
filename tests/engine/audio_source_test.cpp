// Audio sources, the clip library and the global pause, on the headless device's virtual clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// Passes everything to the headless device, which keeps the timing, and remembers what the sources asked
// of it: which voices were started and not stopped, the latest volume of each and the global pause.
class RecordingDevice : public IAudioDevice {
 public:
  // The inner device is held by reference, so it must outlive this object; the fixture declares
  // its platform before its device for that reason.
  explicit RecordingDevice(IAudioDevice& inner) : inner_(inner) {}

  // A voice of 0 means that nothing was started: it goes back to the caller but leaves no record,
  // so a refused clip does not show up in the lists.
  int Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override {
    int voice = inner_.Play(std::move(clip), volume, loop);
    if (voice) {
      started.push_back(voice);
      unstopped.insert(voice);
      volumes[voice] = volume;
    }
    return voice;
  }
  // The volume is noted whether or not the voice still sounds, so a test can read the last value
  // asked for.
  void SetVolume(int voice, float volume) override {
    inner_.SetVolume(voice, volume);
    volumes[voice] = volume;
  }
  // This is the one place where a voice leaves the unstopped set. A voice that plays out by itself
  // stays in it until its source stops it, so tests of a natural end ask IsPlaying instead.
  void Stop(int voice) override {
    inner_.Stop(voice);
    unstopped.erase(voice);
  }
  bool IsPlaying(int voice) const override { return inner_.IsPlaying(voice); }
  void SetPaused(bool isPaused) override {
    inner_.SetPaused(isPaused);
    paused = isPaused;
  }

  // Voices in the order they were started; none is ever removed, so an index matches the order of
  // the successful Play calls in a test.
  std::vector<int> started;
  std::set<int> unstopped;
  std::map<int, float> volumes;
  bool paused = false;

 private:
  IAudioDevice& inner_;
};

// A silent clip of the given length; a low sample rate keeps long clips small.
std::shared_ptr<const AudioClip> SilentClip(const std::string& name, double seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = 1000;
  // The length in frames is seconds times 1000, cut to a whole number: 0.5 s gives 500 zero
  // samples.
  clip->samples.assign(static_cast<size_t>(seconds * clip->sampleRate), 0);
  return clip;
}

// The temporary stream is closed at the end of the statement, so the text is in the file before
// the caller goes on to read it.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// At tempo 60 a beat lasts one second, so the single note of 0.25 beats makes a tune of 0.25 s.
constexpr const char* kChimeTune =
    R"({"name": "chime", "tempo": 60, "voices": [{"waveform": "sine", "notes": "C5:0.25"}]})";

// The order of the members matters: each is built from those declared above it and they are
// destroyed from the bottom up, so the device never refers to a platform that is gone.
class AudioTest : public ::testing::Test {
 protected:
  // The folder carries the running test's name, so tests run side by side do not share files. The
  // name of a parameterised test contains a slash, which makes a nested folder here.
  AudioTest()
      : root(std::filesystem::path(::testing::TempDir()) /
             ("audio_source_test_" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
        device(platform.Audio()),
        engine(platform),
        runner(engine, platform) {
    // A run that was cut short may have left its folder behind, and old files could change what a
    // test finds.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "audio");
    WriteFile(root / "audio" / "chime.json", kChimeTune);
    // A good tune just outside the audio folder, which no clip name may reach.
    WriteFile(root / "outside.json", kChimeTune);
    // The voice has no notes, so this is readable JSON but not a valid tune; the BrokenFile case
    // expects the log to name the missing part.
    WriteFile(root / "audio" / "cracked.json",
              R"({"name": "cracked", "tempo": 60, "voices": [{"waveform": "sine"}]})");
    // The system talks to the recorder, while the runner moves the clock of the platform behind
    // it; both end at the same headless device.
    audio = std::make_unique<AudioSystem>(device, root / "audio");
    engine.Provide<AudioSystem>(audio.get());
    // Many tests time themselves against these two lengths: half a second for blip and one second
    // for hum.
    audio->RegisterClip("blip", SilentClip("blip", 0.5));
    audio->RegisterClip("hum", SilentClip("hum", 1.0));
    // Error lines alone are kept. The sink captures this fixture, so the one it replaces is
    // remembered and put back in the destructor.
    previousSink = SetLogSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~AudioTest() override {
    // The sink goes back before the members are destroyed: errors dies before the engine and the
    // audio system do, and a line logged by either would otherwise land in a dead vector.
    SetLogSink(previousSink);
    std::filesystem::remove_all(root);
  }

  // A source on a new node under the screen's root, outside any screen build (so it is awake at once).
  AudioSource& SourceOn(const std::string& nodeName, const std::string& clip = "") {
    // The node owns the source, so the reference is good until the node is destroyed. An empty
    // clip name leaves the source without a clip of its own.
    return engine.SceneRoot().AddChild(nodeName).AddComponent<AudioSource>(clip);
  }

  std::filesystem::path root;
  HeadlessPlatform platform;
  RecordingDevice device;
  Engine engine;
  // Held by pointer so that a test can end the audio system while the engine and its sources live
  // on.
  std::unique_ptr<AudioSystem> audio;
  HeadlessRunner runner;
  std::vector<std::string> errors;
  LogSink previousSink;
};

TEST_F(AudioTest, SurvivorSourceKeepsPlayingAcrossAScreenLoadWhileTheScreensSourceStops) {
  // The builder runs again at each load of the screen, which is why it looks for the tagged node
  // before making one.
  engine.RegisterScene("Classroom", [this](Node& sceneRoot) {
    // The game-data store is made by the first screen that finds none, and survives from then on.
    if (!engine.FindWithTag("Data")) {
      Node& data = sceneRoot.AddChild("GameData");
      data.SetTag("Data");
      AudioSource& music = data.AddComponent<AudioSource>("blip");
      music.SetLoop(true);
      // The node is still being built here, so the loop and clip settings are in place by the time
      // it wakes and plays.
      music.SetPlayOnAwake(true);
      engine.DontDestroyOnLoad(data);
    }
    AudioSource& chalk = sceneRoot.AddChild("Chalk").AddComponent<AudioSource>("hum");
    chalk.SetLoop(true);
    chalk.SetPlayOnAwake(true);
  });
  engine.RegisterScene("Office", [](Node& sceneRoot) { sceneRoot.AddChild("Desk"); });

  engine.LoadScene("Classroom");
  runner.Frames(2);
  // DontDestroyOnLoad moved the node out of the screen, so it is looked up under the persistent
  // root and the chalk under the scene root.
  AudioSource* music = engine.PersistentRoot().Find("GameData")->GetComponent<AudioSource>();
  AudioSource* chalk = engine.SceneRoot().Find("Chalk")->GetComponent<AudioSource>();
  ASSERT_TRUE(music && chalk);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(chalk->IsPlaying());
  ASSERT_EQ(device.unstopped.size(), 2u);
  // GameData is added before Chalk, so its voice is the first one started.
  const int musicVoice = device.started.front();

  engine.LoadScene("Office");
  runner.Frames(2);
  EXPECT_TRUE(music->IsPlaying());
  // The voice number is unchanged, which shows that the music went on rather than being stopped
  // and started again.
  EXPECT_EQ(device.unstopped, std::set<int>{musicVoice});
  ASSERT_EQ(audio->Sources().size(), 1u);
  EXPECT_EQ(audio->Sources()[0].nodePath, "GameData");

  // Coming back to the screen starts its own source again but leaves the survivor's music alone.
  engine.LoadScene("Classroom");
  runner.Frames(2);
  // One voice is the old music and the other a new chalk; a second GameData would have made three.
  EXPECT_EQ(device.unstopped.size(), 2u);
  EXPECT_TRUE(device.unstopped.contains(musicVoice));
}

TEST_F(AudioTest, DeactivatingTheNodeStopsEveryVoiceAndReactivatingPlaysOnAwakeAgain) {
  AudioSource& source = SourceOn("Bell", "hum");
  source.SetLoop(true);
  source.SetPlayOnAwake(true);
  runner.Frame();
  source.PlayOneShot("blip");
  // The looping clip and the one-shot are separate voices of one source.
  EXPECT_EQ(device.unstopped.size(), 2u);

  source.GetNode().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(device.unstopped.empty());
  // An inactive source stays silent even when asked.
  source.Play();
  source.PlayOneShot("blip");
  EXPECT_TRUE(device.unstopped.empty());

  source.GetNode().SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
  // Waking again starts the source's own clip; the one-shot that was cut off does not come back.
  EXPECT_EQ(device.unstopped.size(), 1u);
}

// A voice's volume is the source's volume times the scale given to the one-shot: 0.5 × 0.5 = 0.25,
// then 0.8 × 0.5 = 0.4 once the source is turned up.
TEST_F(AudioTest, VolumeAndMuteReachEveryPlayingVoice) {
  AudioSource& source = SourceOn("Radio", "hum");
  source.SetLoop(true);
  source.SetVolume(0.5f);
  source.Play();
  source.PlayOneShot("blip", 0.5f);
  ASSERT_EQ(device.started.size(), 2u);
  const int loopVoice = device.started[0];
  const int shotVoice = device.started[1];
  EXPECT_FLOAT_EQ(device.volumes[loopVoice], 0.5f);
  EXPECT_FLOAT_EQ(device.volumes[shotVoice], 0.25f);

  source.SetVolume(0.8f);
  EXPECT_FLOAT_EQ(device.volumes[loopVoice], 0.8f);
  EXPECT_FLOAT_EQ(device.volumes[shotVoice], 0.4f);

  // Muting sends volume 0 to the voices but leaves them running, so unmuting picks up the stored
  // 0.8 without a restart.
  source.SetMute(true);
  EXPECT_FLOAT_EQ(device.volumes[loopVoice], 0.0f);
  EXPECT_FLOAT_EQ(device.volumes[shotVoice], 0.0f);
  EXPECT_TRUE(source.IsPlaying());
  source.SetMute(false);
  EXPECT_FLOAT_EQ(device.volumes[loopVoice], 0.8f);

  // The source's volume is clamped to 1 before the scale is applied, so the one-shot ends at 0.5
  // and not at 1.5.
  source.SetVolume(3.0f);
  EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
  EXPECT_FLOAT_EQ(device.volumes[loopVoice], 1.0f);
  EXPECT_FLOAT_EQ(device.volumes[shotVoice], 0.5f);
}

TEST_F(AudioTest, OneShotsOverlapAndEndAfterTheirClipWhileALoopGoesOn) {
  AudioSource& music = SourceOn("Music", "hum");
  music.SetLoop(true);
  music.Play();
  AudioSource& touch = SourceOn("Touch");
  AudioSource& once = SourceOn("Once", "hum");
  once.Play();

  touch.PlayOneShot("blip");  // ends at 0.5 s
  runner.Advance(0.25);
  touch.PlayOneShot("blip");  // ends at 0.75 s
  // The looping hum, the single hum and two blips. They were started in that order, so the blips
  // are at indices 2 and 3 below.
  EXPECT_EQ(device.unstopped.size(), 4u);

  runner.Advance(0.35);  // 0.6 s: the first one-shot is over, the second still sounds
  // The device itself is asked, because the source as a whole still counts as playing while its
  // second blip sounds.
  EXPECT_FALSE(platform.Audio().IsPlaying(device.started[2]));
  EXPECT_TRUE(platform.Audio().IsPlaying(device.started[3]));
  EXPECT_TRUE(touch.IsPlaying());

  runner.Advance(0.2);  // 0.8 s
  EXPECT_FALSE(touch.IsPlaying());
  EXPECT_TRUE(once.IsPlaying());

  runner.Advance(0.25);  // 1.05 s: the clip played once without looping is over too
  EXPECT_FALSE(once.IsPlaying());
  // Thirty seconds is many rounds of the one-second clip, so a loop that ended after some rounds
  // would show.
  runner.Advance(30);
  EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioTest, PlayRestartsTheClipAndStopEndsEveryVoice) {
  AudioSource& source = SourceOn("Speaker", "blip");
  source.Play();
  runner.Advance(0.4);
  source.Play();
  EXPECT_EQ(device.unstopped.size(), 1u) << "a restart replaces the voice instead of adding one";
  runner.Advance(0.4);  // 0.8 s after the first start, 0.4 s after the restart
  // The first start would have run out at 0.5 s, so sound at 0.8 s can come from the restart
  // alone.
  EXPECT_TRUE(source.IsPlaying());

  source.PlayOneShot("hum");
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(device.unstopped.empty());
}

TEST_F(AudioTest, GlobalPauseFreezesOneShotTime) {
  AudioSource& touch = SourceOn("Touch");
  touch.PlayOneShot("blip");  // 0.5 s long
  runner.Advance(0.3);

  audio->SetPaused(true);
  EXPECT_TRUE(audio->Paused());
  EXPECT_TRUE(device.paused) << "the pause reaches the device";
  // Far longer than the 0.2 s the blip has left, so a clock that ran on through the pause would
  // end it.
  runner.Advance(5);
  EXPECT_TRUE(touch.IsPlaying());
  EXPECT_TRUE(audio->Sources()[0].paused);

  audio->SetPaused(false);
  EXPECT_FALSE(device.paused);
  runner.Advance(0.15);  // 0.45 s played
  EXPECT_TRUE(touch.IsPlaying());
  EXPECT_FALSE(audio->Sources()[0].paused);
  runner.Advance(0.1);  // 0.55 s played
  EXPECT_FALSE(touch.IsPlaying());
}

TEST_F(AudioTest, ClipsAreLoadedFromTheAudioFolderOnFirstUseAndKept) {
  std::shared_ptr<const AudioClip> chime = audio->Clip("chime");
  ASSERT_TRUE(chime);
  // The tolerance of a millisecond leaves room for rounding the tune to whole frames.
  EXPECT_NEAR(chime->Length(), 0.25, 1e-3);
  // With the file gone, another read would fail; getting the same pointer back proves the clip was
  // kept.
  std::filesystem::remove(root / "audio" / "chime.json");
  EXPECT_EQ(audio->Clip("chime"), chime) << "the second use must not read the file again";

  // A registered clip takes the place of the one already loaded under that name.
  audio->RegisterClip("chime", SilentClip("chime", 2.0));
  EXPECT_NEAR(audio->Clip("chime")->Length(), 2.0, 1e-9);
  EXPECT_TRUE(errors.empty());
}

// A sound made on demand that fails the test if anyone asks it for samples.
class UntouchableSource final : public ISampleSource {
 public:
  explicit UntouchableSource(size_t frames) : frames_(frames) {}
  size_t FrameCount() const override { return frames_; }
  // ADD_FAILURE lets the test run on, so a reference to something must still be returned; the
  // empty vector serves for that.
  const std::vector<int16_t>& Samples() const override {
    ADD_FAILURE() << "the sound was made whole";
    return none_;
  }
  std::unique_ptr<ISampleStream> Open(int, bool) const override {
    ADD_FAILURE() << "the sound was streamed";
    return nullptr;
  }

 private:
  size_t frames_;
  std::vector<int16_t> none_;
};

// The headless device keeps the whole audio state of a tune made on demand (what plays, for how long,
// through the pause) from the tune's length alone, and a tune read from the folder holds no
// samples, so a headless run never synthesises a sound.
TEST_F(AudioTest, HeadlessTunesKeepTheirStateWithoutASampleMade) {
  auto tune = std::make_shared<AudioClip>();
  tune->name = "long_tune";
  // Three times the clip's own sample rate is three seconds, whatever that rate is. The samples
  // stay empty, so the length has to come from the source's frame count.
  tune->source = std::make_shared<UntouchableSource>(3 * tune->sampleRate);
  audio->RegisterClip("long_tune", tune);
  AudioSource& source = SourceOn("Speaker", "long_tune");
  source.Play();
  runner.Advance(1.0);
  audio->SetPaused(true);
  runner.Advance(10.0);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_TRUE(audio->Sources()[0].paused);
  audio->SetPaused(false);
  // 1.0 + 1.9 = 2.9 s played, just short of the end; the ten paused seconds do not count.
  runner.Advance(1.9);
  EXPECT_TRUE(source.IsPlaying());
  runner.Advance(0.2);  // 3.1 s played
  EXPECT_FALSE(source.IsPlaying());

  std::shared_ptr<const AudioClip> chime = audio->Clip("chime");
  ASSERT_TRUE(chime);
  SourceOn("Chime").PlayOneShot("chime");
  EXPECT_TRUE(chime->samples.empty()) << "reading a tune must not render it";
  EXPECT_TRUE(chime->source);
}

// One clip name that cannot be played and the reason the log must give for it.
struct BadClipCase {
  std::string label;
  std::string clipName;
  // A part of the logged line that shows the reason was understood.
  std::string reason;
};

// GoogleTest finds this by argument lookup and prints the label in place of the raw bytes of the
// struct.
void PrintTo(const BadClipCase& row, std::ostream* out) { *out << row.label; }

class BadClipTest : public AudioTest, public ::testing::WithParamInterface<BadClipCase> {};

// Four lookups of the same bad name, two by Play, one by PlayOneShot and one by Clip, must leave a
// single error line, so a failed load is remembered.
TEST_P(BadClipTest, PlayingItDoesNothingAndItIsLoggedOnce) {
  const BadClipCase& row = GetParam();
  AudioSource& source = SourceOn("Speaker", row.clipName);
  source.Play();
  source.Play();
  source.PlayOneShot(row.clipName);
  EXPECT_EQ(audio->Clip(row.clipName), nullptr);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(device.started.empty());
  // This has to be an ASSERT, since the next lines read errors[0].
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(row.clipName), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(row.reason), std::string::npos) << errors[0];

  // A clip registered later under the same name plays.
  audio->RegisterClip(row.clipName, SilentClip(row.clipName, 1.0));
  // The source was not given its clip again: it looks the name up when it plays, so an earlier
  // failure does not stick to it.
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
}

// The file behind "../outside" exists and is a good tune, so nothing but the check of the name can
// refuse it. The labels become part of the test names, so they must be unique and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Clips, BadClipTest,
                         ::testing::Values(BadClipCase{"MissingFile", "absent", "cannot be read"},
                                           BadClipCase{"BrokenFile", "cracked", "notes"},
                                           BadClipCase{"NameLeavingTheFolder", "../outside",
                                                       "not a clip name"},
                                           BadClipCase{"NameWithASlash", "sub/chime", "not a clip name"}),
                         [](const auto& info) { return info.param.label; });

TEST_F(AudioTest, SourcesReportWhatPlaysAtWhatVolume) {
  AudioSource& music = SourceOn("Music");
  // The clip is handed over as an object and never registered, so its name in the report comes
  // from the clip itself.
  music.SetClip(SilentClip("theme", 1.0));
  music.SetLoop(true);
  music.SetVolume(0.6f);
  music.Play();
  Node& panel = engine.SceneRoot().AddChild("Panel");
  AudioSource& touch = panel.AddChild("Button").AddComponent<AudioSource>();
  touch.PlayOneShot("blip", 0.5f);
  AudioSource& idle = SourceOn("Idle", "hum");
  idle.SetMute(true);

  // An ASSERT needs a function that returns void and leaves just this lambda, not the whole test.
  // The sources are expected in the order they were made.
  auto check = [this](std::vector<std::pair<std::string, bool>> expectedPlaying) {
    std::vector<AudioSourceInfo> sources = audio->Sources();
    ASSERT_EQ(sources.size(), expectedPlaying.size());
    for (size_t i = 0; i < sources.size(); ++i) {
      EXPECT_EQ(sources[i].nodePath, expectedPlaying[i].first);
      EXPECT_EQ(sources[i].playing, expectedPlaying[i].second) << sources[i].nodePath;
    }
  };
  check({{"Music", true}, {"Panel/Button", true}, {"Idle", false}});
  std::vector<AudioSourceInfo> sources = audio->Sources();
  EXPECT_EQ(sources[0].clip, "theme");
  EXPECT_FLOAT_EQ(sources[0].volume, 0.6f);
  EXPECT_TRUE(sources[0].loop);
  EXPECT_EQ(sources[1].clip, "blip") << "a source without a clip reports its one-shot";
  // The report gives the source's own volume, not the 0.5 scale of its one-shot.
  EXPECT_FLOAT_EQ(sources[1].volume, 1.0f);
  EXPECT_FALSE(sources[1].loop);
  EXPECT_EQ(sources[2].clip, "hum");
  EXPECT_TRUE(sources[2].mute);
  EXPECT_FALSE(sources[0].paused);

  runner.Advance(0.6);
  check({{"Music", true}, {"Panel/Button", false}, {"Idle", false}});
  // The button is a child of the panel and goes with it, so its source must drop out of the report
  // after the next frame.
  engine.Destroy(panel);
  runner.Frame();
  check({{"Music", true}, {"Idle", false}});
}

TEST_F(AudioTest, ACloneCopiesTheSettingsButNotTheVoices) {
  AudioSource& source = SourceOn("Bell", "hum");
  source.SetLoop(true);
  source.SetVolume(0.3f);
  source.Play();
  Node& copy = source.GetNode().CloneUnder(engine.SceneRoot());
  AudioSource* clone = copy.GetComponent<AudioSource>();
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->ClipName(), "hum");
  EXPECT_TRUE(clone->Loop());
  EXPECT_FLOAT_EQ(clone->Volume(), 0.3f);
  EXPECT_FALSE(clone->IsPlaying());
  // The clone reports to the audio system as a source of its own, although it has no voice yet.
  EXPECT_EQ(audio->Sources().size(), 2u);

  // Stopping the clone must not silence the original's voice.
  clone->Stop();
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, SourcesOutlivingTheAudioSystemStopAndStaySilent) {
  AudioSource& source = SourceOn("Bell", "hum");
  source.SetLoop(true);
  source.Play();
  // The engine's pointer is cleared before the system is destroyed, so nobody can get a dead one
  // from it.
  engine.Provide<AudioSystem>(nullptr);
  audio.reset();
  // The voice was looping and would never have ended by itself, so the system's end must have
  // stopped it.
  EXPECT_TRUE(device.unstopped.empty());
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(device.unstopped.empty());
}

}  // namespace
}  // namespace engine
