// The colleague's snack offer: no video, no offer; a ready video draws candy or tea and names the teacher;
// the reward raises every student's interests or trust by one through the clamped change, once per
// opening however often the ad service calls back.
#include <gtest/gtest.h>

#include <string>

#include "game/town/Snacks.h"
#include "tests/game/town/TownTestData.h"

namespace game::town {
namespace {

using towntest::TownStore;

// Follows a snack offer from opening to reward, with the random draw scripted so that the kind of
// snack is known. Opening takes whether a video is ready, the teacher's name and the random
// source, and yields the popup's texts and button state. Finishing the ad on that same offer
// object changes the student values in a store and returns the colleague's line, or nothing when
// no reward is due. The reward tests share a fixture that fills the store with known values first,
// so both the raised and the untouched entries can be checked.
std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

TEST(SnackOpening, WithoutAVideoTheButtonIsDisabledWithItsText) {
  engine::Random random;
  const SnackOffer offer = SnackOffer::Open(false, "한별", random);
  EXPECT_FALSE(offer.Popup().adButtonTouchable);
  EXPECT_EQ(offer.Popup().AdsButtonText, "광고가 소진되었습니다!");
  EXPECT_EQ(offer.Popup().colleagueLine, "다음에 간식을 돌려봐요.");
  EXPECT_EQ(random.ScriptedLeft(), 0u);
}

TEST(SnackOpening, AReadyVideoOffersTheDrawnSnackInTheTeachersName) {
  const struct {
    int draw;
    SnackType type;
    const char* title;
    const char* line;
  } rows[] = {
      {0, SnackType::candy, "모든 학생 전과목 흥미도+1 기회!",
       "한별 선생님! 오늘 학생들 모두에게 사탕을 돌리는 건 어떠세요? 학생들의 수업 집중도가 올라간답니다."},
      {1, SnackType::tea, "모든 학생 신뢰도+1 기회!",
       "한별 선생님! 오늘 학생들 모두에게 차를 돌리는 건 어떠세요? 학생들과 더욱 친밀해질 수 있답니다."},
  };
  for (const auto& row : rows) {
    engine::Random random;
    // The draw has to be queued before Open, which uses it up: 0 gives candy, 1 gives tea.
    random.Script(row.draw);
    const SnackOffer offer = SnackOffer::Open(true, "한별", random);
    EXPECT_EQ(offer.advertisetype(), row.type);
    EXPECT_TRUE(offer.Popup().adButtonTouchable);
    EXPECT_EQ(offer.Popup().AdsButtonText, "광고보고 간식배포");
    EXPECT_EQ(offer.Popup().TitleText, row.title);
    EXPECT_EQ(offer.Popup().colleagueLine, row.line);
  }
}

class SnackHandOut : public ::testing::Test {
 protected:
  // Interests start at 40 to 43 by subject, so a change that lands on the wrong subject shows up
  // in the numbers.
  SnackHandOut() : disk_("chalkbloom-town-snack-" + TestName()) {
    for (int s = 0; s < 4; ++s) {
      for (int k = 0; k < 4; ++k) disk_.SetPara(para::Interest(s, k), 40 + k);
      disk_.SetPara(para::Trust(s), 50);
    }
    // One interest and one trust start at the upper limit, so each kind of snack meets an entry it
    // cannot raise.
    disk_.SetPara(para::Interest(2, 1), 100);
    disk_.SetPara(para::Trust(3), 100);
  }
  SnackOffer Offer(int draw) {
    random_.Script(draw);
    return SnackOffer::Open(true, "한별", random_);
  }

  TownStore disk_;
  engine::Random random_;
};

TEST_F(SnackHandOut, CandyRaisesEveryInterestOnceAndKeeps100) {
  SnackOffer offer = Offer(0);
  const std::optional<SnackReward> reward = offer.FinishAds(disk_.Store());
  ASSERT_TRUE(reward.has_value());
  EXPECT_EQ(reward->colleagueLine,
            "학생들에게 성공적으로 사탕을 돌려 모든 학생의 전과목 흥미도가 1 상승했답니다!");
  for (int s = 0; s < 4; ++s) {
    for (int k = 0; k < 4; ++k) {
      // Subject 3 goes from 43 to 44, for example, while student 2's subject 1 stays at 100.
      const int expected = (s == 2 && k == 1) ? 100 : 41 + k;
      EXPECT_EQ(disk_.Store().Para(para::Interest(s, k)), expected) << "student " << s << " subject " << k;
    }
    // Candy must leave trust alone, so these are still the starting values.
    EXPECT_EQ(disk_.Store().Para(para::Trust(s)), s == 3 ? 100 : 50);
  }
  // A second reward callback of the same opening gives nothing.
  EXPECT_FALSE(offer.FinishAds(disk_.Store()).has_value());
  // Still 40 + 1; a reward paid twice would give 42.
  EXPECT_EQ(disk_.Store().Para(para::Interest(0, 0)), 41);
  // And the change is on disk.
  disk_.Reopen();
  // Start value 43 plus 1, read after the store was reopened and so not from the old object's
  // memory.
  EXPECT_EQ(disk_.Store().Para(para::Interest(1, 3)), 44);
}

TEST_F(SnackHandOut, TeaRaisesEveryTrustOnce) {
  SnackOffer offer = Offer(1);
  ASSERT_TRUE(offer.FinishAds(disk_.Store()).has_value());
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(disk_.Store().Para(para::Trust(s)), s == 3 ? 100 : 51);
    // Tea must not touch interests; subject 0 keeps its starting 40.
    EXPECT_EQ(disk_.Store().Para(para::Interest(s, 0)), 40);
  }
}

TEST_F(SnackHandOut, NoOfferNoReward) {
  SnackOffer offer = SnackOffer::Open(false, "한별", random_);
  // An offer opened without a video has nothing to pay out, even if the ad callback arrives, and
  // the store keeps its starting values.
  EXPECT_FALSE(offer.FinishAds(disk_.Store()).has_value());
  EXPECT_EQ(disk_.Store().Para(para::Interest(0, 0)), 40);
  EXPECT_EQ(disk_.Store().Para(para::Trust(0)), 50);
}

}  // namespace
}  // namespace game::town
