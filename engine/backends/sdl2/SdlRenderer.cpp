#include "engine/backends/sdl2/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <system_error>
#include <utility>
#include <variant>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The largest side a sprite is rasterised at when the renderer reports no limit of its own.
constexpr int kLargestRaster = 4096;

static_assert(sizeof(Color) == 4, "frames are read straight into Color pixels as RGBA bytes");

SDL_Renderer* CreateSdlRenderer(SDL_Window& window) {
  // Frames are drawn offscreen first, so the renderer must support render targets.
  SDL_Renderer* renderer =
      SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (renderer == nullptr) {
    LogInfo(std::string("renderer: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (renderer == nullptr) {
    LogError(std::string("renderer: SDL gives no renderer, nothing is drawn: ") + SDL_GetError());
  }
  return renderer;
}

SDL_FRect ToSdl(const RectF& r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window& window, const std::filesystem::path& assetRoot,
                         const std::filesystem::path& rasterCacheFolder)
    : renderer_(CreateSdlRenderer(window)), font_(assetRoot / "fonts" / "NanumGothic.ttf") {
  if (!renderer_) return;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  int largest = std::min(info.max_texture_width, info.max_texture_height);
  if (largest <= 0) largest = kLargestRaster;
  sprites_ = std::make_unique<SpriteCache>(*renderer_, assetRoot / "art", std::min(largest, kLargestRaster),
                                           rasterCacheFolder);
  const DisplaySize size = OutputSize();
  LogInfo(std::string("renderer: ") + info.name + ", " + std::to_string(size.width) + "x" +
          std::to_string(size.height) + " pixels");
}

// The caches hold textures of the renderer, so they go before it.
SdlRenderer::~SdlRenderer() {
  texts_.Clear();
  sprites_.reset();
  frame_.reset();
}

DisplaySize SdlRenderer::OutputSize() const {
  int width = 0, height = 0;
  // A size of 0 by 0 stands for failure as well as for a missing renderer, and BeginFrame skips
  // the frame on it.
  if (!renderer_ || SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0) return {0, 0};
  return {width, height};
}

void SdlRenderer::SetVSync(bool enabled) {
  if (renderer_ && SDL_RenderSetVSync(renderer_.get(), enabled ? 1 : 0) != 0) {
    LogWarning(std::string("renderer: cannot turn vsync ") + (enabled ? "on" : "off") + ": " +
               SDL_GetError());
  }
}

bool SdlRenderer::PrepareFrameTexture(int width, int height) {
  // The texture is kept as long as the size stays the same. After a failed creation frame_ is
  // null, so the next redraw tries again, while the warning is logged only once.
  if (frame_ && width == frameWidth_ && height == frameHeight_) return true;
  frame_.reset(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  frameWidth_ = width;
  frameHeight_ = height;
  // A new texture has no picture in it yet, so it must be neither shown again nor read back until
  // Redraw has filled it.
  framePresented_ = false;
  if (!frame_) {
    if (!frameFailureLogged_) {
      LogWarning(std::string("renderer: no offscreen frame (") + SDL_GetError() +
                 "); drawing straight to the window, screenshots are not available");
      frameFailureLogged_ = true;
    }
    return false;
  }
  // The finished frame replaces the window's pixels when it is copied; blending would mix it with
  // whatever the back buffer held.
  SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
  return true;
}

void SdlRenderer::BeginFrame(Color clear) {
  if (!renderer_) return;
  const DisplaySize size = OutputSize();
  // A minimised window has nothing to draw on; the frame is skipped and nothing is presented.
  if (size.width <= 0 || size.height <= 0) return;
  textMetrics_.SetScale(CanvasFit::For(size.width, size.height).scale);
  recording_ = true;
  pending_.width = size.width;
  pending_.height = size.height;
  pending_.clear = clear;
  pending_.commands.clear();
}

void SdlRenderer::EndFrame() {
  if (!recording_) return;
  recording_ = false;
  // The offscreen frame still holds the last picture: when this frame draws the same, it is shown again
  // as it is. Without an offscreen frame every picture is drawn straight into the window.
  const bool same = frame_ && framePresented_ && frameWidth_ == pending_.width &&
                    frameHeight_ == pending_.height && pending_ == drawn_;
  if (!same) {
    Redraw(pending_);
    ++framesRedrawn_;
    // The list just drawn becomes the one the next frame is compared with. Swapping avoids copying
    // all its commands.
    std::swap(drawn_, pending_);
  }
  // Redraw leaves the offscreen texture as the render target, so the target goes back to the
  // window before the copy. When there is no offscreen frame, Redraw has already drawn into the
  // window and only the present is left.
  if (frame_ && framePresented_) {
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_RenderCopy(renderer_.get(), frame_.get(), nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_.get());
}

void SdlRenderer::Redraw(const DrawList& list) {
  SDL_SetRenderTarget(renderer_.get(), PrepareFrameTexture(list.width, list.height) ? frame_.get() : nullptr);
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  inFrame_ = true;
  fit_ = CanvasFit::For(list.width, list.height);

  // The bars around the canvas are black; the canvas itself takes the clear colour as it is.
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  const PixelRect area = Snap(fit_.CanvasToWindow(fit_.Canvas()));
  SDL_SetRenderDrawColor(renderer_.get(), list.clear.r, list.clear.g, list.clear.b, list.clear.a);
  const SDL_Rect canvasRect{area.x, area.y, area.w, area.h};
  SDL_RenderFillRect(renderer_.get(), &canvasRect);

  // The sprites this picture draws are known before it is drawn: the new ones are made together.
  const size_t spriteBudget =
      kSpriteBudgetWindows * static_cast<size_t>(list.width) * static_cast<size_t>(list.height) * 4;
  std::vector<SpriteCache::Request> sprites;
  for (const DrawCommand& command : list.commands) {
    const ImageDraw* image = std::get_if<ImageDraw>(&command);
    if (image == nullptr || image->sprite.empty()) continue;
    if (const std::optional<RectF> drawn = DrawnArea(*image)) {
      sprites.push_back(
          {image->sprite, static_cast<int>(std::lround(drawn->w)), static_cast<int>(std::lround(drawn->h))});
    }
  }
  sprites_->Prepare(sprites, spriteBudget);

  // Nothing drawn may spill into the bars, so the canvas is the outermost clip.
  clips_.assign(1, area);
  ApplyClip();
  for (const DrawCommand& command : list.commands) {
    std::visit([this](const auto& call) { Execute(call); }, command);
  }

  inFrame_ = false;
  sprites_->EndFrame(spriteBudget);
  clips_.clear();
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  if (frame_ && SDL_GetRenderTarget(renderer_.get()) == frame_.get()) framePresented_ = true;
}

// With x = 10.4 and w = 10.4 the edges round to 10 and 21, giving a width of 11, and a neighbour
// starting at 20.8 begins at 21 too. Rounding the width by itself would give 10 and leave a gap of
// one pixel.
SdlRenderer::PixelRect SdlRenderer::Snap(const RectF& windowRect) {
  // Edges are rounded, not the size, so neighbouring rectangles share their edge pixels exactly.
  const int left = static_cast<int>(std::lround(windowRect.x));
  const int top = static_cast<int>(std::lround(windowRect.y));
  return {left, top, static_cast<int>(std::lround(windowRect.x + windowRect.w)) - left,
          static_cast<int>(std::lround(windowRect.y + windowRect.h)) - top};
}

// Needs at least one entry in clips_. For an empty clip SDL keeps its former rectangle, so it is
// clipEmpty_, tested through Drawing(), that holds the draws back.
void SdlRenderer::ApplyClip() {
  const PixelRect& clip = clips_.back();
  clipEmpty_ = clip.w <= 0 || clip.h <= 0;
  // An empty clip draws nothing at all; the draws are skipped rather than handed to SDL.
  if (clipEmpty_) return;
  const SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
  SDL_RenderSetClipRect(renderer_.get(), &rect);
}

void SdlRenderer::PushClip(const RectF& rect) {
  if (recording_) pending_.commands.emplace_back(ClipPush{rect});
}

void SdlRenderer::PopClip() {
  if (recording_) pending_.commands.emplace_back(ClipPop{});
}

void SdlRenderer::DrawImage(const ImageDraw& image) {
  if (recording_) pending_.commands.emplace_back(image);
}

void SdlRenderer::DrawText(std::string_view utf8, float x, float baselineY, int size, Color color,
                           Vec2 scale) {
  if (recording_)
    pending_.commands.emplace_back(TextDraw{std::string(utf8), x, baselineY, size, color, scale});
}

void SdlRenderer::Execute(const ClipPush& clip) {
  const RectF& rect = clip.rect;
  const PixelRect inner = Snap(fit_.CanvasToWindow(rect));
  // This refers into clips_, so its values must be read before the push_back below, which may move
  // the entries.
  const PixelRect& outer = clips_.back();
  const int left = std::max(inner.x, outer.x);
  const int top = std::max(inner.y, outer.y);
  const int right = std::min(inner.x + inner.w, outer.x + outer.w);
  const int bottom = std::min(inner.y + inner.h, outer.y + outer.h);
  // The new clip is the overlap of both. An outer span of 100 to 300 and an inner one of 250 to
  // 350 leave 250 to 300, a width of 50. An inner span starting at 400 would give 300 - 400 =
  // -100, which becomes 0, an empty clip.
  clips_.push_back({left, top, std::max(0, right - left), std::max(0, bottom - top)});
  ApplyClip();
}

void SdlRenderer::Execute(const ClipPop&) {
  // The canvas clip at the bottom stays: an unmatched pop must not let drawing into the bars.
  if (clips_.size() <= 1) return;
  clips_.pop_back();
  ApplyClip();
}

std::optional<RectF> SdlRenderer::DrawnArea(const ImageDraw& image) const {
  if (image.color.a == 0) return std::nullopt;
  if (image.fill != FillMethod::None && !(image.fillAmount > 0)) return std::nullopt;
  const RectF area = fit_.CanvasToWindow(image.rect);
  if (!(area.w > 0) || !(area.h > 0)) return std::nullopt;
  return area;
}

void SdlRenderer::Execute(const ImageDraw& image) {
  if (!Drawing()) return;
  const std::optional<RectF> drawn = DrawnArea(image);
  if (!drawn) return;
  const RectF& area = *drawn;

  SpriteCache::Sprite sprite;
  Color color = image.color;
  if (!image.sprite.empty()) {
    sprite = sprites_->Get(image.sprite, static_cast<int>(std::lround(area.w)),
                           static_cast<int>(std::lround(area.h)));
    if (sprite.texture == nullptr) color = kMissingSprite.WithAlpha(image.color.a);
  }
  if (image.rotationDegrees != 0 && image.fill == FillMethod::None && sprite.texture != nullptr) {
    // SDL turns clockwise on the screen; the draw's angle is counter-clockwise. The texture covers the
    // sprite's box, which turns about the same point as the whole raster would.
    const RectF box = BoxArea(area, sprite);
    const SDL_FRect target = ToSdl(box);
    const SDL_FPoint centre{area.x + image.pivot.x * area.w - box.x, area.y + image.pivot.y * area.h - box.y};
    SDL_SetTextureColorMod(sprite.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(sprite.texture, color.a);
    SDL_RenderCopyExF(renderer_.get(), sprite.texture, nullptr, &target, -image.rotationDegrees, &centre,
                      SDL_FLIP_NONE);
  } else if (image.fill == FillMethod::Radial) {
    DrawPie(area, sprite, color, image.fillAmount, image.fillFromEnd);
  } else {
    DrawQuad(CropFill(area, image.fill, image.fillAmount, image.fillFromEnd), sprite, color);
  }
}

void SdlRenderer::DrawQuad(const FillQuad& quad, const SpriteCache::Sprite& sprite, Color color) {
  const SDL_FRect target = ToSdl(quad.rect);
  if (sprite.texture == nullptr) {
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_.get(), &target);
    return;
  }
  // The part of the whole raster the quad shows, in its pixels.
  const int left = static_cast<int>(std::lround(quad.uv.x * sprite.width));
  const int top = static_cast<int>(std::lround(quad.uv.y * sprite.height));
  const int right = static_cast<int>(std::lround((quad.uv.x + quad.uv.w) * sprite.width));
  const int bottom = static_cast<int>(std::lround((quad.uv.y + quad.uv.h) * sprite.height));
  if (right <= left || bottom <= top) return;
  // Only the box is a texture; the raster around it is transparent, so only the box's share is drawn,
  // over the same pixels of the target it would cover in the whole raster.
  const int shownLeft = std::max(left, sprite.boxX);
  const int shownTop = std::max(top, sprite.boxY);
  const int shownRight = std::min(right, sprite.boxX + sprite.boxWidth);
  const int shownBottom = std::min(bottom, sprite.boxY + sprite.boxHeight);
  if (shownRight <= shownLeft || shownBottom <= shownTop) return;
  // An edge the box does not move stays exactly where the target puts it.
  auto along = [](float start, float length, int from, int to, int at) {
    return at == from ? start : at == to ? start + length : start + length * (at - from) / (to - from);
  };
  const float x0 = along(target.x, target.w, left, right, shownLeft);
  const float x1 = along(target.x, target.w, left, right, shownRight);
  const float y0 = along(target.y, target.h, top, bottom, shownTop);
  const float y1 = along(target.y, target.h, top, bottom, shownBottom);
  const SDL_FRect shown{x0, y0, x1 - x0, y1 - y0};
  const SDL_Rect source{shownLeft - sprite.boxX, shownTop - sprite.boxY, shownRight - shownLeft,
                        shownBottom - shownTop};
  SDL_SetTextureColorMod(sprite.texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(sprite.texture, color.a);
  SDL_RenderCopyF(renderer_.get(), sprite.texture, &source, &shown);
}

RectF SdlRenderer::BoxArea(const RectF& area, const SpriteCache::Sprite& sprite) {
  if (sprite.Whole()) return area;
  const float scaleX = area.w / static_cast<float>(sprite.width);
  const float scaleY = area.h / static_cast<float>(sprite.height);
  return {area.x + static_cast<float>(sprite.boxX) * scaleX,
          area.y + static_cast<float>(sprite.boxY) * scaleY, static_cast<float>(sprite.boxWidth) * scaleX,
          static_cast<float>(sprite.boxHeight) * scaleY};
}

void SdlRenderer::DrawPie(const RectF& area, const SpriteCache::Sprite& sprite, Color color, float amount,
                          bool fromEnd) {
  std::vector<FanPoint> points = RadialFan(area, amount, fromEnd);
  if (points.size() < 3) return;
  std::vector<int> indices;
  if (sprite.texture == nullptr || sprite.Whole()) {
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
      indices.insert(indices.end(), {0, i, i + 1});
  } else {
    // The texture holds only the sprite's box, and nothing outside it is visible: the pie is cut to the
    // box and its coordinates taken within it.
    const float width = static_cast<float>(sprite.width);
    const float height = static_cast<float>(sprite.height);
    const RectF box{static_cast<float>(sprite.boxX) / width, static_cast<float>(sprite.boxY) / height,
                    static_cast<float>(sprite.boxWidth) / width,
                    static_cast<float>(sprite.boxHeight) / height};
    points = ClipFanToUvBox(points, box);
    for (FanPoint& point : points) {
      point.uv = {std::clamp((point.uv.x - box.x) / box.w, 0.0f, 1.0f),
                  std::clamp((point.uv.y - box.y) / box.h, 0.0f, 1.0f)};
    }
    for (int i = 0; i < static_cast<int>(points.size()); ++i) indices.push_back(i);
  }
  if (indices.empty()) return;
  const SDL_Color tint{color.r, color.g, color.b, color.a};
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(points.size());
  for (const FanPoint& point : points) {
    vertices.push_back({{point.position.x, point.position.y}, tint, {point.uv.x, point.uv.y}});
  }
  // The tint travels with the vertices; the texture's own modulation is reset so it is not applied twice.
  if (sprite.texture != nullptr) {
    SDL_SetTextureColorMod(sprite.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sprite.texture, 255);
  }
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  if (SDL_RenderGeometry(renderer_.get(), sprite.texture, vertices.data(), static_cast<int>(vertices.size()),
                         indices.data(), static_cast<int>(indices.size())) != 0) {
    LogWarning(std::string("renderer: a radial fill cannot be drawn: ") + SDL_GetError());
  }
}

const SdlRenderer::TextTexture& SdlRenderer::TextFor(std::string_view utf8, int pixelSize) {
  TextKey key{std::string(utf8), pixelSize};
  if (TextTexture* cached = texts_.Find(key)) return *cached;
  TextTexture entry;
  if (SdlSurfacePtr surface = font_.RenderWhite(utf8, pixelSize)) {
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_.get(), surface.get()));
    if (entry.texture) {
      SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
      // A line drawn scaled (inside a panel that a tween grows) is filtered, not cut into blocks.
      SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
      entry.width = surface->w;
      entry.height = surface->h;
      entry.ascent = font_.Ascent(pixelSize);
    } else {
      LogWarning(std::string("text: cannot make a texture of a line: ") + SDL_GetError());
    }
  }
  return texts_.Insert(std::move(key), std::move(entry));
}

void SdlRenderer::Execute(const TextDraw& text) {
  const std::string_view utf8 = text.utf8;
  const int size = text.size;
  const Color color = text.color;
  const float x = text.x;
  const float baselineY = text.baselineY;
  const Vec2 scale = text.scale;
  if (!Drawing() || utf8.empty() || size <= 0 || color.a == 0) return;
  if (!(scale.x >= kSmallestDrawnScale && scale.y >= kSmallestDrawnScale)) return;
  // The font is opened at the size the text covers in the window at its node's own scale, and a line
  // drawn scaled (a panel opening) is that same texture stretched: a tween does not open the font, nor
  // fill the cache, at every size it passes through.
  const int pixelSize = WindowTextMetrics::PixelSize(size, fit_.scale);
  const TextTexture& line = TextFor(utf8, pixelSize);
  if (!line.texture) return;
  // Whole pixels keep the glyphs as crisp as they were rendered.
  const float left = std::round(x * fit_.scale + fit_.offsetX);
  const float baseline = std::round(baselineY * fit_.scale + fit_.offsetY);
  const SDL_FRect target{left, baseline - static_cast<float>(line.ascent) * scale.y,
                         static_cast<float>(line.width) * scale.x, static_cast<float>(line.height) * scale.y};
  SDL_SetTextureColorMod(line.texture.get(), color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(line.texture.get(), color.a);
  SDL_RenderCopyF(renderer_.get(), line.texture.get(), nullptr, &target);
}

std::optional<SdlRenderer::Frame> SdlRenderer::ReadFrame() {
  if (!renderer_ || !frame_ || !framePresented_) return std::nullopt;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_.get());
  SDL_SetRenderTarget(renderer_.get(), frame_.get());
  Frame frame{frameWidth_, frameHeight_, std::vector<Color>(static_cast<size_t>(frameWidth_) * frameHeight_)};
  // Rows are packed without padding, so the pitch is the width times four bytes: 2160 for a frame
  // 540 wide. The former render target is put back whether or not the read succeeds.
  const int result = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                          frame.pixels.data(), frameWidth_ * static_cast<int>(sizeof(Color)));
  SDL_SetRenderTarget(renderer_.get(), previous);
  if (result != 0) {
    LogWarning(std::string("renderer: cannot read the frame back: ") + SDL_GetError());
    return std::nullopt;
  }
  return frame;
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& file) {
  std::optional<Frame> frame = ReadFrame();
  if (!frame) {
    LogWarning("no screenshot of " + file.string() + ": no frame has been drawn that can be read back");
    return false;
  }
  // This surface only borrows the frame's pixels, so `frame` must stay alive and unchanged while
  // it is in use; the RGB conversion makes a copy of its own.
  SdlSurfacePtr rgba(SDL_CreateRGBSurfaceWithFormatFrom(frame->pixels.data(), frame->width, frame->height, 32,
                                                        frame->width * static_cast<int>(sizeof(Color)),
                                                        SDL_PIXELFORMAT_RGBA32));
  // The frame is opaque, so the picture is written without an alpha channel.
  SdlSurfacePtr rgb(rgba ? SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr);
  std::error_code error;
  // The error is not examined here: if the folder could not be made, writing the PNG fails and the
  // warning below reports it.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (!rgb || IMG_SavePNG(rgb.get(), file.string().c_str()) != 0) {
    LogWarning("no screenshot of " + file.string() + ": " + SDL_GetError());
    return false;
  }
  LogInfo("screenshot saved to " + file.string());
  return true;
}

}  // namespace engine
