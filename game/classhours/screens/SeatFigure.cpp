/*
 * Turns a pose name, an outfit folder and a skin into picture paths and shows them on the images
 * of one seat. SeatLayerFiles builds a list without gaps from the pose table, and Dress spreads it
 * over the nine fixed slots, so the order of the list and of the Layer enum must agree. The
 * constructor looks the images up once and keeps plain pointers, so the seat's nodes must outlive
 * the figure.
 */
#include "game/classhours/screens/SeatFigure.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Links.h"
#include "game/core/GameData.h"
#include "game/events/MiniEvents.h"

namespace game {
namespace {

constexpr std::array<std::string_view, kStudentCount> kStudentArtNames{"daon", "yeseul", "chanran", "tari"};

// The poses of docs/art-classroom.md, in the order of compose.py's POSES.
constexpr std::array<SeatPose, kSeatPoseCount> kPoses{{
    {"listen", "up", "neutral", "desk", "", ""},         {"write", "down", "focus", "write", "pencil", ""},
    {"raise", "up", "smile", "raise", "", "exclaim"},    {"happy", "up", "happy", "cheer", "", "sparkle"},
    {"sad", "up", "sad", "head", "", "sweat"},           {"warned", "up", "surprised", "desk", "", "sweat"},
    {"distracted", "tilt", "dreamy", "chin", "", ""},    {"tired", "up", "tired", "desk", "", "gloom"},
    {"asleep", "desk", "asleep", "fold", "", "zzz"},     {"meditate", "up", "calm", "hold", "", ""},
    {"stretch", "up", "calm", "cheer", "", ""},          {"recreation", "up", "happy", "hold", "", "sparkle"},
    {"nature", "up", "smile", "hold", "leaf", ""},       {"sports", "up", "happy", "hold", "ball", ""},
    {"art", "down", "focus", "write", "brush", ""},      {"debate", "up", "talk", "gesture", "", ""},
    {"band", "up", "smile", "hold", "ukulele", "notes"}, {"coding", "down", "focus", "desk", "laptop", ""},
    {"reading", "down", "focus", "hold", "book", ""},    {"choir", "up", "sing", "hold", "songbook", "notes"},
}};

// Falls back to the first row for an unknown name, so "listen" has to stay at the head of kPoses.
const SeatPose& FindPose(std::string_view pose) {
  auto it = std::find_if(kPoses.begin(), kPoses.end(), [pose](const SeatPose& p) { return p.name == pose; });
  if (it != kPoses.end()) return *it;
  engine::LogWarning("seat: no pose \"" + std::string(pose) + "\", showing listen");
  return kPoses[0];
}

// The component T on the seat's child `name`.
template <class T>
T& SeatPart(engine::Node& seat, std::string_view name) {
  T* part = engine::FindLinked<T>(seat, name);
  if (!part) throw engine::LinkError(seat.Path() + ": the seat has no " + std::string(name));
  return *part;
}

std::string Art(std::string_view relative) { return "classroom/" + std::string(relative); }

std::string AwayFile(std::string_view skin) { return Art("room/desk_away_" + std::string(skin) + ".svg"); }

}  // namespace

std::string_view StudentArtName(int student) {
  // The clamp comes before the cast, as a negative number would become a huge index: -1 gives
  // "daon", 7 gives "tari".
  return kStudentArtNames[static_cast<size_t>(std::clamp(student, 0, kStudentCount - 1))];
}

const std::array<SeatPose, kSeatPoseCount>& SeatPoses() { return kPoses; }

std::vector<std::string> SeatLayerFiles(int student, std::string_view pose, std::string_view outfit,
                                        std::string_view skin) {
  // "away" has no row in the pose table; without this early return it would be logged as unknown
  // and drawn as "listen".
  if (pose == kAwayPose) return {AwayFile(skin)};
  const SeatPose& p = FindPose(pose);
  const std::string name(StudentArtName(student));
  const std::string clothes = "clothes/" + std::string(outfit) + "/";
  // Only the neutral face is drawn per student: student 1 gets "face_neutral_yeseul.svg", while
  // "happy" is one file for all.
  const std::string face = p.face == "neutral" ? "neutral_" + name : std::string(p.face);
  std::vector<std::string> files{Art("room/desk_back_" + std::string(skin) + ".svg"),
                                 Art(clothes + "body.svg"),
                                 Art("figure/head_" + name + "_" + std::string(p.head) + ".svg"),
                                 Art("figure/face_" + face + ".svg"),
                                 Art("room/desk_front_" + std::string(skin) + ".svg"),
                                 Art(clothes + "arms_" + std::string(p.arms) + ".svg")};
  // The prop goes in between the arms and the hands, so that the fingers are drawn over what they
  // hold.
  if (!p.prop.empty()) files.push_back(Art("figure/prop_" + std::string(p.prop) + ".svg"));
  files.push_back(Art("figure/hands_" + std::string(p.arms) + ".svg"));
  if (!p.sign.empty()) files.push_back(Art("figure/fx_" + std::string(p.sign) + ".svg"));
  return files;
}

SeatFigure::SeatFigure(engine::Node& seat, int student) : student_(student) {
  away_ = &SeatPart<engine::Image>(seat, "away");
  for (int i = 0; i < kLayerCount; ++i) layers_[i] = &SeatPart<engine::Image>(seat, kLayerNames[i]);
  plate_ = &SeatPart<engine::Text>(seat, "NamePlate");
  plate_->SetText(minievent::namelist[static_cast<size_t>(std::clamp(student, 0, kStudentCount - 1))]);
}

void SeatFigure::Dress(std::string_view pose, std::string_view outfit, std::string_view skin) {
  const bool away = pose == kAwayPose;
  away_->GetNode().SetActive(away);
  if (away) away_->sprite = AwayFile(skin);
  for (auto* image : layers_) image->GetNode().SetActive(!away);
  if (away) return;

  // The layer list leaves out the prop and the sign of a pose without them; the slots stay fixed.
  const SeatPose& p = FindPose(pose);
  // Passes the name of the row found, not `pose`, so an unknown pose is logged once and both
  // lookups agree.
  std::vector<std::string> files = SeatLayerFiles(student_, p.name, outfit, skin);
  size_t next = 0;
  for (int i = 0; i < kLayerCount; ++i) {
    // For "raise" (a sign but no prop) the list has eight files: slot kProp is switched off
    // without advancing `next`, so files[6], the hands, lands in kHands and files[7] in kSign.
    const bool present = (i != kProp || !p.prop.empty()) && (i != kSign || !p.sign.empty());
    layers_[i]->GetNode().SetActive(present);
    layers_[i]->sprite = present ? files[next++] : "";
  }
}

void SeatFigure::SetLift(float dy) {
  for (int i = 0; i < kLayerCount; ++i) {
    if (i == kChair || i == kDesk) continue;
    // Sets the offset outright instead of adding to it, so repeated calls do not pile up: 7 puts y
    // at -7, and 0 returns it to 0, whatever y the layout gave.
    layers_[i]->GetNode().rect.position.y = -dy;
  }
}

bool SeatFigure::ShowsAway() const { return away_->GetNode().ActiveSelf(); }

}  // namespace game
