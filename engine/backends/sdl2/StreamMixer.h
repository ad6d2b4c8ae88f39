// Mixes voices, each a stream read as it plays, into the sound card's buffer: the window's sound device
// keeps one for the long tunes, rendered while they play, and one for the short sounds, read from their
// converted samples. The device's audio callback runs both on the audio thread; nothing here names SDL,
// so tests drive it directly.
//
// Ownership between the two threads. The main thread (the device's Play, SetVolume, Stop, IsPlaying,
// SetPaused) owns a slot while it is free: it puts a stream in and hands the slot over by marking it
// playing. From then on only the audio thread reads the stream, until it hands the slot back by marking
// it ended (a voice that played out) or stopped (after the main thread asked it to let go); the main
// thread frees the stream only after that. Every hand-over is one atomic store or exchange of the slot's
// state, so neither thread ever waits for the other, and the audio thread never allocates or frees.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/platform/AudioClip.h"

namespace engine {

class StreamMixer {
 public:
  // Streamed voices that can sound at once unless said otherwise (background tunes).
  static constexpr int kSlots = 8;
  // Full volume, as SDL's own mixing has it: a sample is scaled by volume / kMaxVolume.
  static constexpr int kMaxVolume = 128;
  // Frames a stream is read in at a time; sized once, before the audio thread first runs.
  static constexpr size_t kReadFrames = 1024;

  // `deviceChannels`: the channels of the card's interleaved frames. Every stream gives frames of
  // `streamChannels`: 1 (mono, sounding the same on each device channel) or the device's own channels.
  // `slots`: the voices that can sound at once.
  explicit StreamMixer(int deviceChannels, int streamChannels = 1, int slots = kSlots);
  StreamMixer(const StreamMixer&) = delete;
  StreamMixer& operator=(const StreamMixer&) = delete;

  // Main thread. Starts a mono stream at `volume` (0 to kMaxVolume) and returns its slot, or -1 when
  // every slot is taken.
  int Start(std::unique_ptr<ISampleStream> stream, int volume);
  void SetVolume(int slot, int volume);
  // Stops the slot's stream; the slot is free again once the audio thread has let it go.
  void Stop(int slot);
  // Whether the slot's stream still sounds (a paused one does); false once it has played out.
  bool IsPlaying(int slot) const;
  // Holds every stream in place, or lets them go on from where they stood.
  void SetPaused(bool paused);

  int Slots() const { return static_cast<int>(slots_.size()); }

  // Audio thread. Adds every playing stream onto `out` (interleaved frames of the device channels),
  // saturating at the 16-bit limits.
  void MixInto(std::span<int16_t> out);

 private:
  enum State : int { kFree, kPlaying, kEnded, kStopping, kStopped };
  struct Slot {
    std::atomic<int> state{kFree};
    std::atomic<int> volume{kMaxVolume};
    std::unique_ptr<ISampleStream> stream;
  };
  // Main thread: frees the streams the audio thread has let go.
  void Reclaim();
  static void Free(Slot& slot);
  void MixSlot(Slot& slot, std::span<int16_t> out);

  int channels_;
  // 1, or channels_ (then a stream's frame is added channel by channel).
  int streamChannels_;
  // Made once at its size; never resized, so the audio thread can read it while the main thread works.
  std::vector<Slot> slots_;
  std::atomic<bool> paused_{false};
  // The audio thread's scratch for one read.
  std::vector<int16_t> block_;
};

}  // namespace engine
