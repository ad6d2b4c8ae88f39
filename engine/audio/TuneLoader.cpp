/*
 * Turns a tune written as JSON into a Tune, or into one error text that says which field is wrong.
 * ParseTune runs the text through ParseJson, then ReadTune walks the tree down through ReadVoice,
 * ReadNotes and ParseNoteToken, filling a Tune in place. The readers share one Problems object and
 * return false on failure, so a chain of checks joined by && or || stops at the first fault.
 * Optional fields that are absent keep the defaults of the Tune, Voice and Envelope structs. Order
 * matters: tempo is read before the voices, and a voice's octave before its pitches are checked.
 */
#include "engine/audio/TuneLoader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/audio/TuneSource.h"

namespace engine {
namespace {

using nlohmann::json;

// Pitches outside this band are inaudible on a phone or too close to the sample rate to render well.
constexpr double kLowestHz = 16.0;
constexpr double kHighestHz = 12000.0;

// Collects the first error of a load; later checks stop as soon as one has failed.
class Problems {
 public:
  explicit Problems(std::string_view file) : file_(file) {}

  // Returns false in all cases, so a check can report and give up in one statement. A second call
  // leaves the stored text alone, which keeps the message on the first fault met. The text reads
  // "file: field: message".
  bool Fail(std::string_view field, std::string_view message) {
    if (error_.empty()) error_ = file_ + ": " + std::string(field) + ": " + std::string(message);
    return false;
  }

  // Handed out by mutable reference so that ParseTune can move the text into its result.
  std::string& Error() { return error_; }

 private:
  std::string file_;
  std::string error_;
};

// Built with append rather than operator+ of a literal, which g++ 12 at -O2 flags with a false
// -Wrestrict warning.
std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.append(1, '\'').append(text).append(1, '\'');
  return quoted;
}

// Top-level fields have an empty path and keep their bare key; otherwise "voices[0]" and "duty"
// give "voices[0].duty".
std::string Join(std::string_view path, std::string_view key) {
  return path.empty() ? std::string(key) : std::string(path) + "." + std::string(key);
}

// Refuses misspelt keys, which would otherwise pass unnoticed because an absent optional field
// just keeps its default. Callers make sure first that `object` is a JSON object.
bool CheckKnownFields(const json& object, std::string_view path,
                      std::initializer_list<std::string_view> known, Problems& problems) {
  for (const auto& [key, value] : object.items()) {
    bool isKnown = false;
    for (std::string_view name : known) isKnown = isKnown || key == name;
    if (!isKnown) return problems.Fail(Join(path, key), "unknown field");
  }
  return true;
}

// Reads an optional number in [lo, hi]; `out` keeps its default when the field is absent.
bool ReadNumber(const json& object, std::string_view path, std::string_view key, double lo, double hi,
                double& out, Problems& problems) {
  const auto found = object.find(key);
  if (found == object.end()) return true;
  const std::string field = Join(path, key);
  if (!found->is_number()) return problems.Fail(field, "must be a number");
  const double value = found->get<double>();
  // Both bounds are allowed values. `out` is written only after this check, so a refused number
  // never reaches the tune.
  if (value < lo || value > hi) {
    std::ostringstream message;
    message << "must be between " << lo << " and " << hi << ", not " << value;
    return problems.Fail(field, message.str());
  }
  out = value;
  return true;
}

// Checks presence only: a field set to null passes here and is refused by the type check that
// follows in the caller.
bool Require(const json& object, std::string_view path, std::string_view key, Problems& problems) {
  return object.contains(key) || problems.Fail(Join(path, key), "is required");
}

// The frequency of a note name such as "C4", "F#3" or "Bb5" (equal temperament, A4 = 440 Hz).
std::optional<double> NoteFrequency(std::string_view name) {
  // Semitones are counted up from C, where the octave number changes, so A and B come out as 9 and
  // 11 rather than below C.
  static constexpr std::array<int, 7> kSemitoneOfLetter = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kSemitoneOfLetter[static_cast<size_t>(name[0] - 'A')];
  size_t at = 1;
  // Steps past the accidental as it reads it, leaving `at` on the octave digit. The shift may
  // cross an octave: Cb4 gives -1 and ends up as the same pitch as B3.
  if (name[at] == '#' || name[at] == 'b') semitone += name[at++] == '#' ? 1 : -1;
  // Exactly one digit from 0 to 8 must remain. For "C#" `at` is already 2, so the size test fails
  // before name[at] is read.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return std::nullopt;
  // C4 gives (4 + 1) * 12 + 0 = 60 and A4 gives 60 + 9 = 69, the reference note, for which the
  // exponent below is 0 and the result 440 Hz.
  const int midi = (name[at] - '0' + 1) * 12 + semitone;
  return 440.0 * std::exp2((midi - 69) / 12.0);
}

// Parses one pitch of a note token: a name, or a glide "from>to".
bool ParsePitch(std::string_view text, std::string_view token, std::string_view field, Pitch& pitch,
                Problems& problems) {
  // Without an arrow `find` returns npos, so fromName is the whole text and toName repeats it: a
  // steady pitch is a glide whose ends are equal. "C5>" leaves an empty second name, which
  // NoteFrequency refuses.
  const size_t arrow = text.find('>');
  const std::string_view fromName = text.substr(0, arrow);
  const std::string_view toName = arrow == std::string_view::npos ? fromName : text.substr(arrow + 1);
  const std::optional<double> from = NoteFrequency(fromName);
  const std::optional<double> to = NoteFrequency(toName);
  // Both ends are checked here before they are dereferenced below.
  for (const auto& [name, hz] : {std::pair{fromName, from}, std::pair{toName, to}}) {
    if (!hz) return problems.Fail(field, "bad note name " + Quoted(name) + " in " + Quoted(token));
  }
  pitch = {*from, *to};
  return true;
}

// Parses one note token: "C4:1", "R:0.5", "C5>C4:0.25" or "[C4 E4 G4]:2".
bool ParseNoteToken(std::string_view token, std::string_view field, NoteEvent& note, Problems& problems) {
  const std::string quoted = Quoted(token);
  const size_t colon = token.rfind(':');
  if (colon == std::string_view::npos) return problems.Fail(field, "missing ':beats' in " + quoted);

  const std::string_view beatsText = token.substr(colon + 1);
  double beats = 0.0;
  const auto [end, status] = std::from_chars(beatsText.data(), beatsText.data() + beatsText.size(), beats);
  // The number must use up all the text after the colon, so "C4:1x" fails, as does the empty
  // duration of "C4:". from_chars also accepts "inf" and "nan", hence the isfinite test.
  if (status != std::errc() || end != beatsText.data() + beatsText.size() || !std::isfinite(beats)) {
    return problems.Fail(field, "bad duration in " + quoted);
  }
  if (beats < 0.0) return problems.Fail(field, "negative duration in " + quoted);
  if (beats == 0.0) return problems.Fail(field, "zero duration in " + quoted);
  note.beats = beats;

  std::string_view body = token.substr(0, colon);
  // A rest is a note without pitches, so this relies on the caller passing a fresh NoteEvent.
  if (body == "R") return true;
  if (body.starts_with('[')) {
    // The size test refuses "[]"; a chord holding only spaces, "[ ]", gets past it and is caught
    // as empty after the loop.
    if (!body.ends_with(']') || body.size() < 3) return problems.Fail(field, "bad chord in " + quoted);
    body = body.substr(1, body.size() - 2);
    // Chord members are separated by spaces, which the tokenizer kept inside the brackets.
    std::istringstream members{std::string(body)};
    for (std::string member; members >> member;) {
      if (!ParsePitch(member, token, field, note.pitches.emplace_back(), problems)) return false;
    }
    return !note.pitches.empty() || problems.Fail(field, "empty chord in " + quoted);
  }
  return ParsePitch(body, token, field, note.pitches.emplace_back(), problems);
}

// Splits a note string at whitespace, keeping a bracketed chord together, and drops "|" bar lines.
std::vector<std::string_view> NoteTokens(std::string_view text) {
  // The tokens are views into `text` and must not outlive it.
  std::vector<std::string_view> tokens;
  size_t at = 0;
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (at < text.size()) {
    if (isSpace(text[at])) {
      ++at;
      continue;
    }
    const size_t begin = at;
    bool inChord = false;
    // Inside brackets a space does not end the token, so "[C4 E4 G4]:2 R:1" splits into two
    // tokens. An unclosed bracket runs on over the following notes, and ParseNoteToken then
    // refuses the result.
    while (at < text.size() && (inChord || !isSpace(text[at]))) {
      if (text[at] == '[') inChord = true;
      if (text[at] == ']') inChord = false;
      ++at;
    }
    const std::string_view token = text.substr(begin, at - begin);
    // Only a bar line standing alone is dropped; "|C4:1" stays one token and fails as a bad note
    // name.
    if (token != "|") tokens.push_back(token);
  }
  return tokens;
}

bool ReadNotes(const json& notes, std::string_view field, std::vector<NoteEvent>& out, Problems& problems) {
  if (!notes.is_string()) return problems.Fail(field, "must be a string of notes");
  // Bound by reference, so the token views point into the string held by the JSON tree, which
  // outlives the loop.
  const std::string& text = notes.get_ref<const std::string&>();
  for (std::string_view token : NoteTokens(text)) {
    if (!ParseNoteToken(token, field, out.emplace_back(), problems)) return false;
  }
  // Catches a string that is empty or holds nothing but spaces and bar lines.
  return !out.empty() || problems.Fail(field, "has no notes");
}

// Fields may be given singly: an envelope with just an attack keeps the default decay, sustain and
// release.
bool ReadEnvelope(const json& object, std::string_view path, Envelope& envelope, Problems& problems) {
  if (!object.is_object()) return problems.Fail(path, "must be an object");
  return CheckKnownFields(object, path, {"attack", "decay", "sustain", "release"}, problems) &&
         ReadNumber(object, path, "attack", 0.0, 10.0, envelope.attack, problems) &&
         ReadNumber(object, path, "decay", 0.0, 10.0, envelope.decay, problems) &&
         ReadNumber(object, path, "sustain", 0.0, 1.0, envelope.sustain, problems) &&
         ReadNumber(object, path, "release", 0.0, 10.0, envelope.release, problems);
}

// The match is exact, so "Sine" is not accepted.
std::optional<Waveform> WaveformNamed(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, Waveform>, 5> kWaveforms = {{
      {"sine", Waveform::Sine},
      {"square", Waveform::Square},
      {"triangle", Waveform::Triangle},
      {"saw", Waveform::Saw},
      {"noise", Waveform::Noise},
  }};
  for (const auto& [known, waveform] : kWaveforms) {
    if (name == known) return waveform;
  }
  return std::nullopt;
}

// Every pitch, after the voice's octave shift, must lie in the band the synth renders well.
bool CheckPitchRange(const Voice& voice, std::string_view field, Problems& problems) {
  // Each octave doubles the frequency. C8 is about 4186 Hz: with octave 1 it becomes 8372 Hz and
  // passes, with octave 2 it becomes 16744 Hz and is refused. Both ends of a glide are tested.
  const double shift = std::exp2(voice.octave);
  for (const NoteEvent& note : voice.notes) {
    for (const Pitch& pitch : note.pitches) {
      for (double hz : {pitch.startHz * shift, pitch.endHz * shift}) {
        if (hz < kLowestHz || hz > kHighestHz) {
          std::ostringstream message;
          message << "a pitch of " << hz << " Hz (after the octave shift) is outside " << kLowestHz << " to "
                  << kHighestHz << " Hz";
          return problems.Fail(field, message.str());
        }
      }
    }
  }
  return true;
}

// `tempo` must be above zero because the length check divides by it; ReadTune guarantees at least
// 1.
bool ReadVoice(const json& object, const std::string& path, double tempo, Voice& voice, Problems& problems) {
  if (!object.is_object()) return problems.Fail(path, "must be an object");
  if (!CheckKnownFields(object, path, {"waveform", "duty", "volume", "envelope", "octave", "notes"},
                        problems) ||
      !Require(object, path, "waveform", problems) || !Require(object, path, "notes", problems)) {
    return false;
  }

  // Indexing a const JSON object needs the key to exist, which the Require calls above have
  // established.
  const json& waveform = object["waveform"];
  // A value that is not a string takes the nullopt path, since get<std::string>() would throw on
  // it, and so gets the same message as an unknown name.
  const std::optional<Waveform> named =
      waveform.is_string() ? WaveformNamed(waveform.get<std::string>()) : std::nullopt;
  if (!named)
    return problems.Fail(Join(path, "waveform"), "must be one of sine, square, triangle, saw, noise");
  voice.waveform = *named;

  // Needs the waveform read above. A duty on another waveform would have no effect, so it is
  // reported instead of ignored.
  if (object.contains("duty") && voice.waveform != Waveform::Square) {
    return problems.Fail(Join(path, "duty"), "applies only to the square waveform");
  }
  if (!ReadNumber(object, path, "duty", 0.05, 0.95, voice.duty, problems) ||
      !ReadNumber(object, path, "volume", 0.0, 1.0, voice.volume, problems)) {
    return false;
  }
  if (object.contains("envelope") &&
      !ReadEnvelope(object["envelope"], Join(path, "envelope"), voice.envelope, problems)) {
    return false;
  }
  if (const auto octave = object.find("octave"); octave != object.end()) {
    // Compared as a double so that a huge integer cannot wrap into the allowed range.
    if (!octave->is_number_integer() || std::abs(octave->get<double>()) > 4.0) {
      return problems.Fail(Join(path, "octave"), "must be a whole number from -4 to 4");
    }
    // The check above has limited the value to -4 to 4, so the conversion to int cannot overflow.
    // A value written as 1.0 was refused there, as JSON parsing makes it a float.
    voice.octave = octave->get<int>();
  }

  const std::string notesField = Join(path, "notes");
  if (!ReadNotes(object["notes"], notesField, voice.notes, problems) ||
      !CheckPitchRange(voice, notesField, problems)) {
    return false;
  }
  // At tempo 120, 8 beats last 8 * 60 / 120 = 4 seconds. A tune is as long as its longest voice,
  // so limiting each voice limits the whole tune; a length equal to the limit passes.
  double beats = 0.0;
  for (const NoteEvent& note : voice.notes) beats += note.beats;
  if (beats * 60.0 / tempo > kMaxTuneSeconds) {
    return problems.Fail(
        notesField, "lasts longer than " + std::to_string(static_cast<int>(kMaxTuneSeconds)) + " seconds");
  }
  return true;
}

bool ReadTune(const json& root, Tune& tune, Problems& problems) {
  if (!root.is_object()) return problems.Fail("(top level)", "must be an object");
  if (!CheckKnownFields(root, "", {"name", "tempo", "loop", "volume", "voices"}, problems) ||
      !Require(root, "", "name", problems) || !Require(root, "", "tempo", problems) ||
      !Require(root, "", "voices", problems)) {
    return false;
  }

  const json& name = root["name"];
  if (!name.is_string() || name.get_ref<const std::string&>().empty()) {
    return problems.Fail("name", "must be a non-empty string");
  }
  tune.name = name.get<std::string>();
  // The lower bound of 1 keeps the tempo usable as a divisor when the voices are read further
  // down.
  if (!ReadNumber(root, "", "tempo", 1.0, 1000.0, tune.tempo, problems) ||
      !ReadNumber(root, "", "volume", 0.0, 1.0, tune.volume, problems)) {
    return false;
  }
  if (const auto loop = root.find("loop"); loop != root.end()) {
    if (!loop->is_boolean()) return problems.Fail("loop", "must be true or false");
    tune.loop = loop->get<bool>();
  }

  const json& voices = root["voices"];
  if (!voices.is_array() || voices.empty())
    return problems.Fail("voices", "must be a non-empty list of voices");
  // The index in the path counts from 0, so an error in the second voice is reported under
  // "voices[1]".
  for (size_t i = 0; i < voices.size(); ++i) {
    const std::string path = "voices[" + std::to_string(i) + "]";
    if (!ReadVoice(voices[i], path, tune.tempo, tune.voices.emplace_back(), problems)) return false;
  }
  return true;
}

// Parses JSON and notes the first key repeated within one object: the library would silently keep the
// last copy, which hides an authoring mistake.
std::optional<json> ParseJson(std::string_view text, Problems& problems) {
  // A stack with one key set per object still open. Two voices may therefore both have "notes",
  // while a second "notes" within one voice is a repeat.
  std::vector<std::set<std::string>> openObjects;
  std::string duplicate;
  // Returns true for each event so that the parser keeps all values; the callback only watches.
  const json::parser_callback_t watchKeys = [&](int, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::object_start) openObjects.emplace_back();
    if (event == json::parse_event_t::object_end && !openObjects.empty()) openObjects.pop_back();
    if (event == json::parse_event_t::key && !openObjects.empty() && duplicate.empty() &&
        !openObjects.back().insert(parsed.get<std::string>()).second) {
      duplicate = parsed.get<std::string>();
    }
    return true;
  };
  // With exceptions off, a syntax error comes back as a discarded value, which is tested before
  // the duplicate, so broken JSON is reported as such even if a key was repeated earlier.
  json root = json::parse(text.begin(), text.end(), watchKeys, /*allow_exceptions=*/false);
  if (root.is_discarded()) {
    problems.Fail("(file)", "is not valid JSON");
    return std::nullopt;
  }
  if (!duplicate.empty()) {
    problems.Fail(duplicate, "appears twice in one object");
    return std::nullopt;
  }
  return root;
}

}  // namespace

Loaded<Tune> ParseTune(std::string_view jsonText, std::string_view fileName) {
  Problems problems(fileName);
  Loaded<Tune> result;
  // The result of ReadTune can be ignored because each failure has left its text in `problems`. If
  // parsing failed, ReadTune is skipped and the parser's error stands.
  if (const std::optional<json> root = ParseJson(jsonText, problems)) ReadTune(*root, result.value, problems);
  result.error = std::move(problems.Error());
  // A failed load may have filled some fields already; resetting the value keeps a half-read tune
  // from reaching the caller.
  if (!result.Ok()) result.value = Tune{};
  return result;
}

Loaded<Tune> LoadTuneFile(const std::filesystem::path& path) {
  // Binary mode passes the bytes to the parser without newline translation.
  std::ifstream file(path, std::ios::binary);
  // Built by hand in the shape Problems uses, so an unreadable file and a bad field read alike in
  // a log.
  if (!file) return {Tune{}, path.string() + ": (file): cannot be read"};
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  return ParseTune(text, path.string());
}

Loaded<AudioClip> LoadTuneClip(const std::filesystem::path& path, const Synth& synth) {
  Loaded<Tune> tune = LoadTuneFile(path);
  // Passes the loader's error on unchanged with an empty clip, and MakeTuneClip is not called for
  // a tune that failed.
  if (!tune.Ok()) return {AudioClip{}, std::move(tune.error)};
  return {MakeTuneClip(std::move(tune.value), synth), ""};
}

}  // namespace engine
