// The window's mixer of streamed tunes, driven as the audio thread drives it: no sound card, no clock.
#ifdef CHALKBLOOM_WITH_SDL

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/backends/sdl2/StreamMixer.h"
#include "engine/platform/SampleBufferStream.h"

namespace engine {
namespace {

// A mono stream of `frames` frames whose frame i is (i + 1) × step; it tells when it is read and when
// it is gone.
class CountingStream final : public ISampleStream {
 public:
  CountingStream(size_t frames, int step, bool loop, std::atomic<int>* alive = nullptr)
      : frames_(frames), step_(step), loop_(loop), alive_(alive) {
    if (alive_) ++*alive_;
  }
  ~CountingStream() override {
    if (alive_) --*alive_;
  }

  size_t Read(std::span<int16_t> out) override {
    size_t own = 0;
    for (int16_t& sample : out) {
      if (position_ == frames_ && loop_) position_ = 0;
      if (position_ < frames_) {
        sample = static_cast<int16_t>(static_cast<int>(++position_) * step_);
        ++own;
      } else {
        sample = 0;
      }
    }
    return own;
  }

 private:
  size_t frames_;
  int step_;
  bool loop_;
  std::atomic<int>* alive_;
  size_t position_ = 0;
};

std::unique_ptr<ISampleStream> Counting(size_t frames, int step, bool loop = false,
                                        std::atomic<int>* alive = nullptr) {
  return std::make_unique<CountingStream>(frames, step, loop, alive);
}

TEST(StreamMixer, AddsEachStreamOnEveryChannelScaledAsTheMixerScalesAChannel) {
  StreamMixer mixer(2);
  ASSERT_GE(mixer.Start(Counting(100, 1000), StreamMixer::kMaxVolume), 0);
  const int half = mixer.Start(Counting(100, 10), StreamMixer::kMaxVolume / 2);
  ASSERT_GE(half, 0);
  // What the mixer before it would have left there, and a buffer already near the top.
  std::vector<int16_t> out = {5, -5, 32000, -32000, 0, 0};
  mixer.MixInto(out);
  // Frame 1: 1000 + 10 / 2; frame 2: 2000 + 20 / 2, clamped at the 16-bit limits; frame 3: 3000 + 15.
  EXPECT_EQ(out, (std::vector<int16_t>{1010, 1000, 32767, -29990, 3015, 3015}));

  mixer.SetVolume(half, 0);
  std::vector<int16_t> next(2, 0);
  mixer.MixInto(next);
  EXPECT_EQ(next, (std::vector<int16_t>{4000, 4000})) << "a volume applies from the next mix";
}

TEST(StreamMixer, ThePauseHoldsEveryStreamWhereItStood) {
  StreamMixer mixer(1);
  const int slot = mixer.Start(Counting(10, 1), StreamMixer::kMaxVolume);
  std::vector<int16_t> out(3, 0);
  mixer.MixInto(out);
  mixer.SetPaused(true);
  std::vector<int16_t> paused(3, 0);
  mixer.MixInto(paused);
  EXPECT_EQ(paused, (std::vector<int16_t>{0, 0, 0}));
  EXPECT_TRUE(mixer.IsPlaying(slot));
  mixer.SetPaused(false);
  std::vector<int16_t> resumed(3, 0);
  mixer.MixInto(resumed);
  EXPECT_EQ(resumed, (std::vector<int16_t>{4, 5, 6}));
}

TEST(StreamMixer, AStreamThatPlaysOutEndsAndItsSlotServesAgain) {
  StreamMixer mixer(1);
  const int once = mixer.Start(Counting(5, 1), StreamMixer::kMaxVolume);
  const int looping = mixer.Start(Counting(2, 100, true), StreamMixer::kMaxVolume);
  std::vector<int16_t> out(4, 0);
  mixer.MixInto(out);
  EXPECT_TRUE(mixer.IsPlaying(once));
  EXPECT_EQ(out, (std::vector<int16_t>{101, 202, 103, 204}));
  mixer.MixInto(out);
  EXPECT_FALSE(mixer.IsPlaying(once)) << "the mix that reached its end ends it";
  EXPECT_TRUE(mixer.IsPlaying(looping));
  mixer.Stop(once);
  EXPECT_EQ(mixer.Start(Counting(5, 1), StreamMixer::kMaxVolume), once);
}

// A short sound plays its samples converted to the card's channels: each channel of a frame is added
// to its own channel, and the mixer holds as many sounds at once as it was made for.
TEST(StreamMixer, AddsAStreamInTheCardsChannelsChannelByChannel) {
  StreamMixer mixer(2, 2, 40);
  EXPECT_EQ(mixer.Slots(), 40);
  ASSERT_GE(
      mixer.Start(std::make_unique<SampleBufferStream>(std::vector<int16_t>{100, -100, 200, -200}, 2, false),
                  StreamMixer::kMaxVolume / 2),
      0);
  ASSERT_GE(mixer.Start(std::make_unique<SampleBufferStream>(std::vector<int16_t>{10, 20}, 2, true),
                        StreamMixer::kMaxVolume),
            0);
  std::vector<int16_t> out = {1, 2, 3, 4, 5, 6};
  mixer.MixInto(out);
  // Frame 1: left 1 + 100 / 2 + 10, right 2 - 100 / 2 + 20; frame 3 after the first sound's end.
  EXPECT_EQ(out, (std::vector<int16_t>{61, -28, 113, -76, 15, 26}));
}

struct BufferCase {
  const char* name;
  std::vector<int16_t> samples;
  int channels;
  bool loop;
  size_t read;  // samples asked for at once, twice over
  std::vector<int16_t> expected;
  std::vector<size_t> own;  // the frames each read calls the sound's own
  friend void PrintTo(const BufferCase& c, std::ostream* out) { *out << c.name; }
};

class SampleBuffer : public testing::TestWithParam<BufferCase> {};

TEST_P(SampleBuffer, ReadsItsFramesThenSilenceOrRoundAgain) {
  const BufferCase& c = GetParam();
  SampleBufferStream stream(c.samples, c.channels, c.loop);
  std::vector<int16_t> all;
  std::vector<size_t> own;
  for (int i = 0; i < 2; ++i) {
    std::vector<int16_t> out(c.read, 99);
    own.push_back(stream.Read(out));
    all.insert(all.end(), out.begin(), out.end());
  }
  EXPECT_EQ(all, c.expected);
  EXPECT_EQ(own, c.own);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, SampleBuffer,
    testing::Values(
        BufferCase{"OnceThenSilence", {1, 2, 3}, 1, false, 2, {1, 2, 3, 0}, {2, 1}},
        BufferCase{"LoopsRoundAgain", {1, 2, 3}, 1, true, 4, {1, 2, 3, 1, 2, 3, 1, 2}, {4, 4}},
        BufferCase{"StereoKeepsWholeFrames", {1, 2, 3, 4, 5}, 2, false, 4, {1, 2, 3, 4, 0, 0, 0, 0}, {2, 0}},
        BufferCase{"AnEmptyLoopIsSilenceForEver", {}, 2, true, 2, {0, 0, 0, 0}, {1, 1}}),
    [](const testing::TestParamInfo<BufferCase>& info) { return std::string(info.param.name); });

// The audio thread may be in the middle of reading a stream when the main thread stops it: the slot and
// its stream stay untouched until the audio thread has let go, and the stream is freed on the main
// thread, never on the audio thread.
TEST(StreamMixer, AStoppedStreamIsFreedByTheMainThreadOnlyAfterTheAudioThreadLetGo) {
  std::atomic<int> alive = 0;
  StreamMixer mixer(1);
  std::vector<int> slots;
  for (int i = 0; i < StreamMixer::kSlots; ++i) {
    slots.push_back(mixer.Start(Counting(100, 1, true, &alive), 64));
  }
  EXPECT_EQ(mixer.Start(Counting(100, 1, true, &alive), 64), -1) << "every slot is taken";

  mixer.Stop(slots[3]);
  EXPECT_FALSE(mixer.IsPlaying(slots[3]));
  EXPECT_EQ(mixer.Start(Counting(100, 1, true, &alive), 64), -1) << "not free before the audio thread let go";
  EXPECT_EQ(alive, StreamMixer::kSlots);

  std::vector<int16_t> out(8, 0);
  mixer.MixInto(out);
  EXPECT_EQ(alive, StreamMixer::kSlots) << "the audio thread lets go without freeing";
  EXPECT_EQ(mixer.Start(Counting(100, 1, true, &alive), 64), slots[3]);
  EXPECT_EQ(alive, StreamMixer::kSlots);
}

// Starts and stops on the main thread while an audio thread mixes without pause: every stream is read
// only while it is alive (the sanitizer build catches a stream read after it was freed).
TEST(StreamMixer, StartsAndStopsWhileTheAudioThreadMixes) {
  std::atomic<int> alive = 0;
  {
    StreamMixer mixer(2);
    std::atomic<bool> done = false;
    std::atomic<int> mixes = 0;
    std::thread audio([&] {
      std::vector<int16_t> out(2 * 256);
      while (!done.load()) {
        mixer.MixInto(out);
        ++mixes;
      }
    });
    while (mixes == 0) std::this_thread::yield();
    std::vector<int> playing;
    // Goes on until both threads have done plenty, however the two are scheduled.
    for (int round = 0; round < 3000 || mixes < 1000; ++round) {
      const int slot =
          mixer.Start(Counting(static_cast<size_t>(round % 700), 1, round % 3 == 0, &alive), 100);
      if (slot >= 0) playing.push_back(slot);
      if (playing.size() > 4 || (slot < 0 && !playing.empty())) {
        mixer.Stop(playing.front());
        playing.erase(playing.begin());
      }
    }
    for (int slot : playing) mixer.Stop(slot);
    done = true;
    audio.join();
  }
  EXPECT_EQ(alive, 0) << "every stream freed exactly once";
}

}  // namespace
}  // namespace engine

#endif  // CHALKBLOOM_WITH_SDL
