#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

void WriteToStderr(LogLevel level, std::string_view message) {
  const char* prefix = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
  std::fprintf(stderr, "[%s] %.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

// The one sink of the process. The log is the single place the engine writes diagnostics to, so it is
// deliberately process-wide; it holds no game state.
LogSink& Sink() {
  static LogSink sink = WriteToStderr;
  return sink;
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
  LogSink previous = std::exchange(Sink(), sink ? std::move(sink) : LogSink(WriteToStderr));
  return previous;
}

void Log(LogLevel level, std::string_view message) { Sink()(level, message); }

}  // namespace engine
