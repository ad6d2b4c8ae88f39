/*
 * Turns a saved game's name into a pair of file paths and answers each call from the disk. Open,
 * Read and Commit each check the sign-in and then derive the path from the name again; no file
 * stays open and no content is cached between calls. Metadata passes through JSON text, whose
 * writer and reader here must agree on field names and kinds. Storage trouble is worded for the
 * reporter, while the callback gets only a status.
 */
#include "engine/services/LocalSavedGameService.h"

#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <utility>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveFileNames.h"
#include "engine/storage/StorageText.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using std::chrono::milliseconds;
using std::chrono::system_clock;

constexpr std::string_view kFormat = "chalkbloom-saved-game";
// ParseMetadata accepts this number alone. Raising it without also reading the old layout would
// make LoadMetadata treat existing metadata files as damaged and move them aside.
constexpr int kVersion = 1;
constexpr std::string_view kMetadataSuffix = ".meta.json";

// The view borrows the vector's memory, so the bytes must outlive its use.
std::string_view AsText(const SavedGameBytes& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string MetadataJson(std::string_view description, milliseconds playedTime,
                         system_clock::time_point modified) {
  const json document = {
      {"format", kFormat},
      {"version", kVersion},
      {"description", std::string(description)},
      {"playedTimeMs", playedTime.count()},
      {"modifiedMs", std::chrono::duration_cast<milliseconds>(modified.time_since_epoch()).count()},
  };
  // dump throws on a string that is not UTF-8, so the description must be checked before it gets
  // here, as Commit does.
  return document.dump(2) + "\n";
}

// Nothing when the text is not metadata this version wrote. Every field is checked for its kind before it
// is read, because a hand-edited file must not make the reader throw.
std::optional<SavedGameMetadata> ParseMetadata(const std::string& text) {
  // With exceptions off, unparsable text gives a discarded value, which is not an object and so
  // fails the next test.
  const json document = json::parse(text, nullptr, false);
  if (!document.is_object()) return std::nullopt;
  // Gives a pointer into document, or null when the key is missing or its value is of another
  // kind, so one null test covers both. A playedTimeMs of 1.5 or "1500" counts as absent.
  const auto field = [&document](const char* key, bool (json::*isKind)() const noexcept) -> const json* {
    const auto it = document.find(key);
    return it != document.end() && ((*it).*isKind)() ? &*it : nullptr;
  };
  const json* format = field("format", &json::is_string);
  const json* version = field("version", &json::is_number_integer);
  const json* description = field("description", &json::is_string);
  const json* playedTime = field("playedTimeMs", &json::is_number_integer);
  const json* modified = field("modifiedMs", &json::is_number_integer);
  if (!format || *format != kFormat || !version || *version != kVersion || !description || !playedTime ||
      !modified)
    return std::nullopt;
  SavedGameMetadata metadata;
  metadata.description = description->get<std::string>();
  metadata.playedTime = milliseconds(playedTime->get<int64_t>());
  metadata.modified = system_clock::time_point(milliseconds(modified->get<int64_t>()));
  if (metadata.playedTime.count() < 0) return std::nullopt;
  return metadata;
}

}  // namespace

LocalSavedGameService::LocalSavedGameService(const fs::path& dataFolder, StorageReporter reporter,
                                             WallClock now)
    : folder_(dataFolder / "cloud"), reporter_(std::move(reporter)), now_(std::move(now)) {
  // A run that stopped between creating a temporary file and renaming it leaves that file behind.
  // Clearing happens here, before this service has written anything of its own; a folder that does
  // not exist yet is no error.
  RemoveLeftoverTemporaries(folder_);
}

void LocalSavedGameService::SignIn(std::function<void(bool signedIn)> done) {
  // Set before the callback runs, so `done` may call Open at once.
  signedIn_ = true;
  done(signedIn_);
}

std::optional<fs::path> LocalSavedGameService::DataFile(std::string_view name) const {
  std::optional<std::string> diskName = SaveFileDiskName(name);
  if (!diskName) return std::nullopt;
  return folder_ / *diskName;
}

fs::path LocalSavedGameService::MetadataFile(const fs::path& dataFile) {
  fs::path file = dataFile;
  // Appends to the file name itself, where '/' would add a folder level: "cloud/a" becomes
  // "cloud/a.meta.json".
  file += kMetadataSuffix;
  return file;
}

SavedGameMetadata LocalSavedGameService::LoadMetadata(const fs::path& dataFile) const {
  const fs::path file = MetadataFile(dataFile);
  std::error_code ec;
  // Missing metadata is not damage: a first commit cut short after its bytes leaves this state, so
  // the defaults are returned without a report.
  if (!fs::exists(file, ec)) return {};
  std::optional<std::string> text = ReadWholeFile(file);
  if (text) {
    if (std::optional<SavedGameMetadata> metadata = ParseMetadata(*text)) return *metadata;
  }
  // Moving the file keeps its content from being overwritten by the next commit, and the next Open
  // finds no metadata and does not report it again. A file that cannot be read takes this path
  // too.
  std::optional<fs::path> aside = MoveAside(file);
  reporter_("saved-game metadata " + file.string() + " is damaged; " +
            (aside ? "moved to " + aside->string() : std::string("could not move it aside")) +
            "; reading it as empty");
  return {};
}

void LocalSavedGameService::Open(std::string_view name,
                                 std::function<void(SavedGameStatus, SavedGameHandle)> done) {
  if (!signedIn_) return done(SavedGameStatus::NotSignedIn, {});
  std::optional<fs::path> dataFile = DataFile(name);
  if (!dataFile) {
    reporter_("saved-game name " + QuotedForReport(name) + " is refused");
    return done(SavedGameStatus::InvalidName, {});
  }
  SavedGameHandle handle;
  handle.name = std::string(name);
  std::error_code ec;
  // The bytes file alone decides whether the game exists. Nothing is written here; a new name
  // reaches the disk with its first Commit.
  handle.exists = fs::exists(*dataFile, ec);
  if (handle.exists) handle.metadata = LoadMetadata(*dataFile);
  done(SavedGameStatus::Ok, std::move(handle));
}

void LocalSavedGameService::Read(const SavedGameHandle& handle,
                                 std::function<void(SavedGameStatus, SavedGameBytes)> done) {
  if (!signedIn_) return done(SavedGameStatus::NotSignedIn, {});
  // The handle is a plain value the caller could have changed, so its name is checked again.
  std::optional<fs::path> dataFile = DataFile(handle.name);
  if (!dataFile) return done(SavedGameStatus::InvalidName, {});
  std::error_code ec;
  // Tested apart from the read so that a missing file is NotFound and an unreadable one
  // StorageError. The handle's own exists flag is not used, so a handle opened before the first
  // commit can read what was committed since.
  if (!fs::exists(*dataFile, ec)) return done(SavedGameStatus::NotFound, {});
  std::optional<std::string> content = ReadWholeFile(*dataFile);
  if (!content) {
    reporter_("cannot read saved game " + dataFile->string());
    return done(SavedGameStatus::StorageError, {});
  }
  done(SavedGameStatus::Ok, SavedGameBytes(content->begin(), content->end()));
}

void LocalSavedGameService::Commit(const SavedGameHandle& handle, const SavedGameBytes& bytes,
                                   std::string_view description, milliseconds playedTime,
                                   std::function<void(SavedGameStatus)> done) {
  if (!signedIn_) return done(SavedGameStatus::NotSignedIn);
  std::optional<fs::path> dataFile = DataFile(handle.name);
  if (!dataFile) return done(SavedGameStatus::InvalidName);
  // Checked before the disk is touched, so a refused commit leaves the previous bytes and metadata
  // as they were.
  if (!IsUtf8Text(description) || playedTime.count() < 0) return done(SavedGameStatus::InvalidMetadata);

  std::error_code ec;
  // The returned bool is false when the folder is already there, so only ec tells a failure.
  fs::create_directories(folder_, ec);
  std::string error;
  if (ec) {
    error = "cannot create " + folder_.string() + ": " + ec.message();
  } else if (WriteFileAtomically(*dataFile, AsText(bytes), &error) &&
             WriteFileAtomically(MetadataFile(*dataFile), MetadataJson(description, playedTime, now_()),
                                 &error)) {
    return done(SavedGameStatus::Ok);
  }
  // StorageError does not mean the old saved game is intact: the new bytes are already in place if
  // the metadata write failed, or if only the folder flush after the rename did.
  reporter_("cannot commit saved game " + QuotedForReport(handle.name) + ": " + error);
  done(SavedGameStatus::StorageError);
}

}  // namespace engine
