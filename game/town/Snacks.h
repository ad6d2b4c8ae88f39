// The colleague's snack offer in the school-day hub (TeacherAdvertisement's rules): on opening, a candy
// (every interest + 1) or a tea (every trust + 1) offer when a rewarded video is ready, and the reward
// once the video was watched — at most once per opening, however often the ad service calls back. The
// hub's pop-up owns one SnackOffer per opening and shows what it returns.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Random.h"
#include "game/core/DataManager.h"

namespace game::town {

// The fixed texts: [0], [1] the colleague's offer (candy, tea; "P" is the teacher's name), [2], [3] the
// titles, [4], [5] the colleague's line after the reward.
inline constexpr std::array<std::string_view, 6> AdverMents{
    "P 선생님! 오늘 학생들 모두에게 사탕을 돌리는 건 어떠세요? 학생들의 수업 집중도가 올라간답니다.",
    "P 선생님! 오늘 학생들 모두에게 차를 돌리는 건 어떠세요? 학생들과 더욱 친밀해질 수 있답니다.",
    "모든 학생 전과목 흥미도+1 기회!",
    "모든 학생 신뢰도+1 기회!",
    "학생들에게 성공적으로 사탕을 돌려 모든 학생의 전과목 흥미도가 1 상승했답니다!",
    "학생들에게 성공적으로 차를 나눠줘 모든 학생의 신뢰도가 1 상승했답니다!",
};
inline constexpr std::string_view kAdsButtonReady = "광고보고 간식배포";
inline constexpr std::string_view kAdsButtonSpent = "광고가 소진되었습니다!";
inline constexpr std::string_view kNoAdLine = "다음에 간식을 돌려봐요.";

// advertisetype: 0 candy (interests), 1 tea (trust).
enum class SnackType { candy = 0, tea = 1 };

// What the pop-up shows when it opens.
struct SnackPopup {
  bool adButtonTouchable = false;
  std::string AdsButtonText;
  std::string TitleText;  // empty when no video is ready
  std::string colleagueLine;
};

struct SnackReward {
  std::string colleagueLine;
  bool saved = true;
};

class SnackOffer {
 public:
  // AdsInitilize: `adReady` is the ad service's answer; the type is drawn (0 or 1) only when it is ready.
  static SnackOffer Open(bool adReady, std::string_view playerName, engine::Random& random);

  const SnackPopup& Popup() const { return popup_; }
  bool adReady() const { return adReady_; }
  SnackType advertisetype() const { return advertisetype_; }

  // FinishAds: the reward of the watched video — every student's four interests (candy) or trust (tea)
  // + 1 through the clamped change, and the table saved. Nothing when no offer was made or the snack of
  // this opening was already handed out.
  std::optional<SnackReward> FinishAds(DataManager& store);

 private:
  bool adReady_ = false;
  bool handedOut_ = false;
  SnackType advertisetype_ = SnackType::candy;
  SnackPopup popup_;
};

}  // namespace game::town
