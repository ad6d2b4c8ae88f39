#include "engine/backends/sdl2/StreamMixer.h"

#include <algorithm>
#include <limits>

namespace engine {

StreamMixer::StreamMixer(int deviceChannels, int streamChannels, int slots)
    : channels_(std::max(deviceChannels, 1)),
      streamChannels_(streamChannels == channels_ ? channels_ : 1),
      slots_(static_cast<size_t>(std::max(slots, 1))),
      block_(kReadFrames * static_cast<size_t>(streamChannels_), 0) {}

void StreamMixer::Free(Slot& slot) {
  slot.stream.reset();
  slot.state.store(kFree, std::memory_order_relaxed);
}

void StreamMixer::Reclaim() {
  for (Slot& slot : slots_) {
    if (slot.state.load(std::memory_order_acquire) == kStopped) Free(slot);
  }
}

int StreamMixer::Start(std::unique_ptr<ISampleStream> stream, int volume) {
  if (!stream) return -1;
  Reclaim();
  for (int i = 0; i < Slots(); ++i) {
    Slot& slot = slots_[static_cast<size_t>(i)];
    if (slot.state.load(std::memory_order_relaxed) != kFree) continue;
    slot.stream = std::move(stream);
    slot.volume.store(std::clamp(volume, 0, kMaxVolume), std::memory_order_relaxed);
    // The release store publishes the stream to the audio thread.
    slot.state.store(kPlaying, std::memory_order_release);
    return i;
  }
  return -1;
}

void StreamMixer::SetVolume(int slot, int volume) {
  if (slot < 0 || slot >= Slots()) return;
  slots_[static_cast<size_t>(slot)].volume.store(std::clamp(volume, 0, kMaxVolume),
                                                 std::memory_order_relaxed);
}

void StreamMixer::Stop(int slot) {
  if (slot < 0 || slot >= Slots()) return;
  Slot& s = slots_[static_cast<size_t>(slot)];
  int expected = kPlaying;
  // A playing stream may be in the middle of a read: the audio thread lets it go at its next mix.
  if (s.state.compare_exchange_strong(expected, kStopping, std::memory_order_acq_rel)) return;
  // One that has played out is the main thread's again already.
  if (expected == kEnded) Free(s);
}

bool StreamMixer::IsPlaying(int slot) const {
  if (slot < 0 || slot >= Slots()) return false;
  return slots_[static_cast<size_t>(slot)].state.load(std::memory_order_acquire) == kPlaying;
}

void StreamMixer::SetPaused(bool paused) { paused_.store(paused, std::memory_order_relaxed); }

void StreamMixer::MixInto(std::span<int16_t> out) {
  const bool paused = paused_.load(std::memory_order_relaxed);
  for (Slot& slot : slots_) {
    const int state = slot.state.load(std::memory_order_acquire);
    if (state == kStopping) {
      slot.state.store(kStopped, std::memory_order_release);
    } else if (state == kPlaying && !paused) {
      MixSlot(slot, out);
    }
  }
}

void StreamMixer::MixSlot(Slot& slot, std::span<int16_t> out) {
  const int volume = slot.volume.load(std::memory_order_relaxed);
  const size_t frames = out.size() / static_cast<size_t>(channels_);
  constexpr int kLowest = std::numeric_limits<int16_t>::min();
  constexpr int kHighest = std::numeric_limits<int16_t>::max();
  size_t done = 0;
  const auto streamChannels = static_cast<size_t>(streamChannels_);
  while (done < frames) {
    const size_t count = std::min(kReadFrames, frames - done);
    const size_t own = slot.stream->Read(std::span<int16_t>(block_.data(), count * streamChannels));
    for (size_t i = 0; i < count; ++i) {
      // Scaled as SDL_MixAudioFormat scales a sound, so the sounds keep the loudness they had.
      const int16_t* from = block_.data() + i * streamChannels;
      int16_t* frame = out.data() + (done + i) * static_cast<size_t>(channels_);
      for (int c = 0; c < channels_; ++c) {
        const int sample = from[streamChannels == 1 ? 0 : static_cast<size_t>(c)] * volume / kMaxVolume;
        frame[c] = static_cast<int16_t>(std::clamp(frame[c] + sample, kLowest, kHighest));
      }
    }
    done += count;
    if (own < count) {
      int expected = kPlaying;
      // The main thread may have asked for a stop meanwhile; then the slot is simply let go.
      if (!slot.state.compare_exchange_strong(expected, kEnded, std::memory_order_acq_rel)) {
        slot.state.store(kStopped, std::memory_order_release);
      }
      return;
    }
  }
}

}  // namespace engine
