// One student's seat in the class room: the nine picture layers of a seated figure (chair back, body,
// head, face, desk front, arms, prop, hands, sign) stacked on the seat rectangle, or the skin's empty
// desk, as docs/art-classroom.md lays them out and assets/art/classroom/compose.py draws them. The pose
// table here names the files of every pose. StudentAniControl owns one SeatFigure per student and
// re-dresses it when her pose, her clothes or the room's skin change; the images belong to the seat node,
// as data/classhours/layouts/seats.json declares them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The name of student s in the art's file names: "daon", "yeseul", "chanran", "tari".
std::string_view StudentArtName(int student);

// One row of the pose table: the head position, the face ("neutral" for the student's own), the arm
// pose, and the prop and the sign when the pose has them (empty otherwise).
struct SeatPose {
  std::string_view name;
  std::string_view head;
  std::string_view face;
  std::string_view arms;
  std::string_view prop;
  std::string_view sign;
};
inline constexpr int kSeatPoseCount = 20;
const std::array<SeatPose, kSeatPoseCount>& SeatPoses();
// The pose shown for an absent student and for the end of the day: the skin's empty desk alone.
inline constexpr std::string_view kAwayPose = "away";

// The files (paths under assets/art), back to front, that draw `student` in `pose` wearing the outfit
// folder `outfit` at a desk of `skin`. An unknown pose is drawn as "listen" (logged).
std::vector<std::string> SeatLayerFiles(int student, std::string_view pose, std::string_view outfit,
                                        std::string_view skin);

class SeatFigure {
 public:
  // The layers in drawing order; the figure's own layers (not the chair and the desk) move with a bob.
  enum Layer { kChair, kBody, kHead, kFace, kDesk, kArms, kProp, kHands, kSign, kLayerCount };
  static constexpr std::array<std::string_view, kLayerCount> kLayerNames{
      "chair", "body", "head", "face", "deskFront", "arms", "prop", "hands", "sign"};

  // Takes the empty-desk image "away", the nine layer images and the name plate's text "NamePlate" of
  // `seat` and writes the student's name on the plate, on the empty desk as on the seated figure. A seat
  // without one of them is a fault of the layout: it throws engine::LinkError.
  SeatFigure(engine::Node& seat, int student);

  // Shows `pose` ("away" for the empty desk) in the outfit folder and the skin.
  void Dress(std::string_view pose, std::string_view outfit, std::string_view skin);
  // Lifts the figure (not the chair and the desk) by `dy` pixels; 0 puts it back.
  void SetLift(float dy);

  const engine::Image& LayerImage(Layer layer) const { return *layers_[layer]; }
  const engine::Image& AwayImage() const { return *away_; }
  const engine::Text& NamePlate() const { return *plate_; }
  bool ShowsAway() const;

 private:
  int student_;
  engine::Image* away_ = nullptr;
  std::array<engine::Image*, kLayerCount> layers_{};
  engine::Text* plate_ = nullptr;
};

}  // namespace game
