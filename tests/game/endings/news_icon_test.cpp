// The principal's notice on the hub and the chat bubble, on the headless engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/endings/PrincipalNotices.h"
#include "game/endings/screens/MessageInfo.h"
#include "game/endings/screens/NewsIconManager.h"
#include "tests/fixtures/TestLayouts.h"

namespace game {
namespace {

using engine::Node;

constexpr const char* kHub = "0Hub";

// A hub screen carrying the notice, and the three screens the notices lead to as empty screens.
class NewsIconTest : public ::testing::Test {
 protected:
  NewsIconTest() : engine(platform), runner(engine, platform), layouts(engine) {
    // SetLogSink returns the sink it replaces, which the destructor puts back. The lambda writes
    // to errors, which is declared first and so already exists here.
    previousSink = engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    // The function runs when the hub is loaded, not now, so the layouts member only has to exist
    // before the first load.
    engine.RegisterScene(kHub, [](Node& root) { MakeNewsIconManager(root, "News"); });
    for (const char* name : {"3StudyTalk", "3DreamCheck", "3Award"}) engine.RegisterScene(name, [](Node&) {});
    engine.LoadScene(kHub);
    // A load takes effect at the end of a frame, so without this one there would be no hub for
    // News() to search.
    runner.Frame();
  }
  // The sink captures this, so it has to go before the members do; a destructor's body runs before
  // they are destroyed.
  ~NewsIconTest() override { engine::SetLogSink(previousSink); }

  // Looks the node up afresh on each call. It may only be used while the hub is the active scene,
  // as the result of Find is dereferenced unchecked.
  Node& News() { return *engine.SceneRoot().Find("News"); }
  NewsIconManager& Manager() { return *News().GetComponent<NewsIconManager>(); }
  std::string MessageText() {
    return News().FindDescendant("MessageText")->GetComponent<engine::Text>()->GetText();
  }
  // False both when no such button exists and when the click is refused, so a test can assert on
  // it without a null check.
  bool Press(std::string_view button) {
    Node* node = News().FindDescendant(button);
    return node != nullptr && node->GetComponent<engine::Button>()->Click();
  }

  std::vector<std::string> errors;
  engine::LogSink previousSink;
  // The engine is built on the platform, and the runner and layouts on the engine. Keep this
  // order: members are built from top to bottom and destroyed in reverse.
  engine::HeadlessPlatform platform;
  engine::Engine engine;
  engine::HeadlessRunner runner;
  chalkbloom::testing::TestLayouts layouts;
};

struct NoticeCase {
  const char* name;
  int index;
  const char* text;
  const char* screen;
};

// NewsIconTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class NewsIconNoticeTest : public NewsIconTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(NewsIconNoticeTest, ShowsTheTextAndGoAheadLoadsItsScreen) {
  const NoticeCase& c = GetParam();
  // The notice starts hidden, which makes its being active after Settings proof that Settings
  // showed it.
  ASSERT_FALSE(News().ActiveSelf());
  Manager().Settings(c.index);
  EXPECT_TRUE(News().ActiveSelf());
  EXPECT_EQ(Manager().Index(), c.index);
  EXPECT_EQ(MessageText(), c.text);
  ASSERT_TRUE(Press("GoAhead"));
  // The screen changes at the end of the frame, as every load does.
  EXPECT_EQ(engine.ActiveSceneName(), kHub);
  runner.Frame();
  EXPECT_EQ(engine.ActiveSceneName(), c.screen);
  // Collected by the fixture's sink: a successful change of screen logs no error.
  EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NewsIconNoticeTest,
    ::testing::Values(
        NoticeCase{"StudyTalk", 0,
                   "각 학급의 담임께서는 1교시 수업 전 여유가 있다면 학생들에게 학업지도를 진행해주시기 "
                   "바랍니다.\n<size=25><color=grey>학업지도 진행시 학생의 습득력은 변동됩니다</color></size>"
                   "\n\n-교장-",
                   "3StudyTalk"},
        NoticeCase{"DreamCheck", 1,
                   "각 학급의 담임께서는 1교시 수업 전 여유가 있다면 학생들의 진로조사를 진행해주시기 "
                   "바랍니다.\n\n-교장-",
                   "3DreamCheck"},
        NoticeCase{"Award", 2,
                   "이번 학기의 학업시상식을 진행할 예정입니다. 각 학급의 담임께서는 학생들과 참석해주시기 "
                   "바랍니다.\n\n-교장-",
                   "3Award"}),
    [](const auto& info) { return std::string(info.param.name); });

class NewsIconNowhereTest : public NewsIconTest, public ::testing::WithParamInterface<int> {};

TEST_P(NewsIconNowhereTest, AnIndexWithoutANoticeLoadsNothing) {
  // A real notice is shown first, so the empty text below proves that the unknown index cleared
  // the old message, and the button is on a visible notice when pressed.
  Manager().Settings(0);
  Manager().Settings(GetParam());
  EXPECT_TRUE(MessageText().empty());
  // The click itself succeeds; what must not follow is a load, which would show after the next
  // frame.
  ASSERT_TRUE(Press("GoAhead"));
  runner.Frame();
  EXPECT_EQ(engine.ActiveSceneName(), kHub);
  EXPECT_TRUE(errors.empty());
  EXPECT_FALSE(FindPrincipalNotice(GetParam()).has_value());
}

// The notices have the indexes 0 to 2, so 3 and -1 lie just outside at either end. Test names may
// not contain a minus sign, hence the spelled-out names.
INSTANTIATE_TEST_SUITE_P(Rows, NewsIconNowhereTest, ::testing::Values(3, -1),
                         [](const auto& info) { return info.param < 0 ? std::string("Minus1") : "Three"; });

TEST_F(NewsIconTest, CancelHidesTheNoticeAndStaysOnTheHub) {
  Manager().Settings(1);
  ASSERT_TRUE(Press("Cancel"));
  // Gives a load that Cancel might have requested the chance to happen before the scene is
  // checked.
  runner.Frame();
  EXPECT_FALSE(News().ActiveSelf());
  EXPECT_EQ(engine.ActiveSceneName(), kHub);
  // It opens again with the next notice.
  Manager().Settings(2);
  EXPECT_TRUE(News().ActiveSelf());
}

TEST_F(NewsIconTest, AScreenThatIsNotRegisteredIsLoggedAndNothingHappens) {
  // A hub whose engine knows none of the notices' screens.
  engine::HeadlessPlatform otherPlatform;
  // The log sink is shared by all engines, so errors from this second engine also land in the
  // fixture's list.
  engine::Engine other(otherPlatform);
  engine::HeadlessRunner otherRunner(other, otherPlatform);
  chalkbloom::testing::TestLayouts otherLayouts(other);
  other.RegisterScene(kHub, [](Node& root) { MakeNewsIconManager(root, "News"); });
  other.LoadScene(kHub);
  otherRunner.Frame();
  NewsIconManager& manager = *other.SceneRoot().Find("News")->GetComponent<NewsIconManager>();
  manager.Settings(2);
  // Called directly because Press works on the fixture's own engine. The index is valid here and
  // only its screen is unknown, which must be logged, unlike an index without a notice, which
  // stays silent.
  manager.OnGoAheadOnClick();
  otherRunner.Frame();
  EXPECT_EQ(other.ActiveSceneName(), kHub);
  EXPECT_FALSE(errors.empty());
}

// ---- the chat bubble ----

class MessageInfoTest : public ::testing::Test {
 protected:
  MessageInfoTest() : engine(platform), runner(engine, platform) {
    // Adds the bubble's layout kind before the scene is loaded, as the load is what builds the
    // bubble.
    MessageInfo::AddKind(layouts.kinds);
    engine.RegisterScene("4Chat", [](Node& root) {
      MakeMessageInfo(root, "Bubble", "다온", "chat/daon.svg", engine::Color::kWhite);
    });
    engine.LoadScene("4Chat");
    runner.Frame();
  }
  Node& Bubble() { return *engine.SceneRoot().Find("Bubble"); }
  // The part must exist, since the pointer is dereferenced unchecked; a misspelt name crashes
  // instead of failing an expectation.
  Node& Part(std::string_view name) { return *Bubble().FindDescendant(name); }
  std::string Message() { return Part(MessageInfo::kMessageText).GetComponent<engine::Text>()->GetText(); }

  engine::HeadlessPlatform platform;
  engine::Engine engine;
  // Initialized in place because the constructor's list does not name it; it still has to follow
  // the engine it takes.
  chalkbloom::testing::TestLayouts layouts{engine};
  engine::HeadlessRunner runner;
};

TEST_F(MessageInfoTest, NewAndContinuedMessagesShowAndHideTheSpeaker) {
  MessageInfo& info = *Bubble().GetComponent<MessageInfo>();
  EXPECT_EQ(Part(MessageInfo::kNameText).GetComponent<engine::Text>()->GetText(), "다온");
  EXPECT_EQ(Part(MessageInfo::kNameProfileObj).GetComponent<engine::Image>()->sprite, "chat/daon.svg");

  // Begins with a continued message, so the picture and name are really hidden before the new
  // message has to bring them back.
  info.ContinuousMessageGenerate("그리고 하나 더요!");
  EXPECT_EQ(Message(), "그리고 하나 더요!");
  EXPECT_FALSE(Part(MessageInfo::kNameProfileObj).ActiveSelf());
  EXPECT_FALSE(Part(MessageInfo::kNameText).ActiveSelf());

  // A new speaker's run brings both back, even on a bubble that had hidden them.
  info.NewMessageGenerate("선생님 안녕하세요");
  EXPECT_EQ(Message(), "선생님 안녕하세요");
  EXPECT_TRUE(Part(MessageInfo::kNameProfileObj).ActiveSelf());
  EXPECT_TRUE(Part(MessageInfo::kNameText).ActiveSelf());
  // ActiveInHierarchy also takes the parents into account: the message counts as visible only if
  // no node above it is switched off.
  EXPECT_TRUE(Part(MessageInfo::kMessageText).ActiveInHierarchy());
}

}  // namespace
}  // namespace game
