/*
 * Opens font sizes on demand and answers metrics and rendering from them. Those calls go through
 * At, which returns a cached face, opens a new one or gives null. After one failed open, broken_
 * makes each later lookup null without trying the file again, and callers turn null into
 * approximate metrics, a zero ascent or no surface.
 */
#include "engine/backends/sdl2/SdlFont.h"

#include <SDL_ttf.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

// Sole owner of one TTF_Font, so a size evicted from the cache is closed exactly once.
struct SdlFont::Face {
  explicit Face(TTF_Font* opened) : font(opened) {}
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() { TTF_CloseFont(font); }

  TTF_Font* font;
};

SdlFont::SdlFont(std::filesystem::path file)
    : file_(std::move(file)), ttfReady_(TTF_Init() == 0), faces_(kOpenSizes) {
  if (!ttfReady_) {
    broken_ = true;
    LogError(std::string("text: SDL_ttf cannot start, texts are not drawn: ") + TTF_GetError());
  }
}

SdlFont::~SdlFont() {
  // Every open size must be closed while SDL_ttf still runs.
  faces_.Clear();
  // Balances the successful TTF_Init; SDL_ttf counts these, so another live font keeps the library
  // running.
  if (ttfReady_) TTF_Quit();
}

SdlFont::Face* SdlFont::At(int pixelSize) const {
  if (broken_ || pixelSize <= 0) return nullptr;
  if (FacePtr* face = faces_.Find(pixelSize)) return face->get();
  TTF_Font* font = TTF_OpenFont(file_.string().c_str(), pixelSize);
  if (font == nullptr) {
    // The file is the same at every size, so one failure means the font is unusable.
    broken_ = true;
    LogError("text: cannot open the font " + file_.string() + " (" + TTF_GetError() +
             "); texts are measured approximately and not drawn");
    return nullptr;
  }
  // The raw pointer is good only until a later call opens another size, which may evict and close
  // this one.
  return faces_.Insert(pixelSize, std::make_unique<Face>(font)).get();
}

float SdlFont::Advance(char32_t codePoint, int size) const {
  Face* face = At(size);
  // Null also covers a size of zero or less, which measures 0 instead of using the fallback.
  if (face == nullptr) return size > 0 ? fallback_.Advance(codePoint, size) : 0;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(face->font, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0) {
    return fallback_.Advance(codePoint, size);
  }
  return static_cast<float>(advance);
}

float SdlFont::LineHeight(int size) const {
  Face* face = At(size);
  if (face == nullptr) return size > 0 ? fallback_.LineHeight(size) : 0;
  return static_cast<float>(TTF_FontLineSkip(face->font));
}

int SdlFont::Ascent(int pixelSize) const {
  Face* face = At(pixelSize);
  return face == nullptr ? 0 : TTF_FontAscent(face->font);
}

SdlSurfacePtr SdlFont::RenderWhite(std::string_view utf8, int pixelSize) const {
  Face* face = At(pixelSize);
  if (face == nullptr || utf8.empty()) return nullptr;
  // SDL_ttf needs a terminated string, which a string_view does not guarantee.
  const std::string text(utf8);
  SdlSurfacePtr surface(TTF_RenderUTF8_Blended(face->font, text.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!surface) LogWarning("text: cannot render \"" + text + "\": " + TTF_GetError());
  return surface;
}

}  // namespace engine
