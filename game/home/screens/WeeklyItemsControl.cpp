/*
 * Holds the weekly report's data and draws it on demand. SettingWeeklyItemsInPanel stores copies
 * and reveals the open button; the lines are built from those copies at each press, so data handed
 * over while the panel is open shows at the next opening.
 */
#include "game/home/screens/WeeklyItemsControl.h"

#include "engine/scene/Engine.h"
#include "game/core/screens/DataStoreObject.h"

namespace game {

void WeeklyItemsControl::SettingWeeklyItemsInPanel(const std::optional<home::WeeklyReport>& report,
                                                   const home::WeekOfSubjects& subjects, int reference,
                                                   const ParaColorList& colours) {
  report_ = report;
  subjects_ = subjects;
  RefRegValue_ = reference;
  colours_ = colours;
  openButton->SetActive(true);
}

void WeeklyItemsControl::TouchSound() {
  if (DataStoreObject* carrier = DataStoreObject::Find(GetEngine())) carrier->TouchSoundPlay();
}

void WeeklyItemsControl::WeeklyNewsPanelOnClick() {
  TouchSound();
  panel->SetActive(true);
  // Exactly kLines mentions and kLines gains are required. With a single entry missing, the lines
  // are all hidden and `empty` shows instead, which lets the loop index both lists without further
  // checks.
  const bool made = report_.has_value() && report_->WeeklyMentions.size() == kLines &&
                    report_->deltavalues.size() == kLines;
  empty->SetActive(!made);
  for (size_t i = 0; i < kLines; ++i) {
    lines[i].SetActive(made);
    if (!made) continue;
    const home::SubjectWeek& week = subjects_[i];
    const home::WeeklyReportLine shown = home::MakeReportLine(
        report_->deltavalues[i], week.value, RefRegValue_, week.name, report_->WeeklyMentions[i], colours_);
    lights[i].color = shown.colour;
    bars[i].color = shown.colour;
    bars[i].SetFillAmount(shown.fill);
    arrows[i].sprite = ArrowSprites[static_cast<size_t>(shown.arrow)];
    values[i].SetText(shown.valueText);
    gains[i].SetText(shown.gainText);
    messages[i].SetText(shown.message);
  }
}

void WeeklyItemsControl::Close() {
  TouchSound();
  panel->SetActive(false);
}

}  // namespace game
