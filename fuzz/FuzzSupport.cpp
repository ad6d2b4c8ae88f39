/*
 * Prepares the disk side of a fuzz run and rebuilds checksum lines. The first request for the
 * scratch folder creates it and registers its removal at exit; later requests reuse the same path
 * and clear its contents. A setup step that fails aborts with a message on stderr, while a text
 * without the expected first line is an ordinary case that returns nothing.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/SaveCrypto.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

constexpr size_t kChecksumSize = 64;

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "fuzz target setup: %s\n", message.c_str());
  std::abort();
}

fs::path MakeProcessFolder() {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / "chalkbloom-fuzz-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so pattern holds the real path once the call
  // has succeeded.
  if (mkdtemp(pattern.data()) == nullptr) Fail("cannot create a scratch folder under " + base.string());
  return pattern;
}

void RemoveProcessFolder();

// The folder of this process; libFuzzer ends a run with exit(), which removes it. The removal is
// registered after the path is made, so it runs before the path is destroyed.
const fs::path& ProcessFolder() {
  static const fs::path folder = MakeProcessFolder();
  static const bool removedAtExit = std::atexit(RemoveProcessFolder) == 0;
  (void)removedAtExit;
  return folder;
}

void RemoveProcessFolder() {
  std::error_code ec;
  fs::remove_all(ProcessFolder(), ec);
}

}  // namespace

fs::path SourceRoot() { return CHALKBLOOM_SOURCE_DIR; }

std::string SourceFile(std::string_view relativePath) {
  const fs::path path = SourceRoot() / relativePath;
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const fs::path& FreshScratchFolder() {
  const fs::path& folder = ProcessFolder();
  std::error_code ec;
  // The entries are removed but the folder stays, so the returned path keeps its meaning.
  // removeError is separate from ec so that an entry that cannot be removed does not end the loop.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code removeError;
    fs::remove_all(it->path(), removeError);
  }
  return folder;
}

void WriteScratchFile(const fs::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) Fail("cannot write " + path.string());
}

std::optional<std::string> WithRepairedChecksum(std::string_view text, std::string_view marker) {
  // With a 25-character marker the line break must be at index 89 and the body starts at 90. The
  // 64 characters between are not checked, since they are replaced anyway.
  const size_t bodyStart = marker.size() + kChecksumSize + 1;
  if (text.size() < bodyStart || !text.starts_with(marker) || text[bodyStart - 1] != '\n')
    return std::nullopt;
  const std::string_view body = text.substr(bodyStart);
  return std::string(marker) + engine::SaveCrypto::Checksum(body) + "\n" + std::string(body);
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::SetLogSink([](engine::LogLevel, std::string_view) {});
  return 0;
}
