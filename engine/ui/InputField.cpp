#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/scene/Engine.h"
#include "engine/ui/ScaledBox.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kUnderlineHeight = 2;
// Hangul strokes (a final ㄴ, ㄹ or ㅁ) sit a little below the baseline, so the composition's underline
// goes at the foot of the line, clear of them, rather than just under the baseline.
constexpr float kUnderlineLift = 1;
// The composed syllable is drawn at this share of the text's alpha.
constexpr int kCompositionAlphaPercent = 60;

// Includes newline, carriage return and tab, so pasted lines are joined into one.
bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F; }

// One line of valid UTF-8 without control characters, cut at `limit` code points (0 for none).
std::string OneLine(std::string_view text, size_t limit) {
  std::string out;
  size_t count = 0;
  for (size_t offset = 0; offset < text.size();) {
    const DecodedCodePoint decoded = DecodeCodePoint(text, offset);
    offset += decoded.length;
    if (IsControl(decoded.codePoint)) continue;
    // Tested after control characters are skipped, so they do not use up the limit.
    if (limit != 0 && count == limit) break;
    AppendCodePoint(out, decoded.codePoint);
    ++count;
  }
  return out;
}

float Measure(std::string_view text, const IFontMetrics& metrics, int size) {
  float width = 0;
  for (size_t offset = 0; offset < text.size();) {
    const DecodedCodePoint decoded = DecodeCodePoint(text, offset);
    width += metrics.Advance(decoded.codePoint, size);
    offset += decoded.length;
  }
  return width;
}

}  // namespace

// Composition, focus and blink start are left at their defaults; the listener lists copy only
// their authored handlers.
InputField::InputField(const InputField& other)
    : ComponentOf<InputField>(other),
      IPointerTarget(other),
      ITextReceiver(other),
      IDrawable(other),
      placeholder(other.placeholder),
      characterLimit(other.characterLimit),
      textColor(other.textColor),
      placeholderColor(other.placeholderColor),
      fontSize(other.fontSize),
      onValueChanged(other.onValueChanged),
      onEndEdit(other.onEndEdit),
      onSubmit(other.onSubmit),
      text_(other.text_) {}

void InputField::SetText(std::string_view text) {
  // A negative limit becomes 0, meaning none, before the cast to an unsigned type.
  std::string line = OneLine(text, static_cast<size_t>(std::max(characterLimit, 0)));
  if (line == text_) return;
  text_ = std::move(line);
  // Handlers receive a reference, so they get a copy: one that changes the text again does not
  // alter what the later handlers see.
  const std::string value = text_;
  onValueChanged.Invoke(value);
}

size_t InputField::Room() const {
  if (characterLimit <= 0) return std::string_view::npos;
  const size_t limit = static_cast<size_t>(characterLimit);
  const size_t present = CodePointCount(text_);
  return present >= limit ? 0 : limit - present;
}

std::string InputField::Fitting(std::string_view text) const {
  const size_t room = Room();
  if (room == 0) return {};
  return OneLine(text, room == std::string_view::npos ? 0 : room);
}

bool InputField::Append(std::string_view text) {
  const std::string added = Fitting(text);
  text_ += added;
  return !added.empty();
}

bool InputField::SetTextAndSubmit(std::string_view text) {
  if (!HasNode() || GetNode().Destroyed() || !GetNode().ActiveInHierarchy()) return false;
  DropComposition();
  SetText(text);
  Submit();
  return true;
}

void InputField::OnFocus(bool focused) {
  if (focused) {
    focused_ = true;
    DropComposition();
    RestartBlink();
    return;
  }
  if (!focused_) return;
  CommitComposition();
  focused_ = false;
  const std::string value = text_;
  onEndEdit.Invoke(value);
}

void InputField::OnTextInput(const std::string& text) {
  if (!focused_) return;
  DropComposition();
  RestartBlink();
  if (!Append(text)) return;
  const std::string value = text_;
  onValueChanged.Invoke(value);
}

void InputField::OnComposition(const std::string& composing) {
  if (!focused_) return;
  imeComposing_ = !composing.empty();
  // The syllable being composed counts against the limit: in a full field it is not shown at all, so
  // the player never sees a character that would be dropped when the IME commits it.
  composition_ = Fitting(composing);
  RestartBlink();
}

void InputField::OnBackspace() {
  // A composition the full field does not show is still the IME's to edit.
  if (!focused_ || imeComposing_ || text_.empty()) return;
  text_ = CodePointSubstring(text_, 0, CodePointCount(text_) - 1);
  RestartBlink();
  const std::string value = text_;
  onValueChanged.Invoke(value);
}

void InputField::OnSubmit() {
  if (!focused_) return;
  CommitComposition();
  Submit();
}

void InputField::DropComposition() {
  composition_.clear();
  imeComposing_ = false;
}

void InputField::CommitComposition() {
  const std::string composed = std::move(composition_);
  DropComposition();
  if (composed.empty() || !Append(composed)) return;
  const std::string value = text_;
  onValueChanged.Invoke(value);
}

void InputField::Submit() {
  // The focus goes first, so the handlers may focus another field or find none focused.
  ReleaseFocus();
  const std::string value = text_;
  onEndEdit.Invoke(value);
  onSubmit.Invoke(value);
}

void InputField::ReleaseFocus() {
  if (!focused_) return;
  focused_ = false;
  DropComposition();
  UiSystem* ui = HasNode() && GetNode().HasEngine() ? GetEngine().Service<UiSystem>() : nullptr;
  if (ui && ui->Focused() == this) ui->Focus(nullptr);
}

void InputField::OnDisable() {
  if (!focused_) return;
  // A hidden field stops editing as a press elsewhere would: the typed text is kept and reported.
  UiSystem* ui = GetNode().HasEngine() ? GetEngine().Service<UiSystem>() : nullptr;
  // While the UiSystem names this field as focused, the change goes through it. Otherwise OnFocus
  // is called directly, so the composition is still committed and onEndEdit fires.
  if (ui && ui->Focused() == this) {
    ui->Focus(nullptr);
  } else {
    OnFocus(false);
  }
}

double InputField::Now() const {
  // The frame loop's unscaled clock, not the device's: it follows real time in the game's window, and a
  // script played in a window (faster than real time) blinks the caret by the frames it ran, so the
  // same script shows the same caret in every run.
  return HasNode() && GetNode().HasEngine() ? GetEngine().Clock().UnscaledTime() : 0.0;
}

// Starts a new blink cycle at its visible half, so the caret shows right after an edit.
void InputField::RestartBlink() { blinkStart_ = Now(); }

bool InputField::CaretVisible() const {
  // Computed from the clock when drawn, so a blinking caret needs no per-frame work of its own.
  return std::fmod(Now() - blinkStart_, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
}

void InputField::Draw(IRenderer& renderer, const RectF& worldRect, Vec2 worldScale) {
  const ScaledBox box(worldRect, worldScale);
  if (!box.Visible()) return;
  const IFontMetrics& metrics = renderer.Metrics();
  // Everything below is in the field's own pixels from its top-left corner; the box maps it on screen.
  const RectF area{kPadding, 0, std::max(0.0f, box.Width() - 2 * kPadding), box.Height()};
  const bool showPlaceholder = text_.empty() && composition_.empty();

  std::vector<TextRun> runs;
  if (showPlaceholder) {
    if (!placeholder.empty()) runs.push_back({placeholder, placeholderColor, fontSize});
  } else {
    Color composing = textColor;
    composing.a = static_cast<uint8_t>(composing.a * kCompositionAlphaPercent / 100);
    if (!text_.empty()) runs.push_back({text_, textColor, fontSize});
    if (!composition_.empty()) runs.push_back({composition_, composing, fontSize});
  }
  TextLayoutOptions options;
  options.width = area.w;
  options.wrap = false;
  options.baseSize = fontSize;
  const TextLayout layout = LayOutText(runs, metrics, options);

  const float lineHeight = metrics.LineHeight(fontSize);
  const float top = area.y + (area.h - lineHeight) / 2;
  const float textWidth = showPlaceholder ? 0 : Measure(text_, metrics, fontSize);
  const float compositionWidth = Measure(composition_, metrics, fontSize);
  const float caretX = textWidth + compositionWidth + (showPlaceholder ? 0 : kCaretGap);
  // A text longer than the field scrolls left so that its end and the caret stay in view.
  const float scroll = std::max(0.0f, caretX + kCaretWidth - area.w);
  const float left = area.x - scroll;

  renderer.PushClip(box.WorldRect(area));
  for (const TextLine& line : layout.lines) {
    for (const GlyphRun& run : line.runs) {
      const Vec2 origin = box.WorldPoint({left + run.x, top + run.baselineY});
      renderer.DrawText(run.text, origin.x, origin.y, run.size, run.color, box.Scale());
    }
  }
  if (!composition_.empty() && !layout.lines.empty()) {
    ImageDraw underline;
    underline.rect = box.WorldRect({left + textWidth, top + lineHeight - kUnderlineHeight - kUnderlineLift,
                                    compositionWidth, kUnderlineHeight});
    underline.color = textColor;
    renderer.DrawImage(underline);
  }
  if (focused_ && CaretVisible()) {
    ImageDraw caret;
    caret.rect = box.WorldRect({left + caretX, top, kCaretWidth, lineHeight});
    caret.color = textColor;
    renderer.DrawImage(caret);
  }
  renderer.PopClip();
}

}  // namespace engine
