/*
 * Runs a child program with pipes on its standard input and output and its error output in a file.
 * Start forks and hands back the object that owns the process and the parent's two pipe ends. Send
 * and ReadLine exchange whole lines through them, while Ended and Wait collect the exit status.
 * They share reaped_, which keeps the process from being waited for or signalled again once it has
 * been collected.
 */
#include "tools/soak/GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace chalkbloom::soak {
namespace {

GameProcess::Ending FromStatus(int status) {
  GameProcess::Ending ending;
  if (WIFSIGNALED(status)) ending.signal = WTERMSIG(status);
  if (WIFEXITED(status)) ending.exitCode = WEXITSTATUS(status);
  return ending;
}

// The -1 marks the descriptor as closed, so a second call does nothing.
void CloseIfOpen(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

std::string GameProcess::Ending::Describe() const {
  if (signal != 0) return "killed by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
  return "exit " + std::to_string(exitCode);
}

// argv must not be empty, and its first entry must be a path, since execv does not search PATH. A
// program that cannot be executed still yields a GameProcess, whose ending is then exit 127.
std::optional<GameProcess> GameProcess::Start(const std::vector<std::string>& argv,
                                              const std::filesystem::path& errors) {
  int toChild[2];
  int fromChild[2];
  // Close-on-exec keeps the parent's pipe ends out of the child, which could otherwise hold its
  // own input open and never see it end. The copies made by dup2 do not carry the flag.
  if (::pipe2(toChild, O_CLOEXEC) != 0) return std::nullopt;
  if (::pipe2(fromChild, O_CLOEXEC) != 0) {
    ::close(toChild[0]);
    ::close(toChild[1]);
    return std::nullopt;
  }
  // Built before the fork because allocating memory is not async-signal-safe. The pointers refer
  // to the strings in argv.
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const std::string errorFile = errors.string();

  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    const int err = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err < 0 || ::dup2(toChild[0], 0) < 0 || ::dup2(fromChild[1], 1) < 0 || ::dup2(err, 2) < 0) _exit(127);
    ::execv(args[0], args.data());
    // Reached only when execv fails; _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
  }
  ::close(toChild[0]);
  ::close(fromChild[1]);
  if (pid < 0) {
    ::close(toChild[1]);
    ::close(fromChild[0]);
    return std::nullopt;
  }
  // A child that stops reading must not end the soak with SIGPIPE; Send reports it instead.
  ::signal(SIGPIPE, SIG_IGN);
  return GameProcess(pid, toChild[1], fromChild[0]);
}

GameProcess::GameProcess(GameProcess&& other) noexcept
    : pid_(other.pid_),
      input_(other.input_),
      output_(other.output_),
      buffered_(std::move(other.buffered_)),
      reaped_(other.reaped_),
      ending_(other.ending_) {
  // Without these resets the destructor of the moved-from object would close the pipes and kill
  // the child.
  other.pid_ = -1;
  other.input_ = -1;
  other.output_ = -1;
}

GameProcess::~GameProcess() {
  CloseIfOpen(input_);
  CloseIfOpen(output_);
  if (pid_ > 0 && !reaped_) {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
}

// A pipe may take only part of the text, so the loop goes on from what was written.
bool GameProcess::Send(const std::string& line) {
  if (input_ < 0) return false;
  std::string text = line + "\n";
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(input_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The timeout covers the whole call, not each read. If "a\nb" arrives, "a" is returned and "b"
// waits in buffered_ for the rest of its line. Both a timeout and the end of the output give
// nullopt.
std::optional<std::string> GameProcess::ReadLine(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (const size_t end = buffered_.find('\n'); end != std::string::npos) {
      std::string line = buffered_.substr(0, end);
      buffered_.erase(0, end + 1);
      return line;
    }
    if (output_ < 0) return std::nullopt;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Less than a millisecond left rounds down to 0 and counts as timed out.
    if (left.count() <= 0) return std::nullopt;
    pollfd fd{output_, POLLIN, 0};
    const int ready = ::poll(&fd, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    char chunk[65536];
    const ssize_t n = ::read(output_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      CloseIfOpen(output_);
      return std::nullopt;
    }
    buffered_.append(chunk, static_cast<size_t>(n));
  }
}

void GameProcess::CloseInput() { CloseIfOpen(input_); }

void GameProcess::Kill() {
  // Once the child is collected, the system may give its pid to another process.
  if (pid_ > 0 && !reaped_) ::kill(pid_, SIGKILL);
}

bool GameProcess::Ended(Ending& ending) {
  if (!reaped_) {
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    // With WNOHANG, waitpid returns 0 while the child runs; `ending` is then left untouched.
    if (done != pid_) return false;
    reaped_ = true;
    ending_ = FromStatus(status);
  }
  ending = ending_;
  return true;
}

GameProcess::Ending GameProcess::Wait(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  Ending ending;
  while (!Ended(ending)) {
    if (std::chrono::steady_clock::now() > deadline) {
      // The wait below has no time limit, so the kill must come first.
      Kill();
      int status = 0;
      ::waitpid(pid_, &status, 0);
      reaped_ = true;
      ending_ = FromStatus(status);
      return ending_;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return ending;
}

}  // namespace chalkbloom::soak
