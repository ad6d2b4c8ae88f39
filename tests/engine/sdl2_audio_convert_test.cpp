// Clips converted to the sound card's format before they are handed to the mixer.
#ifdef CHALKBLOOM_WITH_SDL

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/backends/sdl2/AudioConvert.h"
#include "engine/platform/AudioClip.h"

namespace engine {
namespace {

AudioClip Clip(int rate, int channels, std::vector<int16_t> samples) {
  AudioClip clip;
  clip.name = "test";
  clip.sampleRate = rate;
  clip.channels = channels;
  clip.samples = std::move(samples);
  return clip;
}

TEST(AudioConvert, KeepsAClipAlreadyInTheDeviceFormat) {
  const AudioClip clip = Clip(44100, 2, {1, -2, 300, -400, 32767, -32768});
  EXPECT_EQ(ConvertForDevice(clip, 44100, 2), clip.samples);
}

TEST(AudioConvert, DropsAHalfFrameAtTheEnd) {
  const AudioClip clip = Clip(44100, 2, {1, 2, 3});
  EXPECT_EQ(ConvertForDevice(clip, 44100, 2), (std::vector<int16_t>{1, 2}));
}

TEST(AudioConvert, SpreadsMonoOverBothChannels) {
  const AudioClip clip = Clip(44100, 1, {100, -200, 3000, -32768, 32767});
  const std::vector<int16_t> out = ConvertForDevice(clip, 44100, 2);
  ASSERT_EQ(out.size(), 2 * clip.samples.size());
  for (size_t i = 0; i < clip.samples.size(); ++i) {
    // Left and right carry the same sound; SDL may lower a mono source a little to leave headroom.
    EXPECT_EQ(out[2 * i], out[2 * i + 1]) << i;
    EXPECT_NEAR(out[2 * i], clip.samples[i], std::abs(clip.samples[i]) / 2 + 1) << i;
    EXPECT_EQ(out[2 * i] > 0, clip.samples[i] > 0) << i;
  }
}

TEST(AudioConvert, MixesStereoDownForAMonoDevice) {
  const AudioClip clip = Clip(44100, 2, {1000, 3000, -2000, -4000});
  const std::vector<int16_t> out = ConvertForDevice(clip, 44100, 1);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_NEAR(out[0], 2000, 2);
  EXPECT_NEAR(out[1], -3000, 2);
}

TEST(AudioConvert, ResamplesToTheDeviceRateKeepingLengthAndLevel) {
  // One second of a steady level at 22050 Hz: one second at 44100 Hz, at the same level to its end.
  const AudioClip clip = Clip(22050, 1, std::vector<int16_t>(22050, 8000));
  const std::vector<int16_t> out = ConvertForDevice(clip, 44100, 2);
  ASSERT_EQ(out.size(), 2u * 44100);
  for (size_t frame = 100; frame < 44100 - 100; frame += 97) {
    EXPECT_NEAR(out[2 * frame], 8000, 400) << frame;
  }
}

TEST(AudioConvert, RefusesClipsItCannotRead) {
  for (const AudioClip& clip : {Clip(44100, 0, {1, 2}), Clip(44100, 3, {1, 2, 3}), Clip(0, 1, {1, 2})}) {
    EXPECT_TRUE(ConvertForDevice(clip, 44100, 2).empty())
        << clip.channels << " channels at " << clip.sampleRate;
  }
  EXPECT_TRUE(ConvertForDevice(Clip(44100, 1, {}), 44100, 2).empty());
}

}  // namespace
}  // namespace engine

#endif  // CHALKBLOOM_WITH_SDL
