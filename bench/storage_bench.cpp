// The cost of the save the game makes most: an encrypted record written atomically (temporary file,
// flush to the device, rename, folder flush) into a save file of about 30 KiB. Target: 5 ms or less.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/SaveFileNames.h"
#include "engine/storage/SaveStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct StudentRecord {
  std::string name;
  int grade = 0;
  int affinity = 0;
  float stress = 0;
  bool council = false;
  std::vector<int> scores;
  template <class V>
  void Visit(V& v) {
    v("name", name);
    v("grade", grade);
    v("affinity", affinity);
    v("stress", stress);
    v("council", council);
    v("scores", scores);
  }
};

std::vector<StudentRecord> MakeClass() {
  std::vector<StudentRecord> students;
  for (int i = 0; i < 150; ++i) {
    students.push_back(
        {"학생" + std::to_string(i),
         1 + i % 3,
         i * 7 % 100,
         0.25f * static_cast<float>(i % 9),
         i % 11 == 0,
         {i % 100, (i * 3) % 100, (i * 5) % 100, (i * 7) % 100, (i * 11) % 100, (i * 13) % 100}});
  }
  return students;
}

void EncryptedAtomicSave(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "chalkbloom-bench-XXXXXX").string();
  const fs::path folder = mkdtemp(pattern.data());
  {
    Preferences prefs(folder / "preferences.json");
    SaveStore store(folder / "saves", prefs);
    const SaveSettings settings{SaveSettings::Location::File, "SaveData", true, "configured-bench-password"};

    std::vector<int> calendar(365);
    for (int day = 0; day < 365; ++day) calendar[static_cast<size_t>(day)] = day * 31 % 17;
    std::vector<std::string> diary;
    for (int day = 1; day <= 180; ++day) diary.push_back(std::to_string(day) + "일차: 오늘은 수업이 길었다.");
    store.Save("calendar", calendar, settings);
    store.Save("diary", diary, settings);
    store.Save("day", 123, settings);

    std::vector<StudentRecord> students = MakeClass();
    for (auto _ : state) {
      students[0].affinity += 1;  // each write saves a changed record, as the game does
      if (!store.Save("students", students, settings)) state.SkipWithError("the save failed");
    }
    state.counters["fileSize"] = benchmark::Counter(
        static_cast<double>(fs::file_size(folder / "saves" / *SaveFileDiskName(settings.file))),
        benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
  }
  fs::remove_all(folder);
}
BENCHMARK(EncryptedAtomicSave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
