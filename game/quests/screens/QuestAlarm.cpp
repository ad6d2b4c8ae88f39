/*
 * Builds a pressable note with a portrait as its child, and shows, hides, tints and moves it on
 * request. Build leaves it hidden; the caller then places it and activates it with a colour, and
 * the press goes straight to the given callback.
 */
#include "game/quests/screens/QuestAlarm.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Widgets.h"

namespace game {
namespace {

// The portrait sits in the note's paper, below the pin and clear of the folded corner.
engine::RectTransform PortraitRect(const engine::RectTransform& note) {
  // Relative to the note's own corner: a 100 × 100 note gets a 66 × 72 portrait at (16, 20).
  const float w = note.size.x;
  const float h = note.size.y;
  return engine::RectTransform::At(w * 0.16f, h * 0.2f, w * 0.66f, h * 0.72f);
}

}  // namespace

void QuestAlarm::QuestButtonActive(engine::Color colour) {
  if (tween != nullptr && !tween->IsOpen()) tween->Open();
  GetNode().SetActive(true);
  // Written even when the note is already open, so a changed announcement recolours it without a
  // second pop.
  if (icon != nullptr) icon->color = colour;
}

void QuestAlarm::QuestButtonInActive() {
  if (GetNode().ActiveSelf()) GetNode().SetActive(false);
  if (tween != nullptr) tween->Snap(false);
}

void QuestAlarm::Place(const engine::RectTransform& rect, const std::string& portraitSprite) {
  GetNode().rect = rect;
  if (portrait != nullptr) {
    portrait->sprite = portraitSprite;
    // The portrait's rectangle derives from the note's size, so it must follow each change of it.
    portrait->GetNode().rect = PortraitRect(rect);
  }
}

QuestAlarm& QuestAlarm::Build(engine::Node& parent, const engine::RectTransform& rect,
                              std::function<void()> onPress) {
  engine::Node& note = engine::MakeImage(parent, kName, rect, kNoteSprite, ColorPalette[0]);
  engine::Button& button = note.AddComponent<engine::Button>();
  button.AddAuthoredListener(std::move(onPress));
  engine::Node& face = engine::MakeImage(note, "QuestAlarmPortrait", PortraitRect(rect), "");
  // Lets presses on the portrait reach the note's button.
  face.GetComponent<engine::Image>()->raycastTarget = false;
  QuestAlarm& alarm = note.AddComponent<QuestAlarm>();
  alarm.icon = note.GetComponent<engine::Image>();
  alarm.portrait = face.GetComponent<engine::Image>();
  alarm.tween = &note.AddComponent<engine::Tween>();
  alarm.tween->duration = 0.35f;
  note.SetActive(false);
  return alarm;
}

}  // namespace game
