// A one-line text entry (the teacher's name, a class name, answers), typed through the platform's
// IME so Korean syllables are composed before they are committed. While the field has the focus the
// syllable being composed is shown after the text, underlined and lighter, and a caret blinks.
// Owned by its node; the UiSystem gives it the focus and the typed text, and a background Image on the
// same node is its frame.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiInterfaces.h"

namespace engine {

class InputField : public ComponentOf<InputField>,
                   public IPointerTarget,
                   public ITextReceiver,
                   public IDrawable {
 public:
  using Listeners = HandlerList<const std::string&>;

  // Half a blink: the caret is shown this long, then hidden this long.
  static constexpr double kCaretBlinkSeconds = 0.5;
  // Space between the field's edges and its text.
  static constexpr float kPadding = 12;
  // A Hangul syllable's strokes reach the very end of its advance, so a caret drawn right there touches
  // the last syllable; it stands this far after the text instead.
  static constexpr float kCaretGap = 3;

  InputField() = default;
  // A clone has the set-up (text, look, limit, authored handlers) and is not focused.
  InputField(const InputField& other);

  // Sets the text as typed text would be: one line (control characters are dropped), valid UTF-8,
  // at most `characterLimit` code points. Fires onValueChanged when the text changed.
  void SetText(std::string_view text);
  const std::string& GetText() const { return text_; }
  // The syllable the IME is composing, not yet part of the text.
  const std::string& Composition() const { return composition_; }
  bool IsFocused() const { return focused_; }

  // For the script runner: replaces the text (within the limit), dropping any composition, and
  // fires onValueChanged (when the text changed), onEndEdit and onSubmit, as typing and Enter would.
  // Does nothing and returns false while the field is hidden or destroyed.
  bool SetTextAndSubmit(std::string_view text);

  std::string placeholder;
  // In code points; 0 for no limit. It holds while typing: committed text and the syllable being
  // composed together never exceed it.
  int characterLimit = 0;
  Color textColor = Color::kBlack;
  Color placeholderColor{128, 128, 128};
  int fontSize = 30;

  Listeners onValueChanged;
  Listeners onEndEdit;
  Listeners onSubmit;

  // ITextReceiver. Losing the focus or submitting commits a syllable still being composed, so
  // pressing OK right after typing a name keeps its last syllable.
  void OnFocus(bool focused) override;
  void OnTextInput(const std::string& text) override;
  void OnComposition(const std::string& composing) override;
  // Removes the last code point; while a syllable is being composed the IME edits it instead.
  void OnBackspace() override;
  // Ends the editing: the field gives up the focus, then fires onEndEdit and onSubmit.
  void OnSubmit() override;

  // Laid out in the field's own size and drawn scaled, as a Text is.
  void Draw(IRenderer& renderer, const RectF& worldRect, Vec2 worldScale) override;
  void OnDisable() override;

 private:
  // Code points still free under the limit; npos without a limit.
  size_t Room() const;
  // The part of `text` (made one line) that fits into the room left.
  std::string Fitting(std::string_view text) const;
  // Appends what fits under the limit; returns whether anything was added.
  bool Append(std::string_view text);
  void CommitComposition();
  void DropComposition();
  void Submit();
  void ReleaseFocus();
  void RestartBlink();
  double Now() const;
  bool CaretVisible() const;

  std::string text_;
  // The syllable being composed as far as it fits under the limit (what is shown and committed).
  std::string composition_;
  // The IME is composing, even when nothing of it fits and `composition_` is empty.
  bool imeComposing_ = false;
  bool focused_ = false;
  double blinkStart_ = 0;
};

}  // namespace engine
