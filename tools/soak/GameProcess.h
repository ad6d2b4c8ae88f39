// One run of the game (or the test host) as a child process of the soak: its standard input and output
// are pipes, so a player can send script lines and read `dump -` lines back; its standard error goes to a
// file, where the game's log and a failed line's message end up. It can be killed at any instant.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace chalkbloom::soak {

class GameProcess {
 public:
  // How the child ended: `signal` is non-zero when a signal ended it (a crash, or the soak's kill).
  struct Ending {
    int exitCode = -1;
    int signal = 0;
    std::string Describe() const;
  };

  // Starts `argv` (argv[0] the program); nothing when it cannot be started.
  static std::optional<GameProcess> Start(const std::vector<std::string>& argv,
                                          const std::filesystem::path& errors);
  GameProcess(GameProcess&& other) noexcept;
  GameProcess& operator=(GameProcess&&) = delete;
  GameProcess(const GameProcess&) = delete;
  ~GameProcess();

  // Sends one line; false when the child no longer reads.
  bool Send(const std::string& line);
  // The next line the child writes, or nothing when it closed its output or stayed silent for `timeout`.
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
  // Closes the child's input: a script read from standard input ends there.
  void CloseInput();
  void Kill();
  // Waits for the child to end; a child still running after `timeout` is killed.
  Ending Wait(std::chrono::milliseconds timeout);
  // Whether the child has ended; fills `ending` when it has.
  bool Ended(Ending& ending);
  pid_t Pid() const { return pid_; }

 private:
  GameProcess(pid_t pid, int input, int output) : pid_(pid), input_(input), output_(output) {}

  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string buffered_;
  bool reaped_ = false;
  Ending ending_;
};

}  // namespace chalkbloom::soak
