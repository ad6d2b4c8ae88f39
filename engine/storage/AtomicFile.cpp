#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Closes a POSIX descriptor on every path out of a function.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  // Closes now so that a failing close (which can report a deferred write error) is seen by the caller.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool Fail(std::string* error, std::string_view what, const fs::path& path) {
  if (error != nullptr) *error = std::string(what) + " " + path.string() + ": " + std::strerror(errno);
  return false;
}

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// A rename is only durable once the folder entry itself has reached the device.
bool SyncFolder(const fs::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.Get() >= 0 && ::fsync(fd.Get()) == 0;
}

}  // namespace

bool WriteFileAtomically(const fs::path& target, std::string_view content, std::string* error) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string pattern = (folder / target.filename()).string();
  pattern += kTemporaryMarker;
  pattern += "XXXXXX";
  std::vector<char> temporaryName(pattern.begin(), pattern.end());
  temporaryName.push_back('\0');

  FileDescriptor fd(::mkstemp(temporaryName.data()));
  if (fd.Get() < 0) return Fail(error, "cannot create a temporary file beside", target);
  const fs::path temporary(temporaryName.data());

  const bool written = WriteAll(fd.Get(), content) && ::fsync(fd.Get()) == 0;
  if (!written || !fd.Close()) {
    Fail(error, "cannot write", temporary);
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    Fail(error, "cannot rename a temporary file over", target);
    ::unlink(temporary.c_str());
    return false;
  }
  // The new content is in place; a failed folder flush only weakens durability after a power loss,
  // but the caller must still hear about it.
  if (!SyncFolder(folder)) return Fail(error, "cannot flush the folder", folder);
  return true;
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
  // Plain descriptor reads: a stream would throw from the middle of the read when the device fails
  // (EIO) or the name is a folder (EISDIR), and those must count as an unreadable file like any other.
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) return std::nullopt;
  struct stat facts {};
  if (::fstat(fd.Get(), &facts) != 0 || !S_ISREG(facts.st_mode)) return std::nullopt;
  std::string content;
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (got == 0) return content;
    content.append(buffer, static_cast<size_t>(got));
  }
}

int RemoveLeftoverTemporaries(const fs::path& folder) {
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.find(kTemporaryMarker) == std::string::npos) continue;
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) ++removed;
  }
  return removed;
}

std::optional<fs::path> MoveAside(const fs::path& file) {
  for (int attempt = 1; attempt < 1000; ++attempt) {
    fs::path aside = file;
    aside += attempt == 1 ? std::string(".damaged") : ".damaged-" + std::to_string(attempt);
    std::error_code ec;
    if (fs::exists(aside, ec) || ec) continue;
    fs::rename(file, aside, ec);
    if (ec) return std::nullopt;
    return aside;
  }
  return std::nullopt;
}

}  // namespace engine
