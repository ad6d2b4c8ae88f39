// A writer killed at any instant leaves the old or the new data, never a torn file. A child process
// rewrites a large record in a loop and is killed with SIGKILL at several moments; each time a fresh
// store must load one complete generation, no older than the one seen before, and report nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kLines = 600;

std::string Line(int generation, int index) {
  return std::to_string(generation) + ":" + std::to_string(index) +
         " 학생 생활기록부 한 줄, 끝까지 온전해야 함 " +
         std::string(static_cast<size_t>(40 + index % 50), '=');
}

// About 100 KiB of text, so a write takes long enough to be interrupted in the middle.
struct Generation {
  int number = -1;
  std::vector<std::string> lines;
  template <class V>
  void Visit(V& v) {
    v("number", number);
    v("lines", lines);
  }
};

Generation MakeGeneration(int number) {
  Generation g{number, {}};
  for (int i = 0; i < kLines; ++i) g.lines.push_back(Line(number, i));
  return g;
}

bool IsComplete(const Generation& g) {
  if (static_cast<int>(g.lines.size()) != kLines) return false;
  for (int i = 0; i < kLines; ++i) {
    if (g.lines[i] != Line(g.number, i)) return false;
  }
  return true;
}

const SaveSettings kSettings{SaveSettings::Location::File, "SaveData", true, "configured-password"};

struct Stores {
  Stores(const fs::path& folder, StorageReporter reporter)
      : prefs(folder / "preferences.json", reporter), saves(folder / "saves", prefs, reporter) {}
  Preferences prefs;
  SaveStore saves;
};

// One kind of durable data: how to write a generation of it and how to read back what is there.
struct CrashCase {
  const char* label;
  std::function<bool(Stores&, int)> write;
  std::function<std::optional<Generation>(Stores&)> read;
  std::string diskFolder;  // where its temporaries appear
};

std::string Joined(const Generation& g) {
  std::string text;
  for (const std::string& line : g.lines) text += line + "\n";
  return text;
}

const CrashCase kSaveRecord{
    "SaveRecord", [](Stores& s, int n) { return s.saves.Save("big", MakeGeneration(n), kSettings); },
    [](Stores& s) { return s.saves.Load<Generation>("big", kSettings); }, "saves"};

const CrashCase kPreferenceFlush{"PreferenceFlush",
                                 [](Stores& s, int n) {
                                   s.prefs.SetInt("generation", n);
                                   s.prefs.SetString("big", Joined(MakeGeneration(n)));
                                   return s.prefs.Flush();
                                 },
                                 [](Stores& s) -> std::optional<Generation> {
                                   if (!s.prefs.HasKey("generation")) return std::nullopt;
                                   Generation g = MakeGeneration(s.prefs.GetInt("generation", -1));
                                   if (Joined(g) != s.prefs.GetString("big")) g.lines.pop_back();
                                   return g;
                                 },
                                 ""};

struct KillMoment {
  int delayMicroseconds;
  bool afterTemporaryAppears;
};

void PrintTo(const CrashCase& row, std::ostream* out) { *out << row.label; }

class KilledWriter : public ::testing::TestWithParam<CrashCase> {
 protected:
  KilledWriter() {
    std::string pattern = (fs::temp_directory_path() / "chalkbloom-crash-XXXXXX").string();
    folder = mkdtemp(pattern.data());
  }
  ~KilledWriter() override { fs::remove_all(folder); }

  bool HasTemporary() const {
    std::error_code ec;
    for (fs::directory_iterator it(folder / GetParam().diskFolder, ec), end; !ec && it != end;
         it.increment(ec)) {
      if (it->path().filename().string().find(kTemporaryMarker) != std::string::npos) return true;
    }
    return false;
  }

  // Kills the writer at one moment: `delayMicroseconds` after it started, or that long after a
  // temporary file appeared, which lands the kill in the middle of a write.
  void KillWriter(pid_t pid, const KillMoment& moment) const {
    if (moment.afterTemporaryAppears) {
      for (int polls = 0; polls < 200000 && !HasTemporary(); ++polls) {
      }
    }
    usleep(static_cast<useconds_t>(moment.delayMicroseconds));
    kill(pid, SIGKILL);
  }

  // Starts a child that writes generations first, first + 1, ... until it is killed, and returns its pid
  // once it has opened its stores.
  pid_t StartWriter(int first) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
      close(ready[0]);
      try {
        Stores stores(folder, [](std::string_view) {});
        const char byte = 1;
        if (write(ready[1], &byte, 1) != 1) _exit(2);
        for (int n = first;; ++n) {
          if (!GetParam().write(stores, n)) _exit(3);
        }
      } catch (...) {
        _exit(4);
      }
    }
    close(ready[1]);
    char byte = 0;
    const bool started = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    return started ? pid : -1;
  }

  fs::path folder;
};

TEST_P(KilledWriter, LeavesTheOldOrTheNewGenerationNeverATornOne) {
  {
    Stores stores(folder, [](std::string_view line) { ADD_FAILURE() << line; });
    ASSERT_TRUE(GetParam().write(stores, 0));
  }
  int seen = 0;
  int killedMidWrite = 0;
  const std::vector<KillMoment> moments = {{0, false},      {500, false},    {2000, false}, {6000, false},
                                           {15000, false},  {40000, false},  {0, true},     {20, true},
                                           {80, true},      {200, true},     {500, true},   {1000, true},
                                           {120000, false}, {300000, false}, {3000, true}};
  for (const KillMoment& moment : moments) {
    const pid_t pid = StartWriter(seen + 1);
    ASSERT_GT(pid, 0);
    KillWriter(pid, moment);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << status;
    if (HasTemporary()) ++killedMidWrite;

    std::vector<std::string> reports;
    Stores stores(folder, [&reports](std::string_view line) { reports.emplace_back(line); });
    EXPECT_FALSE(HasTemporary()) << "opening the stores removes what the killed writer left";
    const std::optional<Generation> loaded = GetParam().read(stores);
    ASSERT_TRUE(loaded.has_value()) << "kill moment " << moment.delayMicroseconds << " us";
    ASSERT_TRUE(IsComplete(*loaded)) << "torn generation, kill moment " << moment.delayMicroseconds << " us";
    EXPECT_GE(loaded->number, seen);
    EXPECT_TRUE(reports.empty()) << reports.front();
    seen = loaded->number;
  }
  // Without these the loop would prove nothing: new generations were written, and kills hit writes.
  EXPECT_GT(seen, 0);
  EXPECT_GT(killedMidWrite, 0);
  RecordProperty("generationsWritten", seen);
  RecordProperty("killsDuringAWrite", killedMidWrite);
}

INSTANTIATE_TEST_SUITE_P(Stores, KilledWriter, ::testing::Values(kSaveRecord, kPreferenceFlush),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace engine
