// Where things stand in the class room "1ClassRoom" (720 × 1280 canvas, y down): the four seats of the
// 2 × 2 room picture (assets/art/classroom, docs/art-classroom.md), and, relative to each seat, the places
// of what belongs to one student — her value inspector on the desk front, her talk button, the quest
// request button of her weekday, the in-class action pop and the mini-event pop above her head, her stress
// marker. Every piece of the class room that draws something for a student takes its place from here, so
// the room, the pops and the inspectors always agree on where a student sits.
#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "game/core/GameData.h"

namespace game::classroom {

struct SeatRect {
  float x = 0;
  float y = 0;
};
inline constexpr float kSeatW = 300;
inline constexpr float kSeatH = 340;
// By student: 0 다온 front right, 1 예슬 front left, 2 찬란 back left, 3 태리 back right.
inline constexpr std::array<SeatRect, kStudentCount> kSeats{
    SeatRect{390, 620}, SeatRect{30, 620}, SeatRect{30, 300}, SeatRect{390, 300}};
// The back row is drawn first, so the front row's heads overlap the back row's desks.
inline constexpr std::array<int, kStudentCount> kDrawOrder{2, 3, 1, 0};

// A rectangle at (dx, dy) of student s's seat.
inline engine::RectTransform AtSeat(int s, float dx, float dy, float w, float h) {
  return engine::RectTransform::At(kSeats[s].x + dx, kSeats[s].y + dy, w, h);
}
inline engine::RectTransform Seat(int s) { return AtSeat(s, 0, 0, kSeatW, kSeatH); }

// The value inspector lies over the desk front (two lines: the period's value, then stress).
inline engine::RectTransform InspectorRect(int s) { return AtSeat(s, 12, 226, 276, 110); }
// The stress marker, left of the head.
inline engine::RectTransform ChickRect(int s) { return AtSeat(s, 24, 96, 56, 56); }
// The talk button: a speech bubble right of the head.
inline engine::RectTransform TalkButtonRect(int s) { return AtSeat(s, 196, 24, 96, 84); }
// The student-quest request button: a note left of the head (the talk bubble is on the right).
inline engine::RectTransform QuestButtonRect(int s) { return AtSeat(s, 8, 20, 96, 84); }
// The in-class action pop (raised hand or warning) over the head's right side, and its effect text.
inline engine::RectTransform ActionPopRect(int s) { return AtSeat(s, 180, 0, 112, 112); }
inline engine::RectTransform ActionTextRect(int s) { return AtSeat(s, 40, 40, 220, 90); }
// The pre-class mini-event pop over the head.
inline engine::RectTransform MiniEventPopRect(int s) { return AtSeat(s, 96, 0, 108, 108); }

// The top band over the back wall: the period header on the left, the teacher lights on the right, and
// the compact quest lines below them; the bottom band (anchored to the bottom edge) holds the start panel.
inline const engine::RectTransform kPeriodHeader = engine::RectTransform::At(16, 14, 330, 80);
inline const engine::RectTransform kLightsFrame = engine::RectTransform::At(464, 10, 240, 88);
inline const engine::RectTransform kQuestLines = engine::RectTransform::At(20, 104, 680, 190);

}  // namespace game::classroom
