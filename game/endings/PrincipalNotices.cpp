/*
 * Looks up a notice by index in a fixed table and returns its text and target screen together.
 */
#include "game/endings/PrincipalNotices.h"

#include <array>

namespace game {
namespace {

// The position is the notice's index, so new entries go at the end and the count in the header
// grows with them; a missing row would leave an empty notice.
constexpr std::array<PrincipalNotice, kPrincipalNoticeCount> kNotices{{
    {"각 학급의 담임께서는 1교시 수업 전 여유가 있다면 학생들에게 학업지도를 진행해주시기 바랍니다.\n"
     "<size=25><color=grey>학업지도 진행시 학생의 습득력은 변동됩니다</color></size>\n\n-교장-",
     "3StudyTalk"},
    {"각 학급의 담임께서는 1교시 수업 전 여유가 있다면 학생들의 진로조사를 진행해주시기 바랍니다.\n\n-교장-",
     "3DreamCheck"},
    {"이번 학기의 학업시상식을 진행할 예정입니다. 각 학급의 담임께서는 학생들과 참석해주시기 바랍니다.\n\n-교장-",
     "3Award"},
}};

}  // namespace

std::optional<PrincipalNotice> FindPrincipalNotice(int index) {
  // Checked before the cast, since -1 as a size_t would become a huge index. With three notices, 3
  // is the first index refused.
  if (index < 0 || index >= kPrincipalNoticeCount) return std::nullopt;
  // The copy holds views of string literals, so it stays valid for the whole run.
  return kNotices[static_cast<size_t>(index)];
}

}  // namespace game
