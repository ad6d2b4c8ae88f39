// Tunes made on demand: streamed block by block while they play, or made whole on first use, and always
// the same samples as the whole render the game has always heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/audio/TuneLoader.h"
#include "engine/audio/TuneSource.h"
#include "engine/audio/TuneStream.h"
#include "engine/platform/AudioClip.h"

namespace engine {
namespace {

// Every kind of part a tune file can hold: each waveform, a duty, octave shifts, chords, glides (a
// chord gliding too), rests, zero attack and release, decay to a sustain, noise, a looping flag and a
// master volume; a beat count that does not fall on whole frames.
constexpr const char* kEveryPart = R"({"name": "every_part", "tempo": 150, "loop": true, "volume": 0.9,
  "voices": [
    {"waveform": "square", "duty": 0.3, "volume": 0.5,
     "envelope": {"attack": 0.01, "decay": 0.08, "sustain": 0.6, "release": 0.03},
     "notes": "C5:0.5 [E5 G5 C6]:1 R:0.25 G5>C6:0.75 [C5>C4 E5>E4]:1 A5:0.5"},
    {"waveform": "saw", "octave": -1, "volume": 0.4, "notes": "C4:1.5 R:0.5 F4:0.333 G4:0.667 C4>G3:1"},
    {"waveform": "triangle", "volume": 0.7, "envelope": {"attack": 0, "release": 0}, "notes": "C3:2 G2:2"},
    {"waveform": "noise", "volume": 0.3, "envelope": {"decay": 0.05, "sustain": 0},
     "notes": "R:0.5 C7:0.25 R:0.75 C5:0.25 R:0.25 C8>C6:0.5"},
    {"waveform": "sine", "volume": 0.6, "notes": "A4>A5:2 [A4 C#5 E5]:1.5"}
  ]})";

std::shared_ptr<const Tune> EveryPart() {
  Loaded<Tune> loaded = ParseTune(kEveryPart, "every_part.json");
  EXPECT_TRUE(loaded.Ok()) << loaded.error;
  return std::make_shared<const Tune>(std::move(loaded.value));
}

// FNV-1a over the samples: one number that changes when any sample does.
uint64_t Fingerprint(const std::vector<int16_t>& samples) {
  uint64_t hash = 14695981039346656037ull;
  for (int16_t sample : samples) {
    hash ^= static_cast<uint16_t>(sample);
    hash *= 1099511628211ull;
  }
  return hash;
}

// Reads `frames` frames from the stream in reads of `readFrames`.
std::vector<int16_t> ReadInParts(ISampleStream& stream, size_t frames, size_t readFrames) {
  std::vector<int16_t> out(frames, 0);
  for (size_t at = 0; at < frames; at += readFrames) {
    const size_t count = std::min(readFrames, frames - at);
    EXPECT_EQ(stream.Read(std::span<int16_t>(out.data() + at, count)), count) << "at frame " << at;
  }
  return out;
}

TEST(TuneStream, RendersEveryPartOfATuneAsTheGameHasAlwaysHeardIt) {
  // The fingerprint of this tune's render from before tunes were streamed: what the players hear must
  // not change when the way it is made does.
  const AudioClip clip = Synth().Render(*EveryPart());
  EXPECT_EQ(clip.samples.size(), 70560u);
  EXPECT_EQ(Fingerprint(clip.samples), 0x6402c356cb67a5acull);
}

struct ReadSizeCase {
  std::string name;
  size_t readFrames;
};

class StreamReadSize : public ::testing::TestWithParam<ReadSizeCase> {};

// However a device asks for its blocks, a note that spans several of them carries its oscillators and
// envelope across, and the stream gives the whole render's samples.
TEST_P(StreamReadSize, GivesTheWholeRendersSamples) {
  const std::shared_ptr<const Tune> tune = EveryPart();
  const AudioClip whole = Synth().Render(*tune);
  std::unique_ptr<TuneStream> stream = Synth().Open(tune, false);
  ASSERT_EQ(stream->FrameCount(), whole.samples.size());
  EXPECT_EQ(ReadInParts(*stream, whole.samples.size(), GetParam().readFrames), whole.samples);
}

INSTANTIATE_TEST_SUITE_P(Reads, StreamReadSize,
                         ::testing::Values(ReadSizeCase{"OneFrame", 1}, ReadSizeCase{"SevenFrames", 7},
                                           ReadSizeCase{"JustUnderABlock", TuneStream::kBlockFrames - 1},
                                           ReadSizeCase{"OneBlock", TuneStream::kBlockFrames},
                                           ReadSizeCase{"SeveralBlocks", 4099},
                                           ReadSizeCase{"TheWholeTune", 70560}),
                         [](const testing::TestParamInfo<ReadSizeCase>& info) { return info.param.name; });

TEST(TuneStream, ALoopStartsOverWithoutASeamAndNeverEnds) {
  const std::shared_ptr<const Tune> tune = EveryPart();
  const std::vector<int16_t> once = Synth().Render(*tune).samples;
  std::unique_ptr<TuneStream> stream = Synth().Open(tune, true);
  // Two and a half rounds in reads that straddle the loop's seam.
  const std::vector<int16_t> played = ReadInParts(*stream, once.size() * 5 / 2, 3001);
  for (size_t i = 0; i < played.size(); ++i) {
    ASSERT_EQ(played[i], once[i % once.size()]) << "frame " << i;
  }
}

TEST(TuneStream, AOneShotEndsWithSilenceAndSaysHowMuchWasItsOwn) {
  const std::shared_ptr<const Tune> tune = EveryPart();
  std::unique_ptr<TuneStream> stream = Synth().Open(tune, false);
  const size_t frames = stream->FrameCount();
  std::vector<int16_t> skip(frames - 100);
  ASSERT_EQ(stream->Read(skip), skip.size());
  std::vector<int16_t> last(300, 1);
  EXPECT_EQ(stream->Read(last), 100u);
  EXPECT_TRUE(std::all_of(last.begin() + 100, last.end(), [](int16_t s) { return s == 0; }));
  EXPECT_EQ(stream->Read(last), 0u);
  EXPECT_TRUE(std::all_of(last.begin(), last.end(), [](int16_t s) { return s == 0; }));
}

TEST(TuneStream, ATuneOfNoLengthPlaysSilenceInsteadOfSpinning) {
  Tune empty;
  empty.tempo = 0;  // built in code: the loader would refuse it
  std::vector<int16_t> out(64, 7);
  EXPECT_EQ(Synth().Open(std::make_shared<const Tune>(empty), true)->Read(out), out.size());
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t s) { return s == 0; }));
  EXPECT_EQ(Synth().Open(std::make_shared<const Tune>(empty), false)->Read(out), 0u);
}

// --- Clips made on demand -----------------------------------------------------------------------------

TEST(TuneSource, ALoadedTuneKnowsItsLengthAndHoldsNoSoundUntilAskedForIt) {
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "every_part.json";
  std::ofstream(file, std::ios::binary) << kEveryPart;
  const Loaded<AudioClip> loaded = LoadTuneClip(file);
  std::filesystem::remove(file);
  ASSERT_TRUE(loaded.Ok()) << loaded.error;
  const AudioClip& clip = loaded.value;
  EXPECT_TRUE(clip.samples.empty()) << "loading must not synthesise the tune";
  ASSERT_TRUE(clip.source);
  EXPECT_EQ(clip.name, "every_part");
  EXPECT_TRUE(clip.loop);
  EXPECT_EQ(clip.FrameCount(), 70560u);
  EXPECT_DOUBLE_EQ(clip.Length(), 1.6);

  const AudioClip whole = Synth().Render(*EveryPart());
  const std::vector<int16_t>& made = clip.Samples();
  EXPECT_EQ(made, whole.samples);
  EXPECT_EQ(&clip.Samples(), &made) << "a sound made once is kept, not made again";
}

TEST(TuneSource, StreamsAtTheRateTheDeviceAsksFor) {
  const AudioClip clip = MakeTuneClip(*EveryPart());
  const std::vector<int16_t> at48k = Synth(48000).Render(*EveryPart()).samples;
  std::unique_ptr<ISampleStream> stream = clip.source->Open(48000, false);
  EXPECT_EQ(ReadInParts(*stream, at48k.size(), 2048), at48k);
}

}  // namespace
}  // namespace engine
