// The going-out screen "2Goout" on the headless session with the shipped content: the bus trip from a
// weekend (one point, three items, the calendar on the next weekend, one visit fewer, no second ticket);
// the ticket button by the week and the visits left; the book shop's stock renewed once per quarter
// counter and a purchase reaching the student's value and the saved flags; the furniture shop's rental
// kept in "nowSkin" and "RemainWeek"; and the way home.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Session.h"
#include "engine/ui/Button.h"
#include "game/core/DataManager.h"
#include "game/core/StoredKeys.h"
#include "game/items/SkinRental.h"
#include "game/town/BookShop.h"
#include "game/town/GoOut.h"
#include "game/town/screens/GoOutScreen.h"
#include "tests/fixtures/HeadlessLaunch.h"
#include "tests/fixtures/TestFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class GoOutScreenTest : public ::testing::Test {
 protected:
  GoOutScreenTest() {
    config_.savePassword = "go-out-test";
    const auto prepare = [](chalkbloom::Session& session) {
      RegisterGoOutScreen(session.Engine());
      session.Engine().RegisterScene("1Home", [](engine::Node&) {});
      session.Engine().RegisterScene("1TimeTable", [](engine::Node&) {});
    };
    launch_ = std::make_unique<chalkbloom::testing::HeadlessLaunch>(dir_ / "data", config_, prepare);
  }
  ~GoOutScreenTest() override {
    launch_.reset();
    fs::remove_all(dir_);
  }

  DataManager& Store() { return *DataManager::instance; }
  engine::Preferences& Prefs() { return launch_->GetSession().Preferences(); }
  void Run(const std::string& script) { launch_->Run(script); }
  std::string TextOf(const std::string& name) { return launch_->TextOf(name); }
  bool Shown(const std::string& name) { return launch_->Shown(name); }
  std::string Screen() { return launch_->GetSession().Engine().ActiveSceneName(); }
  bool Touchable(const std::string& name) {
    engine::Node* node = launch_->Find(name);
    return node != nullptr && node->GetComponent<engine::Button>()->IsInteractable();
  }
  int Para(int index) { return Store().Para(index); }
  // The table as saved: what the next launch reads.
  int SavedPara(int index) {
    const auto table = Store().Saves().Load<std::vector<ParaItems>>("StudentList", Store().settingpre);
    return table ? (*table)[static_cast<size_t>(index)].ParaValue : -999;
  }
  std::vector<int> SavedBooklist() { return keys::BookList.Load(Store()).value_or(std::vector<int>{}); }
  void Open(const std::vector<int>& dayinfo, int points) {
    Store().Dayinfo = dayinfo;
    Store().StudentParaList[para::kResearchPoints].ParaValue = points;
    Run("load 2Goout\n");
    ASSERT_EQ(Screen(), "2Goout");
  }

  fs::path dir_ = chalkbloom::testing::MakeTestFolder("chalkbloom-go-out");
  chalkbloom::Config config_;
  std::unique_ptr<chalkbloom::testing::HeadlessLaunch> launch_;
};

TEST_F(GoOutScreenTest, BusTripSpendsOnePointBringsThreeItemsAndEndsOnTheNextWeekend) {
  Open({1, 0, 0, 1, 5, 250}, 2);
  for (int i = 0; i < 3; ++i) Store().StudentParaList[para::kFirstItem + i].ParaValue = 0;
  Run("press ShopsOnClick:0\nrng 2 2 0\npress BusTicketBuy\nwait 1\n");
  EXPECT_TRUE(Shown("VisitPresentsManager"));
  EXPECT_EQ(TextOf("pointText"), "연구포인트 1");
  EXPECT_EQ(SavedPara(para::kResearchPoints), 1);
  // Two teas and a milk, counted in the saved table.
  EXPECT_EQ(SavedPara(para::kFirstItem + 0), 1);
  EXPECT_EQ(SavedPara(para::kFirstItem + 1), 0);
  EXPECT_EQ(SavedPara(para::kFirstItem + 2), 2);
  EXPECT_EQ(TextOf("items:0/itemDesc"), "차\n신뢰도 +3~5");
  EXPECT_EQ(TextOf("items:2/itemDesc"), "우유\n스트레스 -10");
  // From the weekend of week index 1 to the weekend of week index 2.
  EXPECT_EQ(Store().Dayinfo[day::kWeek], 2);
  EXPECT_EQ(Store().Dayinfo[day::kDay], 5);
  EXPECT_EQ(Prefs().GetInt(keys::BusCount.Name()), keys::BusCount.Default() - 1);
  // No second ticket on this visit.
  EXPECT_FALSE(Touchable("BusTicketBuy"));
  Run("press MovingSceneOnClick\n");
  EXPECT_EQ(Screen(), "1TimeTable");
}

struct TicketCase {
  const char* name;
  std::vector<int> dayinfo;
  int busCount;
  const char* ticketText;
  const char* clerkLine;
  bool touchable;
};

TEST_F(GoOutScreenTest, TicketButtonFollowsTheBusDaysAndTheVisitsLeft) {
  const std::vector<TicketCase> cases{
      {"runs",
       {1, 0, 0, 1, 5, 250},
       9,
       "연구포인트 1 결제\n(9회 방문가능)",
       "고향으로 가는 표를 끊으실 건가요?",
       true},
      {"no_bus_july_week_two",
       {2, 5, 7, 2, 5, 250},
       9,
       "운행정보 없음",
       "오늘은 버스가 운행되지 않습니다.",
       false},
      {"year_three_november",
       {3, 9, 6, 3, 5, 250},
       9,
       "운행정보 없음",
       "오늘은 버스가 운행되지 않습니다.",
       false},
      {"november_other_years",
       {2, 6, 6, 3, 5, 250},
       4,
       "연구포인트 1 결제\n(4회 방문가능)",
       "고향으로 가는 표를 끊으실 건가요?",
       true},
      {"no_visits_left",
       {1, 0, 0, 1, 5, 250},
       0,
       "연구포인트 1 결제\n(0회 방문가능)",
       "고향으로 가는 표를 끊으실 건가요?",
       false},
  };
  for (const TicketCase& c : cases) {
    Prefs().SetInt(keys::BusCount.Name(), c.busCount);
    Open(c.dayinfo, 3);
    Run("press ShopsOnClick:0\n");
    EXPECT_EQ(TextOf("TicketText"), c.ticketText) << c.name;
    EXPECT_EQ(TextOf("CharMessage"), c.clerkLine) << c.name;
    EXPECT_EQ(Touchable("BusTicketBuy"), c.touchable) << c.name;
  }
}

TEST_F(GoOutScreenTest, BookStockIsRenewedOncePerQuarterAndAPurchaseReachesTheStudent) {
  Open({1, 0, 0, 1, 5, 250}, 3);
  const std::vector<int> first = SavedBooklist();
  ASSERT_EQ(first.size(), static_cast<size_t>(town::kBooksOnSale));
  EXPECT_EQ(Prefs().GetInt(keys::PeroidCheck.Name()), 0);

  Run("press ShopsOnClick:1\n");
  const town::LibraryList& library = launch_->GetSession().Engine().Service<GameContent>()->library;
  const town::BookEffect& effect = library.ItemList[static_cast<size_t>(first[0])].itemeffect[2];
  std::vector<int> before;
  for (int entry : effect.paraIndex) before.push_back(Para(entry));
  const int price = *town::BookPrice(library.ItemList[static_cast<size_t>(first[0])].itemEffectText);
  Run("press BookSelectOnClick:0\npress StudentsSelectOnClick:2\npress BookBuyButtons\n");
  EXPECT_EQ(TextOf("CharMessage"), "구매 고맙습니다!");
  EXPECT_EQ(SavedPara(para::kResearchPoints), 3 - price);
  for (size_t i = 0; i < effect.paraIndex.size(); ++i)
    EXPECT_GT(SavedPara(effect.paraIndex[i]), before[i]) << "entry " << effect.paraIndex[i];
  EXPECT_EQ(TextOf("BookSelectOnClick:0/PriceText"), "품절");
  EXPECT_FALSE(Touchable("BookSelectOnClick:0"));

  // A later visit in the same quarter keeps the stock and the sold flag.
  Open({1, 0, 0, 2, 5, 250}, 3);
  EXPECT_EQ(SavedBooklist(), first);
  Run("press ShopsOnClick:1\n");
  EXPECT_EQ(TextOf("BookSelectOnClick:0/PriceText"), "품절");
  // The first visit of the next quarter brings a new stock, all in stock.
  Run("rng 7 7 7 7 7 7 7 7\n");
  Open({1, 1, 2, 1, 5, 250}, 3);
  EXPECT_EQ(Prefs().GetInt(keys::PeroidCheck.Name()), 1);
  EXPECT_NE(SavedBooklist(), first);
  EXPECT_EQ(Prefs().GetString(keys::AvailableBook.Name()), "11111111");
}

TEST_F(GoOutScreenTest, SkinRentalIsKeptInThePreferencesUntilReturned) {
  Prefs().DeleteKey(keys::NowSkin.Name());
  Prefs().DeleteKey(keys::RemainWeek.Name());
  Open({1, 0, 0, 1, 5, 250}, 6);
  Run("press ShopsOnClick:2\npress RentButtonOnClick:3\n");
  EXPECT_EQ(Prefs().GetInt(keys::NowSkin.Name(), -1), 3);
  EXPECT_EQ(Prefs().GetInt(keys::RemainWeek.Name(), -1), items::kRentalWeeks);
  EXPECT_EQ(SavedPara(para::kResearchPoints), 3);
  // A second skin is refused while one is out; the points stay.
  Run("press RentButtonOnClick:0\n");
  EXPECT_EQ(TextOf("CharMessage"), "현재 적용중인 스킨을 반납해야합니다");
  EXPECT_EQ(Prefs().GetInt(keys::NowSkin.Name(), -1), 3);
  Run("press ExtendButtonOnClick\n");
  EXPECT_EQ(Prefs().GetInt(keys::RemainWeek.Name(), -1), 2 * items::kRentalWeeks);
  EXPECT_EQ(SavedPara(para::kResearchPoints), 0);
  // With no points left the rent buttons take no press.
  EXPECT_FALSE(Touchable("RentButtonOnClick:0"));
  Run("press ReturnButtonOnClick\n");
  EXPECT_FALSE(Prefs().HasKey(keys::NowSkin.Name()));
  EXPECT_FALSE(Prefs().HasKey(keys::RemainWeek.Name()));
  EXPECT_EQ(TextOf("nowskininfo"), "현재 적용중인 교실 스킨이 없습니다.");
  EXPECT_EQ(SavedPara(para::kResearchPoints), 0);
  Run("press CloseSopMainPanel\npress GoHomeOnClick\n");
  EXPECT_EQ(Screen(), "1Home");
}

}  // namespace
}  // namespace game
