#include "engine/backends/sdl2/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/platform/CanvasFit.h"

namespace engine {
namespace {

// Room left for the desktop's panels and the window frame when a window is shrunk to fit.
constexpr float kDesktopShare = 0.9f;

// Hints that must be in place before SDL starts its video.
uint32_t PrepareVideo() {
  // The app's own main() is the entry point, not SDL's.
  SDL_SetMainReady();
  // The back key arrives as a key press instead of closing the app on Android.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // Touches are delivered once, as touches; the mouse stays the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Let the IME show its own candidate list while a Korean word is being composed.
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  return SDL_INIT_VIDEO | SDL_INIT_EVENTS;
}

// The requested size, shrunk (keeping its shape) to fit the usable desktop.
SDL_Point FitToDesktop(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.w <= 0 || desktop.h <= 0)
    return {width, height};
  const float room = std::min(kDesktopShare * desktop.w / width, kDesktopShare * desktop.h / height);
  if (room >= 1) return {width, height};
  return {std::max(1, static_cast<int>(width * room)), std::max(1, static_cast<int>(height * room))};
}

InputEvent Event(InputType type, Vec2 position = {}) {
  InputEvent event;
  event.type = type;
  event.position = position;
  return event;
}

InputEvent TextEvent(InputType type, const char* text) {
  InputEvent event = Event(type);
  event.text = ToValidUtf8(text);
  return event;
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Open(const SdlWindowOptions& options) {
  auto platform = std::make_unique<SdlPlatform>(Token{}, options);
  if (!platform->ready_) return nullptr;
  return platform;
}

SdlPlatform::SdlPlatform(Token, const SdlWindowOptions& options)
    : start_(SteadyClock::now()),
      nextFrame_(start_),
      video_(PrepareVideo()),
      endsWithProcess_(options.endsWithProcess) {
  if (!video_.Ok()) {
    LogError(std::string("window: SDL cannot start its video: ") + SDL_GetError());
    return;
  }
  const SDL_Point size = FitToDesktop(options.width, options.height);
  window_.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) {
    LogError(std::string("window: SDL cannot open a window: ") + SDL_GetError());
    return;
  }
  renderer_ = std::make_unique<SdlRenderer>(*window_, options.assetRoot, options.rasterCacheFolder);
  if (!renderer_->Ready()) return;
  // SDL turns text input on with the video on desktops; the IME should only wake for a focused field.
  SDL_StopTextInput();
  audio_ = std::make_unique<SdlAudioDevice>([this] { return Now(); });
  ready_ = true;
}

// The sound and the renderer go before the window, and the window before SDL's video.
SdlPlatform::~SdlPlatform() {
  if (audio_ && endsWithProcess_) audio_->LeaveOpenUntilExit();
  audio_.reset();
  renderer_.reset();
  window_.reset();
}

DisplaySize SdlPlatform::Display() const { return renderer_ ? renderer_->OutputSize() : DisplaySize{0, 0}; }

double SdlPlatform::Now() const { return std::chrono::duration<double>(SteadyClock::now() - start_).count(); }

Vec2 SdlPlatform::PixelsPerWindowUnit() const {
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
  const DisplaySize drawable = Display();
  if (windowWidth <= 0 || windowHeight <= 0 || drawable.width <= 0 || drawable.height <= 0) return {1, 1};
  return {static_cast<float>(drawable.width) / windowWidth,
          static_cast<float>(drawable.height) / windowHeight};
}

void SdlPlatform::PollEvents(std::vector<InputEvent>& out) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Translate(event, out);
}

void SdlPlatform::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  const Vec2 ratio = PixelsPerWindowUnit();
  auto fromWindow = [&](float x, float y) { return Vec2{x * ratio.x, y * ratio.y}; };
  const DisplaySize drawable = Display();
  auto fromTouch = [&](float x, float y) { return Vec2{x * drawable.width, y * drawable.height}; };

  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      out.push_back(Event(InputType::Quit));
      break;
    // The mouse and a finger are one pointer: whichever pressed first owns it until it is released.
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || mouseDown_ ||
          finger_) {
        break;
      }
      mouseDown_ = true;
      // Keeps the release coming when a drag leaves the window.
      SDL_CaptureMouse(SDL_TRUE);
      out.push_back(Event(InputType::PointerDown, fromWindow(event.button.x, event.button.y)));
      break;
    case SDL_MOUSEMOTION:
      // A phone has no hover, so only a held button moves the pointer.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      out.push_back(Event(InputType::PointerMove, fromWindow(event.motion.x, event.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_)
        break;
      mouseDown_ = false;
      SDL_CaptureMouse(SDL_FALSE);
      out.push_back(Event(InputType::PointerUp, fromWindow(event.button.x, event.button.y)));
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      // Positive is away from the player (scrolling up), whichever way the system flips the wheel.
      float delta = event.wheel.preciseY;
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
      if (delta == 0) break;
      InputEvent scroll = Event(InputType::Scroll, fromWindow(event.wheel.mouseX, event.wheel.mouseY));
      scroll.delta = delta;
      out.push_back(scroll);
      break;
    }
    case SDL_FINGERDOWN:
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || finger_ || mouseDown_) break;
      finger_ = event.tfinger.fingerId;
      out.push_back(Event(InputType::PointerDown, fromTouch(event.tfinger.x, event.tfinger.y)));
      break;
    case SDL_FINGERMOTION:
      if (finger_ != event.tfinger.fingerId) break;
      out.push_back(Event(InputType::PointerMove, fromTouch(event.tfinger.x, event.tfinger.y)));
      break;
    case SDL_FINGERUP:
      if (finger_ != event.tfinger.fingerId) break;
      finger_.reset();
      out.push_back(Event(InputType::PointerUp, fromTouch(event.tfinger.x, event.tfinger.y)));
      break;
    case SDL_KEYDOWN:
      TranslateKey(event.key, out);
      break;
    case SDL_TEXTINPUT:
      composing_ = false;
      out.push_back(TextEvent(InputType::TextInput, event.text.text));
      break;
    case SDL_TEXTEDITING:
      composing_ = event.edit.text[0] != '\0';
      out.push_back(TextEvent(InputType::TextEditing, event.edit.text));
      break;
    default:
      break;
  }
}

void SdlPlatform::TranslateKey(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out) {
  const bool repeat = key.repeat != 0;
  switch (key.keysym.scancode) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      // One press, one Back: a held key must not close screen after screen.
      if (!repeat) out.push_back(Event(InputType::Back));
      break;
    case SDL_SCANCODE_BACKSPACE:
      // While the IME composes, Backspace edits the composition, not the committed text. A held
      // Backspace keeps deleting, as players expect.
      if (!composing_) out.push_back(Event(InputType::Backspace));
      break;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      if (!repeat && !composing_) out.push_back(Event(InputType::Submit));
      break;
    case SDL_SCANCODE_F12:
      if (!repeat) screenshotRequested_ = true;
      break;
    default:
      break;
  }
}

void SdlPlatform::SetTextInput(bool enabled, const RectF& area) {
  if (!enabled) {
    if (textInput_) SDL_StopTextInput();
    textInput_ = false;
    composing_ = false;
    return;
  }
  const DisplaySize drawable = Display();
  const RectF pixels = CanvasFit::For(drawable.width, drawable.height).CanvasToWindow(area);
  const Vec2 ratio = PixelsPerWindowUnit();
  SDL_Rect rect{
      static_cast<int>(std::lround(pixels.x / ratio.x)), static_cast<int>(std::lround(pixels.y / ratio.y)),
      static_cast<int>(std::lround(pixels.w / ratio.x)), static_cast<int>(std::lround(pixels.h / ratio.y))};
  SDL_SetTextInputRect(&rect);
  if (!textInput_) SDL_StartTextInput();
  textInput_ = true;
}

void SdlPlatform::SetVSync(bool enabled) { renderer_->SetVSync(enabled); }

void SdlPlatform::PaceFrame() {
  const SteadyClock::time_point now = SteadyClock::now();
  if (targetFrameRate_ <= 0) {
    nextFrame_ = now;
    return;
  }
  const auto period = std::chrono::duration_cast<SteadyClock::duration>(
      std::chrono::duration<double>(1.0 / targetFrameRate_));
  nextFrame_ += period;
  // More than a frame behind (a load, a dragged window): start the rhythm afresh from now.
  if (nextFrame_ + period < now) {
    nextFrame_ = now;
    return;
  }
  if (nextFrame_ > now) std::this_thread::sleep_until(nextFrame_);
}

bool SdlPlatform::TakeScreenshotRequest() { return std::exchange(screenshotRequested_, false); }

}  // namespace engine
