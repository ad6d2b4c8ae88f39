#include "engine/services/LocalLinkOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/Links.h"
#include "engine/storage/StorageText.h"

namespace engine {
namespace {

void WriteErrno(int fd) {
  const int error = errno;
  // Nothing can be done in a dying child if this fails; the parent then reads an end of file.
  [[maybe_unused]] const ssize_t written = ::write(fd, &error, sizeof error);
}

// Runs in the forked child, which may share the process with other threads: only calls that are safe
// after fork are made. The child starts the program in a grandchild and ends at once, so the game's wait
// for it is short and the grandchild, reparented to the system, is reaped there.
[[noreturn]] void StartGrandchild(char* const argv[], int errorPipe) {
  const pid_t grandchild = ::fork();
  if (grandchild != 0) {
    if (grandchild < 0) WriteErrno(errorPipe);
    ::_exit(grandchild < 0 ? 1 : 0);
  }
  // Descriptors the game opened without close-on-exec must not leak into the browser.
  ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
  ::execvp(argv[0], argv);
  WriteErrno(errorPipe);
  ::_exit(127);
}

}  // namespace

bool LocalLinkOpener::Open(std::string_view link) {
  if (!IsOpenableLink(link)) {
    LogWarning("refused to open the link " + QuotedForReport(link));
    return false;
  }
  // Everything the child needs is prepared before the fork. The link is one argument of its own, and an
  // accepted link starts with its scheme, so the program cannot take it for an option either.
  std::string program = program_;
  std::string argument(link);
  char* const argv[] = {program.data(), argument.data(), nullptr};

  // The write end closes when the program starts; until then a failure arrives through it as an errno.
  int errorPipe[2];
  if (::pipe2(errorPipe, O_CLOEXEC) != 0) {
    LogError(std::string("cannot open a link: no pipe: ") + std::strerror(errno));
    return false;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(errorPipe[0]);
    StartGrandchild(argv, errorPipe[1]);
  }
  const int forkError = errno;
  ::close(errorPipe[1]);
  if (child < 0) {
    ::close(errorPipe[0]);
    LogError(std::string("cannot open a link: ") + std::strerror(forkError));
    return false;
  }
  while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  int childError = 0;
  ssize_t got;
  do {
    got = ::read(errorPipe[0], &childError, sizeof childError);
  } while (got < 0 && errno == EINTR);
  ::close(errorPipe[0]);
  if (got == static_cast<ssize_t>(sizeof childError)) {
    LogError("cannot start " + program_ + " to open a link: " + std::strerror(childError));
    return false;
  }
  return true;
}

}  // namespace engine
