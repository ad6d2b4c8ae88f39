// The window backend's drawing: an SDL renderer (accelerated where available, software otherwise)
// drawing the reference canvas through the window's CanvasFit, with black letterbox bars. Sprites
// come from <asset root>/art (see SpriteCache), text from <asset root>/fonts/NanumGothic.ttf (see
// SdlFont), and each frame is drawn into an offscreen texture that is then copied to the window, so the
// last presented frame can always be read back for a screenshot. Every SDL failure is logged and the
// renderer degrades (draws less, or nothing) instead of failing. Owned by SdlPlatform.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/sdl2/DrawList.h"
#include "engine/backends/sdl2/FillGeometry.h"
#include "engine/backends/sdl2/LruCache.h"
#include "engine/backends/sdl2/SdlFont.h"
#include "engine/backends/sdl2/SdlHandles.h"
#include "engine/backends/sdl2/SpriteCache.h"
#include "engine/backends/sdl2/WindowTextMetrics.h"
#include "engine/platform/CanvasFit.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Renderer.h"

namespace engine {

class SdlRenderer final : public IRenderer {
 public:
  // Rendered lines kept as textures: a screen's worth of texts several times over.
  static constexpr size_t kTextTextures = 512;
  // The sprite textures a frame did not draw are kept up to this many windows' worth of pixels, and the
  // art of a screen left behind goes before the next screen's is made: the memory peak of a change of
  // screens is one screen's art and this budget, not two screens' art. Going back to a screen reads its
  // rasters from the raster cache instead of rasterising them again.
  static constexpr size_t kSpriteBudgetWindows = 1;
  // What a sprite that cannot be found is drawn as, so it stands out on every screen.
  static constexpr Color kMissingSprite{255, 0, 255};

  struct Frame {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;  // row by row from the top left
  };

  // `assetRoot` is the folder holding fonts/ and art/; rasterised sprites are kept between runs in
  // `rasterCacheFolder` (none when empty).
  SdlRenderer(SDL_Window& window, const std::filesystem::path& assetRoot,
              const std::filesystem::path& rasterCacheFolder = {});
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;
  ~SdlRenderer() override;

  // False when SDL could give no renderer at all; nothing is drawn then.
  bool Ready() const { return renderer_ != nullptr; }
  // The drawable size in pixels (larger than the window's size on a high-density display).
  DisplaySize OutputSize() const;
  void SetVSync(bool enabled);

  void BeginFrame(Color clear) override;
  void DrawImage(const ImageDraw& image) override;
  void DrawText(std::string_view utf8, float x, float baselineY, int size, Color color, Vec2 scale) override;
  void PushClip(const RectF& rect) override;
  void PopClip() override;
  void EndFrame() override;
  const IFontMetrics& Metrics() const override { return textMetrics_; }
  bool SaveScreenshot(const std::filesystem::path& file) override;

  // The last presented frame; nothing before the first.
  std::optional<Frame> ReadFrame();
  // How many of the frames so far drew their picture anew; the others showed the last picture again.
  long FramesRedrawn() const { return framesRedrawn_; }
  // The bytes of pixels the rasterised sprites hold.
  size_t SpriteBytes() const { return sprites_ ? sprites_->Bytes() : 0; }

 private:
  struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
  };
  struct TextKey {
    std::string text;
    int pixelSize = 0;
    friend bool operator==(const TextKey&, const TextKey&) = default;
  };
  struct TextKeyHash {
    size_t operator()(const TextKey& key) const {
      return std::hash<std::string>()(key.text) ^ (static_cast<size_t>(key.pixelSize) * 0x9E3779B1u);
    }
  };
  // A rendered line in white; no texture when it could not be rendered (so it is not retried).
  struct TextTexture {
    SdlTexturePtr texture;
    int width = 0;
    int height = 0;
    int ascent = 0;
  };

  bool Drawing() const { return renderer_ && inFrame_ && !clipEmpty_; }
  // Draws `list` into the offscreen frame (or straight into the window when there is none).
  void Redraw(const DrawList& list);
  // The window area an image covers, or nothing when it draws nothing at all.
  std::optional<RectF> DrawnArea(const ImageDraw& image) const;
  // The part of `area` (where the whole raster is drawn) that the sprite's texture covers.
  static RectF BoxArea(const RectF& area, const SpriteCache::Sprite& sprite);
  void Execute(const ImageDraw& image);
  void Execute(const TextDraw& text);
  void Execute(const ClipPush& clip);
  void Execute(const ClipPop&);
  // The whole pixels a rectangle in window pixels covers.
  static PixelRect Snap(const RectF& windowRect);
  void ApplyClip();
  void DrawQuad(const FillQuad& quad, const SpriteCache::Sprite& sprite, Color color);
  void DrawPie(const RectF& area, const SpriteCache::Sprite& sprite, Color color, float amount, bool fromEnd);
  const TextTexture& TextFor(std::string_view utf8, int pixelSize);
  // Makes sure the offscreen frame matches the drawable size; false when it cannot be made.
  bool PrepareFrameTexture(int width, int height);

  SdlRendererPtr renderer_;
  SdlFont font_;
  // Set to the scale of the frame being recorded, so its texts are laid out as they will be drawn.
  WindowTextMetrics textMetrics_{font_};
  std::unique_ptr<SpriteCache> sprites_;
  LruCache<TextKey, TextTexture, TextKeyHash> texts_{kTextTextures};
  SdlTexturePtr frame_;
  int frameWidth_ = 0;
  int frameHeight_ = 0;
  bool frameFailureLogged_ = false;
  bool framePresented_ = false;
  bool inFrame_ = false;
  // Between BeginFrame and EndFrame the engine's calls are recorded here; EndFrame draws them only when
  // they differ from the last drawn frame's.
  bool recording_ = false;
  DrawList pending_;
  DrawList drawn_;
  long framesRedrawn_ = 0;
  CanvasFit fit_;
  std::vector<PixelRect> clips_;  // the canvas area at the bottom, then every pushed clip
  bool clipEmpty_ = false;
};

}  // namespace engine
