/*
 * Checks the tune pipeline from JSON text to 16-bit samples: small documents are built as strings,
 * parsed by ParseTune, rendered by Synth, and then measured. Length, pitch, envelope, mixing and
 * limiting are judged from the rendered samples, while the loader tests look at the parsed Tune or
 * at the error text. Most cases run at the default tempo of 60, where one beat lasts one second,
 * so beat positions in a note string can be read directly as seconds in the measuring helpers. The
 * last test puts the tunes under assets/audio through the same steps, so it depends on the source
 * tree being present.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/audio/TuneLoader.h"
#include "engine/platform/AudioClip.h"

namespace engine {
namespace {

constexpr int kRate = AudioClip::kDefaultSampleRate;
// Spelled out because standard C++ does not guarantee M_PI in <cmath>.
constexpr double kPi = 3.141592653589793;

// Wraps one voice object into a tune document, so each case shows only the part it is about.
std::string TuneJson(const std::string& voices, double tempo = 60, const std::string& extraFields = "") {
  // The extra fields are pasted in straight after the tempo, so a non-empty string must bring its
  // own leading comma. An empty voices string gives "voices": [], which the NoVoices case relies
  // on.
  return R"({"name": "test", "tempo": )" + std::to_string(tempo) + extraFields + R"(, "voices": [)" + voices +
         "]}";
}

// Nothing is escaped, so a quote or backslash in the notes would end or alter the JSON string. As
// in TuneJson, extra fields start with a comma.
std::string VoiceJson(const std::string& waveform, const std::string& notes,
                      const std::string& extraFields = "") {
  return R"({"waveform": ")" + waveform + R"(", "notes": ")" + notes + "\"" + extraFields + "}";
}

// Uses EXPECT because ASSERT needs a function returning void. After a failed parse the caller
// therefore carries on with whatever value the loader left, and the failure is already recorded.
// The file name is only a label; the JSON comes from the argument.
Tune Parsed(const std::string& json) {
  Loaded<Tune> loaded = ParseTune(json, "test.json");
  EXPECT_TRUE(loaded.Ok()) << loaded.error;
  return loaded.value;
}

// Each call renders with a new Synth, so nothing held in one instance can carry over into the next
// clip.
AudioClip Rendered(const std::string& json) { return Synth().Render(Parsed(json)); }

// Largest absolute sample in a window given in seconds. The end is cut to the clip's size, so the
// default of 1e9 seconds means up to the end, and an empty window gives 0. Seconds map straight to
// sample indices, which holds for mono clips only.
int Peak(const AudioClip& clip, double fromSeconds = 0.0, double toSeconds = 1e9) {
  const size_t from = static_cast<size_t>(fromSeconds * clip.sampleRate);
  const size_t to = std::min(clip.samples.size(), static_cast<size_t>(toSeconds * clip.sampleRate));
  int peak = 0;
  // Widening to int first lets -32768 become 32768, which 16 bits cannot hold.
  for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(clip.samples[i])));
  return peak;
}

// The frequency between two instants, from the spacing of rising zero crossings (interpolated between
// samples so the estimate is finer than a sample).
double MeasuredHz(const AudioClip& clip, double fromSeconds, double toSeconds) {
  const size_t from = static_cast<size_t>(fromSeconds * clip.sampleRate);
  const size_t to = std::min(clip.samples.size(), static_cast<size_t>(toSeconds * clip.sampleRate));
  std::vector<double> crossings;
  // Starts at 1 at the earliest because each step also reads the sample before it.
  for (size_t i = std::max<size_t>(from, 1); i < to; ++i) {
    const double before = clip.samples[i - 1];
    const double now = clip.samples[i];
    // A sample of exactly zero counts once, as the end of a rise, and the strict test on the
    // earlier sample keeps the divisor from being zero. With -30 followed by 10 the crossing lies
    // at -30 / -40 = 0.75 of the way from sample i - 1 to sample i.
    if (before < 0 && now >= 0) crossings.push_back(static_cast<double>(i - 1) + before / (before - now));
  }
  // One crossing spans no whole period. The 0 returned is far from any expected pitch, so a silent
  // clip fails the comparison.
  if (crossings.size() < 2) return 0.0;
  // N crossings enclose N - 1 periods: three crossings spread over 200 samples at 44100 Hz give 2
  // / 200 * 44100 = 441 Hz.
  return (crossings.size() - 1) / (crossings.back() - crossings.front()) * clip.sampleRate;
}

// --- Length -------------------------------------------------------------------------------------------

struct LengthCase {
  // Becomes the suffix of the test's name, so it must be unique in the suite and made of letters,
  // digits or underscores.
  std::string name;
  double tempo;
  // One note string per voice; the voices play together.
  std::vector<std::string> voiceNotes;
  double expectedSeconds;
};

class ClipLength : public testing::TestWithParam<LengthCase> {};

TEST_P(ClipLength, EqualsTheBeatsAtTheTempo) {
  const LengthCase& c = GetParam();
  std::string voices;
  for (const std::string& notes : c.voiceNotes) {
    if (!voices.empty()) voices += ',';
    voices += VoiceJson("sine", notes);
  }
  const AudioClip clip = Rendered(TuneJson(voices, c.tempo));

  // The length must be the rounded sample count, not a truncated one or one summed from separately
  // rounded notes. At 44100 Hz, 120 / 133 s is 39789.47 samples, so 39789 are expected.
  EXPECT_EQ(clip.samples.size(), static_cast<size_t>(std::lround(c.expectedSeconds * kRate)));
  // Rounding to whole samples can move the length by up to half a sample, hence a tolerance of
  // one.
  EXPECT_NEAR(clip.Length(), c.expectedSeconds, 1.0 / kRate);
  EXPECT_EQ(clip.sampleRate, kRate);
  EXPECT_EQ(clip.channels, 1);
}

// Expected seconds are beats * 60 / tempo. The first case has 1 + 0.5 + 0.5 + 1 + 2 = 5 beats at
// 120, so 2.5 s; the chord counts its duration once, not per pitch. In the third the second
// voice's 3 beats win over 2, giving 3 * 60 / 90 = 2 s. In the last the bar line adds no time,
// leaving 2 beats.
INSTANTIATE_TEST_SUITE_P(
    Tunes, ClipLength,
    testing::ValuesIn(std::vector<LengthCase>{
        {"NotesRestAndChordAt120", 120, {"C4:1 E4:0.5 G4:0.5 R:1 [C4 E4 G4]:2"}, 2.5},
        {"TrailingRestCounts", 100, {"C4:1 R:3"}, 2.4},
        {"LongestVoiceSetsTheLength", 90, {"C4:2", "E3:1 G3:2"}, 2.0},
        {"FractionalBeatsAt133", 133, {"C4:0.333 D4:0.333 E4:0.334 | F4:0.25 G4:0.75"}, 120.0 / 133},
    }),
    [](const testing::TestParamInfo<LengthCase>& info) { return info.param.name; });

TEST(AudioClip, LengthCountsFramesNotSamples) {
  AudioClip stereo;
  stereo.channels = 2;
  // Two interleaved channels of 22050 frames. Dividing the raw sample count by the rate would
  // report 1 s instead of 0.5 s.
  stereo.samples.assign(2 * 22050, 0);
  EXPECT_EQ(stereo.FrameCount(), 22050u);
  EXPECT_DOUBLE_EQ(stereo.Length(), 0.5);
}

// --- Pitch --------------------------------------------------------------------------------------------

struct PitchCase {
  std::string name;
  std::string waveform;
  std::string note;
  // Whole octaves added to the written note, so A3 with 1 and A5 with -1 must both sound at 440
  // Hz.
  int octave;
  double expectedHz;
};

class NotePitch : public testing::TestWithParam<PitchCase> {};

// The tolerance is 0.2 percent, while neighbouring semitones lie about 6 percent apart, so a note
// off by one step cannot pass.
TEST_P(NotePitch, MatchesTheNoteName) {
  const PitchCase& c = GetParam();
  const AudioClip clip =
      Rendered(TuneJson(VoiceJson(c.waveform, c.note + ":1", R"(, "octave": )" + std::to_string(c.octave))));
  // The middle of the note, away from the envelope ramps.
  EXPECT_NEAR(MeasuredHz(clip, 0.1, 0.9), c.expectedHz, c.expectedHz * 0.002);
}

INSTANTIATE_TEST_SUITE_P(Notes, NotePitch,
                         testing::ValuesIn(std::vector<PitchCase>{
                             {"SineA4", "sine", "A4", 0, 440.0},
                             {"SineC4", "sine", "C4", 0, 261.626},
                             {"SineFlat", "sine", "Bb4", 0, 466.164},
                             {"SineSharp", "sine", "F#5", 0, 739.989},
                             {"OctaveUp", "sine", "A3", 1, 440.0},
                             {"OctaveDown", "sine", "A5", -1, 440.0},
                             {"SquareA4", "square", "A4", 0, 440.0},
                             {"TriangleE2", "triangle", "E2", 0, 82.407},
                             {"SawG3", "saw", "G3", 0, 195.998},
                         }),
                         [](const testing::TestParamInfo<PitchCase>& info) { return info.param.name; });

// An even sweep in pitch multiplies the frequency by the same factor in equal times: t seconds
// into this one-second octave it is 440 * 2^t. A sweep linear in Hz would reach 660 at the middle
// instead of about 622, well outside the tolerance.
TEST(Synth, GlideSweepsEvenlyInPitch) {
  const AudioClip clip = Rendered(TuneJson(VoiceJson("sine", "A4>A5:1")));
  // The measurement averages over its window, so it is compared with the pitch at the window's
  // centre, 0.025 s in: about 447.7 Hz.
  EXPECT_NEAR(MeasuredHz(clip, 0.0, 0.05), 440.0 * std::exp2(0.025), 8.0);
  // Halfway through a one-octave sweep the pitch is half an octave up.
  EXPECT_NEAR(MeasuredHz(clip, 0.45, 0.55), 440.0 * std::sqrt(2.0), 8.0);
  // Centred on 0.975 s, where the pitch is about 864.8 Hz.
  EXPECT_NEAR(MeasuredHz(clip, 0.95, 1.0), 880.0 * std::exp2(-0.025), 12.0);
}

// --- Envelope and rests -------------------------------------------------------------------------------

TEST(Synth, RestIsExactlySilent) {
  // Asks for no attack or release, so that a fade cannot be the reason for sound inside the rest.
  const std::string hardEdges = R"(, "envelope": {"attack": 0, "release": 0})";
  const AudioClip clip = Rendered(TuneJson(VoiceJson("square", "A4:1 R:1 A4:1", hardEdges) + "," +
                                           VoiceJson("saw", "C4:0.5 R:1.5 C4:1", hardEdges)));
  // Both voices last 3 beats and their rests overlap exactly from 1 s to 2 s, though the second
  // voice stops sounding at 0.5 s. ASSERT, because the windows below assume this length.
  ASSERT_EQ(clip.samples.size(), 3u * kRate);
  EXPECT_GT(Peak(clip, 0.0, 1.0), 5000);
  // Exactly zero, so a constant offset or a leftover tail from either voice would fail.
  EXPECT_EQ(Peak(clip, 1.0, 2.0), 0);
  EXPECT_GT(Peak(clip, 2.0, 3.0), 5000);
}

// Uses a square wave because it stays at full level through each half cycle, so the peak in a
// short window shows the gain and not where the wave happens to be.
TEST(Synth, NotesRampInAndOutEvenWithZeroAttackAndRelease) {
  const AudioClip clip =
      Rendered(TuneJson(VoiceJson("square", "A4:1 R:1", R"(, "envelope": {"attack": 0, "release": 0})")));
  const int peak = Peak(clip, 0.0, 1.0);
  ASSERT_GT(peak, 5000);
  // Half a millisecond into the minimum ramp the gain is at most a quarter, at either edge of the note.
  EXPECT_LE(Peak(clip, 0.0, 0.0005), peak / 4);
  EXPECT_LE(Peak(clip, 1.0 - 0.0005, 1.0), peak / 4);
  EXPECT_EQ(clip.samples[0], 0);
  // The last sample of the one-second note. It only has to be within 2 percent of the peak, since
  // the ramp may stop one step short of zero.
  EXPECT_LE(std::abs(clip.samples[kRate - 1]), peak / 50);
}

TEST(Synth, DecayFallsToTheSustainLevel) {
  const AudioClip clip = Rendered(TuneJson(VoiceJson(
      "sine", "A4:1", R"(, "envelope": {"attack": 0.01, "decay": 0.1, "sustain": 0.25, "release": 0.1})")));
  // Straddles the end of the 0.01 s attack, where the envelope is highest.
  const int attackPeak = Peak(clip, 0.005, 0.02);
  // Decay ends at 0.11 s and the release takes the last 0.1 s, so this window sees the sustain
  // level alone.
  const int sustained = Peak(clip, 0.3, 0.8);
  EXPECT_NEAR(static_cast<double>(sustained) / attackPeak, 0.25, 0.03);
}

// --- Mixing and the limiter ---------------------------------------------------------------------------

TEST(Synth, QuietMixesScaleLinearlyWithVolume) {
  // Returns the peak of a one-second sine for a master and a voice volume.
  const auto peakOf = [](double master, double voice) {
    return Peak(Rendered(TuneJson(VoiceJson("sine", "A4:1", ", \"volume\": " + std::to_string(voice)), 60,
                                  ", \"volume\": " + std::to_string(master))));
  };
  const int reference = peakOf(1.0, 0.2);
  // The tolerance allows for conversion to whole samples, whose error in the reference is doubled
  // here.
  EXPECT_NEAR(peakOf(1.0, 0.4), 2 * reference, 3);
  // 0.5 * 0.4 equals the reference's 1.0 * 0.2, so only the product of the two volumes may matter.
  EXPECT_NEAR(peakOf(0.5, 0.4), reference, 2);
}

TEST(Synth, LoudChordBendsBelowFullScaleWithoutWrapping) {
  // Four full-volume voices playing the same pitch in phase add up to one sine far beyond full scale.
  std::string voices;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) voices += ',';
    voices += VoiceJson("sine", "[A4 A4 A4]:1", R"(, "volume": 1)");
  }
  const AudioClip clip = Rendered(TuneJson(voices, 60, R"(, "volume": 1)"));

  // Shows that the mix really reaches the limiter; a quiet render would pass the checks below
  // without testing it.
  EXPECT_GT(Peak(clip), 32000);
  int largestStep = 0;
  for (size_t i = 0; i < clip.samples.size(); ++i) {
    // The limiter is symmetric around zero, so the one 16-bit value without a positive counterpart
    // should not occur.
    EXPECT_NE(clip.samples[i], -32768);
    if (i > 0) largestStep = std::max(largestStep, std::abs(clip.samples[i] - clip.samples[i - 1]));
    // A wrapped sample would flip sign against the wave it belongs to.
    const double wave = std::sin(2 * kPi * 440.0 * static_cast<double>(i) / kRate);
    // Close to a zero crossing the sign can hinge on rounding, and a zero sample has no sign to
    // compare, so both are skipped.
    if (std::abs(wave) > 0.1 && clip.samples[i] != 0) {
      // ASSERT stops at the first wrong sample instead of reporting thousands.
      ASSERT_EQ(clip.samples[i] > 0, wave > 0) << "sample " << i;
    }
  }
  // The mix is a 440 Hz sine about 3.5 times full scale, which moves at most about 7100 per sample where
  // it crosses zero (the limiter only flattens the peaks); a wrap would jump by tens of thousands.
  EXPECT_LT(largestStep, 8000);
}

TEST(Synth, SoftLimitIsTransparentBelowTheKneeAndBoundedAbove) {
  double previous = Synth::SoftLimit(-50.0);
  // Repeatedly adding 0.01 gathers rounding error, so x need not land exactly on round values;
  // every check in the loop holds for whatever x is reached.
  for (double x = -50.0; x <= 50.0; x += 0.01) {
    const double y = Synth::SoftLimit(x);
    EXPECT_LE(std::abs(y), 1.0) << x;
    // Not strictly greater, because far above the knee neighbouring results may round to the same
    // double.
    EXPECT_GE(y, previous) << x;
    // Odd symmetry bends both halves of a wave alike, so limiting adds no constant offset to a
    // symmetric one.
    EXPECT_DOUBLE_EQ(Synth::SoftLimit(-x), -y);
    if (std::abs(x) <= Synth::kLimiterKnee) {
      EXPECT_DOUBLE_EQ(y, x);
    }
    previous = y;
  }
}

TEST(Synth, NoiseRendersTheSameSamplesEveryTime) {
  const std::string json = TuneJson(VoiceJson("noise", "C7:0.2 R:0.1 C5:0.2"));
  const AudioClip first = Rendered(json);
  // Compares every sample, so noise seeded from the clock or from state shared between Synth
  // objects would fail.
  EXPECT_EQ(first.samples, Rendered(json).samples);
  // The peaks rule out two silent clips that would also compare equal. The notes fill 0 to 0.2 s
  // and 0.3 to 0.5 s, with the rest between them.
  EXPECT_GT(Peak(first, 0.0, 0.2), 2000);
  EXPECT_GT(Peak(first, 0.3, 0.5), 2000);
}

// --- Loading ------------------------------------------------------------------------------------------

TEST(TuneLoader, ReadsEveryPartOfTheNoteString) {
  const Tune tune = Parsed(TuneJson(
      VoiceJson(
          "square", "C4:1 R:0.5 | [A3 C#4 E4]:2 G5>G4:0.25",
          R"(, "duty": 0.25, "octave": -1, "volume": 0.5, "envelope": {"attack": 0.01, "decay": 0.2, "sustain": 0.7, "release": 0.3})"),
      90, R"(, "loop": true, "volume": 0.8)"));
  EXPECT_EQ(tune.name, "test");
  EXPECT_DOUBLE_EQ(tune.tempo, 90);
  EXPECT_TRUE(tune.loop);
  EXPECT_DOUBLE_EQ(tune.volume, 0.8);
  // ASSERT on this and the later sizes, because indexing past the end would be undefined
  // behaviour.
  ASSERT_EQ(tune.voices.size(), 1u);
  const Voice& voice = tune.voices[0];
  EXPECT_EQ(voice.waveform, Waveform::Square);
  EXPECT_DOUBLE_EQ(voice.duty, 0.25);
  EXPECT_EQ(voice.octave, -1);
  EXPECT_DOUBLE_EQ(voice.volume, 0.5);
  EXPECT_DOUBLE_EQ(voice.envelope.attack, 0.01);
  EXPECT_DOUBLE_EQ(voice.envelope.decay, 0.2);
  EXPECT_DOUBLE_EQ(voice.envelope.sustain, 0.7);
  EXPECT_DOUBLE_EQ(voice.envelope.release, 0.3);

  // The bar line separates notes for the reader only and makes no entry of its own.
  ASSERT_EQ(voice.notes.size(), 4u);
  EXPECT_DOUBLE_EQ(voice.notes[0].beats, 1.0);
  ASSERT_EQ(voice.notes[0].pitches.size(), 1u);
  // Still C4 although the voice's octave is -1: the parsed pitches are as written, and the shift
  // stays in the voice's own field.
  EXPECT_NEAR(voice.notes[0].pitches[0].startHz, 261.626, 0.001);
  // A rest is a note with beats but no pitches.
  EXPECT_TRUE(voice.notes[1].pitches.empty());
  EXPECT_DOUBLE_EQ(voice.notes[1].beats, 0.5);
  ASSERT_EQ(voice.notes[2].pitches.size(), 3u);
  EXPECT_NEAR(voice.notes[2].pitches[0].startHz, 220.0, 0.001);
  EXPECT_NEAR(voice.notes[2].pitches[1].startHz, 277.183, 0.001);
  // Reads endHz on a note without a glide: it must equal the start pitch, or the note would drift.
  EXPECT_NEAR(voice.notes[2].pitches[2].endHz, 329.628, 0.001);
  EXPECT_DOUBLE_EQ(voice.notes[2].beats, 2.0);
  ASSERT_EQ(voice.notes[3].pitches.size(), 1u);
  // Only a glide has different ends; here G5 falls one octave to G4, half the frequency.
  EXPECT_NEAR(voice.notes[3].pitches[0].startHz, 783.991, 0.001);
  EXPECT_NEAR(voice.notes[3].pitches[0].endHz, 391.995, 0.001);
}

struct LoadErrorCase {
  std::string name;
  std::string json;
  // Path of the offending field as the message spells it, such as voices[0].envelope.hold; faults
  // in the document as a whole use a name in parentheses.
  std::string field;
  // A fragment the message must contain, so its full wording can change without touching the
  // tests.
  std::string detail;
};

class TuneLoadError : public testing::TestWithParam<LoadErrorCase> {};

TEST_P(TuneLoadError, NamesTheFileAndTheField) {
  const LoadErrorCase& c = GetParam();
  const Loaded<Tune> loaded = ParseTune(c.json, "assets/audio/broken.json");
  ASSERT_FALSE(loaded.Ok());
  // rfind with position 0 can only match at the start, which makes this a prefix test: file, then
  // field, then the reason.
  EXPECT_EQ(loaded.error.rfind("assets/audio/broken.json: " + c.field + ": ", 0), 0u) << loaded.error;
  EXPECT_NE(loaded.error.find(c.detail), std::string::npos) << loaded.error;
  // A failed load must not hand back a half-read tune.
  EXPECT_TRUE(loaded.value.voices.empty());
}

// Valid by itself, so that a case using it contains just the one fault it is about.
const std::string kGoodVoice = VoiceJson("sine", "C4:1");

// Note faults are reported under the whole notes field, with the bad token quoted in the detail:
// [C4 X4] must name 'X4', not the chord. PitchTooHighAfterShift shows that the range check
// includes the octave, since C8 is about 4186 Hz and two octaves up gives about 16744 Hz.
INSTANTIATE_TEST_SUITE_P(
    Files, TuneLoadError,
    testing::Values(
        LoadErrorCase{"NotJson", "{\"name\": ", "(file)", "not valid JSON"},
        LoadErrorCase{"TopLevelNotObject", "[1, 2]", "(top level)", "object"},
        LoadErrorCase{"UnknownTopLevelField", TuneJson(kGoodVoice, 60, R"(, "tempoo": 1)"), "tempoo",
                      "unknown"},
        LoadErrorCase{"UnknownVoiceField", TuneJson(VoiceJson("sine", "C4:1", R"(, "pan": 0)")),
                      "voices[0].pan", "unknown"},
        LoadErrorCase{"UnknownEnvelopeField",
                      TuneJson(VoiceJson("sine", "C4:1", R"(, "envelope": {"hold": 1})")),
                      "voices[0].envelope.hold", "unknown"},
        LoadErrorCase{"DuplicateField",
                      R"({"name": "t", "tempo": 60, "tempo": 90, "voices": [)" + kGoodVoice + "]}", "tempo",
                      "twice"},
        LoadErrorCase{"MissingTempo", R"({"name": "t", "voices": [)" + kGoodVoice + "]}", "tempo",
                      "required"},
        LoadErrorCase{"MissingName", R"({"tempo": 60, "voices": [)" + kGoodVoice + "]}", "name", "required"},
        LoadErrorCase{"ZeroTempo", TuneJson(kGoodVoice, 0), "tempo", "between"},
        LoadErrorCase{"TempoNotANumber", R"({"name": "t", "tempo": "fast", "voices": [)" + kGoodVoice + "]}",
                      "tempo", "number"},
        LoadErrorCase{"LoopNotBoolean", TuneJson(kGoodVoice, 60, R"(, "loop": 1)"), "loop", "true or false"},
        LoadErrorCase{"MasterVolumeTooHigh", TuneJson(kGoodVoice, 60, R"(, "volume": 1.5)"), "volume",
                      "between"},
        LoadErrorCase{"NoVoices", TuneJson(""), "voices", "non-empty"},
        LoadErrorCase{"MissingWaveform", TuneJson(R"({"notes": "C4:1"})"), "voices[0].waveform", "required"},
        LoadErrorCase{"UnknownWaveform", TuneJson(VoiceJson("organ", "C4:1")), "voices[0].waveform",
                      "one of"},
        LoadErrorCase{"DutyOnSine", TuneJson(VoiceJson("sine", "C4:1", R"(, "duty": 0.3)")), "voices[0].duty",
                      "only to the square"},
        LoadErrorCase{"DutyOutOfRange", TuneJson(VoiceJson("square", "C4:1", R"(, "duty": 1.5)")),
                      "voices[0].duty", "between"},
        LoadErrorCase{"VoiceVolumeNegative", TuneJson(VoiceJson("sine", "C4:1", R"(, "volume": -0.1)")),
                      "voices[0].volume", "between"},
        LoadErrorCase{"SustainAboveOne",
                      TuneJson(VoiceJson("sine", "C4:1", R"(, "envelope": {"sustain": 2})")),
                      "voices[0].envelope.sustain", "between"},
        LoadErrorCase{"NegativeAttack",
                      TuneJson(VoiceJson("sine", "C4:1", R"(, "envelope": {"attack": -1})")),
                      "voices[0].envelope.attack", "between"},
        LoadErrorCase{"OctaveNotWhole", TuneJson(VoiceJson("sine", "C4:1", R"(, "octave": 1.5)")),
                      "voices[0].octave", "whole number"},
        LoadErrorCase{"BadNoteName", TuneJson(VoiceJson("sine", "C4:1 H4:1")), "voices[0].notes", "'H4'"},
        LoadErrorCase{"LowercaseNoteName", TuneJson(VoiceJson("sine", "c4:1")), "voices[0].notes", "'c4'"},
        LoadErrorCase{"OctaveDigitMissing", TuneJson(VoiceJson("sine", "C#:1")), "voices[0].notes", "'C#'"},
        LoadErrorCase{"NegativeDuration", TuneJson(VoiceJson("sine", "C4:-1")), "voices[0].notes",
                      "negative"},
        LoadErrorCase{"ZeroDuration", TuneJson(VoiceJson("sine", "R:0")), "voices[0].notes", "zero"},
        LoadErrorCase{"MissingDuration", TuneJson(VoiceJson("sine", "C4")), "voices[0].notes",
                      "missing ':beats'"},
        LoadErrorCase{"GarbledDuration", TuneJson(VoiceJson("sine", "C4:1x")), "voices[0].notes",
                      "bad duration"},
        LoadErrorCase{"BadChordMember", TuneJson(VoiceJson("sine", "[C4 X4]:1")), "voices[0].notes", "'X4'"},
        LoadErrorCase{"EmptyChord", TuneJson(VoiceJson("sine", "[ ]:1")), "voices[0].notes", "empty chord"},
        LoadErrorCase{"UnclosedChord", TuneJson(VoiceJson("sine", "[C4 E4:1")), "voices[0].notes",
                      "bad chord"},
        LoadErrorCase{"BadGlideTarget", TuneJson(VoiceJson("sine", "C4>Q4:1")), "voices[0].notes", "'Q4'"},
        LoadErrorCase{"RestCannotGlide", TuneJson(VoiceJson("sine", "R>C4:1")), "voices[0].notes", "'R'"},
        LoadErrorCase{"NoNotes", TuneJson(VoiceJson("sine", " | ")), "voices[0].notes", "no notes"},
        LoadErrorCase{"PitchTooHighAfterShift", TuneJson(VoiceJson("sine", "C8:1", R"(, "octave": 2)")),
                      "voices[0].notes", "Hz"},
        LoadErrorCase{"TooLong", TuneJson(VoiceJson("sine", "C4:100000")), "voices[0].notes", "longer than"},
        LoadErrorCase{"ErrorInSecondVoice", TuneJson(kGoodVoice + "," + VoiceJson("sine", "C4:1 Cb:1")),
                      "voices[1].notes", "'Cb'"}),
    [](const testing::TestParamInfo<LoadErrorCase>& info) { return info.param.name; });

TEST(TuneLoader, MissingFileIsAnErrorNamingIt) {
  const std::filesystem::path missing =
      std::filesystem::temp_directory_path() / "chalkbloom-no-such-tune.json";
  // LoadTuneClip goes from path to rendered clip in one call, so the error from reading the file
  // has to come through unchanged enough to name it.
  const Loaded<AudioClip> loaded = LoadTuneClip(missing);
  ASSERT_FALSE(loaded.Ok());
  EXPECT_NE(loaded.error.find(missing.string()), std::string::npos) << loaded.error;
  EXPECT_TRUE(loaded.value.samples.empty());
}

// --- The game's own sounds ----------------------------------------------------------------------------

TEST(AudioAssets, EveryTuneLoadsAndRendersAtAComfortableLevel) {
  // Built from the source directory given at compile time, so the test does not depend on the
  // working directory.
  const std::filesystem::path folder = std::filesystem::path(CHALKBLOOM_SOURCE_DIR) / "assets" / "audio";
  std::map<std::string, AudioClip> clips;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    const Loaded<Tune> tune = LoadTuneFile(entry.path());
    // Ends the whole test at the first tune that fails to load, as there would be nothing to
    // render.
    ASSERT_TRUE(tune.Ok()) << tune.error;
    const AudioClip clip = Synth().Render(tune.value);
    // The clip's name must match the file name without its extension.
    EXPECT_EQ(clip.name, entry.path().stem().string());
    EXPECT_NEAR(clip.Length(), tune.value.LengthSeconds(), 1.0 / kRate);
    // Audible, but well clear of the limiter so nothing sounds squashed or harsh.
    EXPECT_GT(Peak(clip), 3000);
    EXPECT_LT(Peak(clip), 30000);
    // Every sound starts and ends at rest, so neither a start nor a loop seam clicks.
    ASSERT_FALSE(clip.samples.empty());
    // 300 is about 1 percent of full scale.
    EXPECT_LT(std::abs(clip.samples.front()), 300);
    EXPECT_LT(std::abs(clip.samples.back()), 300);
    clips[entry.path().stem().string()] = clip;
  }

  // Checked before each lookup because operator[] would insert an empty clip for a missing name,
  // and its zero length and default fields could satisfy the checks that follow.
  ASSERT_EQ(clips.count("touch"), 1u);
  EXPECT_LT(clips["touch"].Length(), 0.15);
  EXPECT_FALSE(clips["touch"].loop);
  ASSERT_EQ(clips.count("fail"), 1u);
  EXPECT_FALSE(clips["fail"].loop);
  ASSERT_EQ(clips.count("smoke_tune"), 1u);
  EXPECT_TRUE(clips["smoke_tune"].loop);
}

}  // namespace
}  // namespace engine
