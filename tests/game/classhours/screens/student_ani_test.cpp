// The students of the class room: the pure tables behind their poses, clothes, skins and markers; the
// pose table against the art (every file it names, and compose.py's own table); and the seats on the
// headless engine, read through the sprites their images show.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/classhours/screens/SeatFigure.h"
#include "game/classhours/screens/StudentAniControl.h"
#include "tests/fixtures/TestLayouts.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Node;

// Sprite names are relative to this folder, so joining one to it gives the file on disk.
const fs::path kArt = fs::path(CHALKBLOOM_TEST_DIR) / ".." / "assets" / "art";

// Where the seats stand on the 720 × 1280 canvas, by student: 0 front right, 1 front left, 2 back left,
// 3 back right, each 300 × 340 (the room picture's desks).
constexpr std::array<engine::Vec2, kStudentCount> kSeats{{{390, 620}, {30, 620}, {30, 300}, {390, 300}}};
// Where the name plate of the desk art lies on a seat.
constexpr engine::Vec2 kPlate{104, 273};

// ---- the pure tables ----

TEST(StudentAniTables, PoseOfEveryClassValue) {
  // The last three rows pin the fallback: a value inside the range of the known ones, such as 14
  // or -2, gives the listening pose and not an empty name.
  const std::vector<std::pair<int, std::string_view>> rows{
      {0, "listen"},
      {1, "happy"},
      {-1, "sad"},
      {-5, "raise"},
      {-10, "warned"},
      {-20, "away"},
      {11, "recreation"},
      {12, "meditate"},
      {13, "stretch"},
      {21, "nature"},
      {22, "sports"},
      {23, "art"},
      {24, "debate"},
      {25, "band"},
      {26, "coding"},
      {27, "reading"},
      {28, "choir"},
      // Values without a pose of their own sit the student down.
      {14, "listen"},
      {2, "listen"},
      {-2, "listen"}};
  for (const auto& [value, pose] : rows) EXPECT_EQ(PoseOfClassValue(value), pose) << "Class " << value;
}

TEST(StudentAniTables, ClassValueOfEveryCode) {
  // Unknown codes fall back to 11, the value of "rr". The match is exact: "RE" in capitals and the
  // single letter "r" both count as unknown. Together with the pose table, "lj" gives 22 and so
  // the sports pose.
  const std::vector<std::pair<std::string_view, int>> rows{
      {"rr", 11}, {"rm", 12}, {"re", 13}, {"na", 21}, {"lj", 22}, {"ca", 23}, {"ni", 24}, {"lm", 25},
      {"cs", 26}, {"lb", 27}, {"nu", 28}, {"k1", 11}, {"", 11},   {"RE", 11}, {"r", 11}};
  for (const auto& [code, value] : rows)
    EXPECT_EQ(ClassValueOfCode(code), value) << "code \"" << code << "\"";
}

TEST(StudentAniTables, MarkerOrderOfCodes) {
  using Order = std::array<int, kStudentCount>;
  // "lj" and "na" exchange places 0 and 2, "ni" exchanges 1 and 2, and other codes leave the
  // markers in student order.
  const std::vector<std::pair<std::string_view, Order>> rows{{"lj", {2, 1, 0, 3}}, {"na", {2, 1, 0, 3}},
                                                             {"ni", {0, 2, 1, 3}}, {"re", {0, 1, 2, 3}},
                                                             {"rr", {0, 1, 2, 3}}, {"", {0, 1, 2, 3}}};
  for (const auto& [code, order] : rows)
    EXPECT_EQ(MarkerOrderOfCode(code), order) << "code \"" << code << "\"";
}

TEST(StudentAniTables, OutfitFolders) {
  struct Row {
    int antmsdht;
    int student;
    std::string folder;
  };
  // Numbers 1 to 12 give one folder for whoever wears it, padded to two digits. Anything outside,
  // whether 0, -1, 13 or 100, gives the student's own uniform, so only there does the student
  // index matter.
  const std::vector<Row> rows{{0, 0, "basic_daon"},  {0, 1, "basic_yeseul"}, {0, 2, "basic_chanran"},
                              {0, 3, "basic_tari"},  {1, 2, "outfit01"},     {9, 0, "outfit09"},
                              {10, 3, "outfit10"},   {12, 1, "outfit12"},    {13, 1, "basic_yeseul"},
                              {-1, 3, "basic_tari"}, {100, 0, "basic_daon"}};
  for (const Row& row : rows)
    EXPECT_EQ(OutfitFolder(row.antmsdht, row.student), row.folder)
        << row.antmsdht << ", student " << row.student;
}

TEST(StudentAniTables, SkinNames) {
  // Only 0 to 4 have a name of their own. -1 is the usual value for the default room, and numbers
  // beyond either end give the same name.
  const std::vector<std::pair<int, std::string_view>> rows{{-1, "default"}, {0, "pink"},    {1, "sky"},
                                                           {2, "green"},    {3, "red"},     {4, "brown"},
                                                           {5, "default"},  {-2, "default"}};
  for (const auto& [skin, name] : rows) EXPECT_EQ(SkinName(skin), name) << "nowSkin " << skin;
}

// ---- the pose table against the art ----

// Every pose the seats show: the "Class" table's and the default pose's turns.
std::vector<std::string_view> ShownPoses() {
  // These three are reached by turns or by chronic stress, not through a "Class" value, so the
  // value table cannot supply them.
  std::vector<std::string_view> poses{"write", "tired", "asleep"};
  // -20 is not in this list: the away pose is drawn as a single desk picture and is checked
  // through kAwayPose below.
  for (int value : {0, 1, -1, -5, -10, 11, 12, 13, 21, 22, 23, 24, 25, 26, 27, 28})
    poses.push_back(PoseOfClassValue(value));
  return poses;
}

TEST(SeatArt, TheTableHasEveryPoseTheSeatsShow) {
  std::set<std::string_view> names;
  // Collected into a set first, so each shown pose is a plain lookup and a failure names the pose
  // that has no row.
  for (const SeatPose& pose : SeatPoses()) names.insert(pose.name);
  for (std::string_view pose : ShownPoses()) EXPECT_TRUE(names.count(pose)) << pose;
}

TEST(SeatArt, EveryFileOfEveryPoseOutfitAndSkinExists) {
  // The sports clothes have no number, so OutfitFolder never yields them here and they are put in
  // by hand.
  std::vector<std::string> outfits{"sports"};
  // Number 0 gives the four uniforms; 1 to 12 give the same folder for each student. The repeats
  // do no harm, as missing files are gathered in a set.
  for (int n = 0; n <= 12; ++n)
    for (int s = 0; s < kStudentCount; ++s) outfits.push_back(OutfitFolder(n, s));
  std::set<std::string> missing;
  // Starts at -1 to take in the default skin along with the five named ones.
  for (int skin = -1; skin <= 4; ++skin) {
    const std::string_view skinName = SkinName(skin);
    for (int s = 0; s < kStudentCount; ++s) {
      for (const std::string& outfit : outfits) {
        for (const SeatPose& pose : SeatPoses()) {
          for (const std::string& file : SeatLayerFiles(s, pose.name, outfit, skinName))
            if (!fs::exists(kArt / file)) missing.insert(file);
        }
      }
      // One outfit is enough here, because the picture of an empty desk depends on the skin and
      // not on the clothes.
      for (const std::string& file : SeatLayerFiles(s, kAwayPose, "sports", skinName))
        if (!fs::exists(kArt / file)) missing.insert(file);
    }
    if (!fs::exists(kArt / ("classroom/room/background_" + std::string(skinName) + ".svg")))
      missing.insert("background " + std::string(skinName));
  }
  for (std::string_view marker : {"classroom/marker/chick.svg", "classroom/marker/chick_dark.svg"})
    if (!fs::exists(kArt / marker)) missing.insert(std::string(marker));
  // A single check reports the first name and the number of missing files, where a check for each
  // file could flood the log. The inner test for empty keeps begin() from being read when there is
  // nothing in the set.
  EXPECT_TRUE(missing.empty()) << "first missing: " << (missing.empty() ? "" : *missing.begin()) << " of "
                               << missing.size();
}

// compose.py draws the art from its own table; a pose whose layers differ here would show a head or an
// arm the art does not expect.
TEST(SeatArt, AgreesWithTheArtGeneratorsPoseTable) {
  std::ifstream in(kArt / "classroom" / "compose.py");
  ASSERT_TRUE(in) << "compose.py not found";
  std::stringstream text;
  text << in.rdbuf();
  const std::string source = text.str();
  // The newline in the search text ties the match to the start of a line, so a mention of the name
  // further inside a line is not taken for the table.
  const size_t begin = source.find("\nPOSES = {");
  ASSERT_NE(begin, std::string::npos);
  // The block ends at the first closing brace, so the rows of the table must not contain one.
  const std::string block = source.substr(begin, source.find('}', begin) - begin);
  // Each row reads `    "name": ("head", "face", "arms", None, "sign"),`.
  auto field = [](std::string value) {
    // Trims the spaces, then turns None into an empty string or strips one quote from each end: a
    // part reading "face" with a space before it becomes face. A field needs at least one
    // character other than a space, or there is nothing to trim to.
    const size_t first = value.find_first_not_of(" ");
    value = value.substr(first, value.find_last_not_of(" ") - first + 1);
    return value == "None" ? std::string() : value.substr(1, value.size() - 2);
  };
  std::map<std::string, std::vector<std::string>> generated;
  std::istringstream rows(block);
  for (std::string line; std::getline(rows, line);) {
    // The row is split at the colon and bracket; adding 3 steps over them to the first field. The
    // closing bracket is searched from the right, which leaves out the comma that ends the row.
    const size_t open = line.find(": (");
    const size_t close = line.rfind(')');
    // Lines without both marks, such as the table's opening line, are not rows.
    if (open == std::string::npos || close == std::string::npos) continue;
    std::vector<std::string> fields;
    std::istringstream parts(line.substr(open + 3, close - open - 3));
    for (std::string part; std::getline(parts, part, ',');) fields.push_back(field(part));
    // The part before the colon still has its indent and quotes, and the same helper removes them.
    generated[field(line.substr(0, open))] = fields;
  }
  // Compared before the loop, because indexing the map below adds an entry for an unknown name.
  // Equal sizes plus a match for each pose mean that neither table has a pose the other lacks.
  ASSERT_EQ(generated.size(), SeatPoses().size());
  for (const SeatPose& pose : SeatPoses()) {
    // The same order as the five fields of a generated row. A layer the pose does not use is empty
    // here and None there, and both become an empty string.
    const std::vector<std::string> ours{std::string(pose.head), std::string(pose.face),
                                        std::string(pose.arms), std::string(pose.prop),
                                        std::string(pose.sign)};
    EXPECT_EQ(generated[std::string(pose.name)], ours) << pose.name;
  }
}

TEST(SeatArt, LayersGoBackToFront) {
  // The fullest case, with a prop and an effect. The desk front covers the body, the arms come
  // over the desk, and the hands follow the prop so that they appear to hold it.
  EXPECT_EQ(SeatLayerFiles(2, "band", "outfit07", "sky"),
            (std::vector<std::string>{
                "classroom/room/desk_back_sky.svg", "classroom/clothes/outfit07/body.svg",
                "classroom/figure/head_chanran_up.svg", "classroom/figure/face_smile.svg",
                "classroom/room/desk_front_sky.svg", "classroom/clothes/outfit07/arms_hold.svg",
                "classroom/figure/prop_ukulele.svg", "classroom/figure/hands_hold.svg",
                "classroom/figure/fx_notes.svg"}));
  // Without prop and effect the list is simply shorter, seven files instead of nine, with no empty
  // names in it. The neutral face here is student 3's own file.
  EXPECT_EQ(SeatLayerFiles(3, "listen", "basic_tari", "default"),
            (std::vector<std::string>{
                "classroom/room/desk_back_default.svg", "classroom/clothes/basic_tari/body.svg",
                "classroom/figure/head_tari_up.svg", "classroom/figure/face_neutral_tari.svg",
                "classroom/room/desk_front_default.svg", "classroom/clothes/basic_tari/arms_desk.svg",
                "classroom/figure/hands_desk.svg"}));
  // An empty desk is one picture: the outfit passed in leaves no trace in the result.
  EXPECT_EQ(SeatLayerFiles(0, kAwayPose, "outfit01", "red"),
            std::vector<std::string>{"classroom/room/desk_away_red.svg"});
}

// The class room writes each student's name where compose.py draws the desk's plate.
TEST(SeatArt, TheNamePlateTextLiesOnTheDesksPlate) {
  std::ifstream in(kArt / "classroom" / "compose.py");
  ASSERT_TRUE(in) << "compose.py not found";
  std::ostringstream text;
  text << in.rdbuf();
  // The layout is read and parsed straight from the data folder, so this test needs neither an
  // engine nor a scene.
  std::ifstream seats(fs::path(CHALKBLOOM_SOURCE_DIR) / "data" / "classhours" / "layouts" / "seats.json");
  std::ostringstream layout;
  layout << seats.rdbuf();
  const engine::LayoutSpec spec = engine::ParseLayout(layout.str(), "classhours/seats");
  // Takes the first seat in the layout whose name has the prefix. The plates of all four seats are
  // compared with kPlate in the scene test further down.
  const auto seat = std::find_if(spec.widgets.begin(), spec.widgets.end(), [](const engine::WidgetSpec& w) {
    return w.name.rfind("StudentAnimator:", 0) == 0;
  });
  ASSERT_NE(seat, spec.widgets.end());
  const auto nameplate = std::find_if(seat->children.begin(), seat->children.end(),
                                      [](const engine::WidgetSpec& w) { return w.name == "NamePlate"; });
  ASSERT_NE(nameplate, seat->children.end());
  const engine::RectTransform& rect = nameplate->rect;
  // Ties kPlate to the layout, so that the scene test, which uses the constant, checks the same
  // place as this one.
  EXPECT_EQ(rect.position.x, kPlate.x);
  EXPECT_EQ(rect.position.y, kPlate.y);
  std::ostringstream plate;
  // Rebuilds the line as compose.py writes it, spaces included, and looks for it as text. Moving
  // the plate therefore means changing the layout, compose.py and kPlate together.
  plate << "PLATE = (" << rect.position.x << ", " << rect.position.y << ", " << rect.size.x << ", "
        << rect.size.y << ")";
  EXPECT_NE(text.str().find(plate.str()), std::string::npos) << plate.str();
}

// ---- the seats on the headless engine ----

class StudentSeatsTest : public ::testing::Test {
 protected:
  // The display size is a parameter so that a derived fixture can run the same seats on another
  // screen shape.
  explicit StudentSeatsTest(engine::DisplaySize display = {720, 1280})
      : platform(display), engine(platform), layouts(engine), runner(engine, platform) {
    // The builder stores the new control each time the scene loads, so a test that loads the scene
    // again goes on with the fresh one and must not keep older pointers into it.
    engine.RegisterScene("Seats", [this](Node& root) { control = &StudentAniControl::Build(root); });
    engine.LoadScene("Seats");
    runner.Frame();
  }

  // The defaults stand for the plain case: 1 for each student means no chronic stress (0 means
  // stressed), outfit 0 is the own uniform and skin -1 the default room. A test may call it again
  // to dress the same scene anew.
  void Open(StudentInts stored = {1, 1, 1, 1}, int antmsdht = 0, int nowSkin = -1, bool classRoom = true) {
    control->Setup(stored, antmsdht, nowSkin, classRoom);
    Settle();
  }
  // The animators take a changed "Class" in the next frame.
  void Settle() { runner.Frames(2); }

  Node& Seat(int s) { return *engine.SceneRoot().FindDescendant("StudentAnimator:" + std::to_string(s)); }
  // The pictures seat s shows, back to front.
  std::vector<std::string> Shown(int s) {
    // Children are read in their order, which is also the drawing order. Hidden layers are passed
    // over, and so are children without an image, such as the name plate's text.
    std::vector<std::string> files;
    for (const auto& child : Seat(s).Children()) {
      const auto* image = child->GetComponent<engine::Image>();
      if (child->ActiveSelf() && image != nullptr) files.push_back(image->sprite);
    }
    return files;
  }
  // Takes the outfit from the control but the skin from the fixture's field, so a test that opens
  // another skin has to set that field before comparing.
  std::vector<std::string> Expected(int s, std::string_view pose) {
    return SeatLayerFiles(s, pose, control->OutfitOf(s), skin);
  }
  std::array<std::string, kStudentCount> Shows() {
    std::array<std::string, kStudentCount> poses;
    for (int s = 0; s < kStudentCount; ++s) poses[s] = std::string(control->PoseOf(s));
    return poses;
  }
  // The index is the marker's place and not always the student, since some activities exchange the
  // markers.
  const std::string& Chick(int k) { return control->chicks[k].sprite; }
  bool ChickShown(int k) { return control->chicks[k].GetNode().ActiveSelf(); }

  static constexpr const char* kChick = "classroom/marker/chick.svg";
  static constexpr const char* kDark = "classroom/marker/chick_dark.svg";

  // Built from top to bottom: the engine takes the platform, and layouts and runner take the
  // engine. Another order would pass on members that do not exist yet.
  engine::HeadlessPlatform platform;
  engine::Engine engine;
  chalkbloom::testing::TestLayouts layouts;
  engine::HeadlessRunner runner;
  StudentAniControl* control = nullptr;
  // What Expected compares with. Changing it does not dress the room; only Setup does.
  std::string skin = "default";
};

using Poses = std::array<std::string, kStudentCount>;

TEST_F(StudentSeatsTest, SeatsStandWhereTheRoomPutsThemBackRowFirst) {
  Open();
  // The drawing order is read from the order of the children. The last character of the name is
  // enough for the index, as there are only four seats.
  std::vector<int> drawn;
  for (const auto& child : engine.SceneRoot().FindDescendant("StudentAniControl")->Children()) {
    const std::string& name = child->Name();
    if (name.rfind("StudentAnimator:", 0) == 0) drawn.push_back(name.back() - '0');
  }
  // The back row first, so the front row's heads overlap the back row's desks.
  EXPECT_EQ(drawn, (std::vector<int>{2, 3, 1, 0}));
  for (int s = 0; s < kStudentCount; ++s) {
    const engine::RectF seat = Seat(s).WorldRect();
    EXPECT_EQ(seat.x, kSeats[s].x) << s;
    EXPECT_EQ(seat.y, kSeats[s].y) << s;
    EXPECT_EQ(seat.w, 300) << s;
    EXPECT_EQ(seat.h, 340) << s;
    // The stress marker stands left of the head.
    const engine::RectF chick = control->chicks[s].GetNode().WorldRect();
    EXPECT_EQ(chick.x, seat.x + 24) << s;
    EXPECT_EQ(chick.y, seat.y + 96) << s;
    // Also shows that the freshly opened seats are in the listening pose, with the light marker of
    // an unstressed student.
    EXPECT_EQ(Shown(s), Expected(s, "listen")) << s;
    EXPECT_EQ(Chick(s), kChick);
  }
}

TEST_F(StudentSeatsTest, ClothesAndSkinsDressTheSeatsAndTheRoom) {
  struct Row {
    const char* name;
    int antmsdht;
    int nowSkin;
    bool classRoom;
    std::array<std::string, kStudentCount> outfits;
    std::string skin;
  };
  // The last row asks for skin 0, which would be pink in the class room, and must still get the
  // default one. Its outfit 3 is worn all the same, so only the skin depends on the kind of room.
  const std::vector<Row> rows{
      {"own uniforms, default room",
       0,
       -1,
       true,
       {"basic_daon", "basic_yeseul", "basic_chanran", "basic_tari"},
       "default"},
      {"outfit 5, green room", 5, 2, true, {"outfit05", "outfit05", "outfit05", "outfit05"}, "green"},
      {"outfit 11, brown room", 11, 4, true, {"outfit11", "outfit11", "outfit11", "outfit11"}, "brown"},
      {"the exam hall has no skin", 3, 0, false, {"outfit03", "outfit03", "outfit03", "outfit03"}, "default"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Open({1, 1, 1, 1}, row.antmsdht, row.nowSkin, row.classRoom);
    // Set after opening and before the comparisons, because Expected builds its file names from
    // it.
    skin = row.skin;
    for (int s = 0; s < kStudentCount; ++s) {
      EXPECT_EQ(control->OutfitOf(s), row.outfits[s]);
      EXPECT_EQ(Shown(s), Expected(s, "listen")) << s;
    }
    // Looked up once and kept: changing the weather swaps the sprite on the same image.
    auto* background = engine.SceneRoot().FindDescendant("ClassBackground")->GetComponent<engine::Image>();
    EXPECT_EQ(background->sprite, "classroom/room/background_" + row.skin + ".svg");
    // A rainy day shows the same room with rain at the window, a picture every skin has.
    control->SetWeather(Weather::rain);
    EXPECT_EQ(background->sprite, "classroom/room/background_" + row.skin + "_rain.svg");
    // The file test further up covers the dry backgrounds only, so the rainy ones are looked for
    // here, once for each row's skin.
    EXPECT_TRUE(fs::is_regular_file(kArt / background->sprite)) << background->sprite;
    control->SetWeather(Weather::clear);
    EXPECT_EQ(background->sprite, "classroom/room/background_" + row.skin + ".svg");
  }
  // The floor below the picture takes the skin's colour too.
  auto floorColour = [this] {
    return engine.SceneRoot().FindDescendant("ClassFloor")->GetComponent<engine::Image>()->color;
  };
  // Only a difference between two skins is asked for, so the colours themselves can be changed
  // without touching this test.
  Open({1, 1, 1, 1}, 0, -1, true);
  const engine::Color defaultFloor = floorColour();
  Open({1, 1, 1, 1}, 0, 1, true);
  EXPECT_NE(floorColour(), defaultFloor);
}

TEST_F(StudentSeatsTest, RegularTryResultIsTheStudentsOwnRoll) {
  Open();
  // Gains 3, 1, 2, 0 with the teacher's roll 1: the students' own parts are 2, 0, 1, −1.
  control->RegularClassPointResult({3, 1, 2, 0}, 1);
  Settle();
  // Student 1 gained a point and is sad all the same, because the teacher's roll accounts for it:
  // 1 - 1 = 0, and an own part has to be above 0 to make a student happy.
  EXPECT_EQ(Shows(), (Poses{"happy", "sad", "happy", "sad"}));
  EXPECT_EQ(control->StudentAnimator[1]->GetInteger("Class"), -1);
  for (int s = 0; s < kStudentCount; ++s) EXPECT_EQ(Shown(s), Expected(s, control->PoseOf(s))) << s;
  // With a teacher's roll of 0 the gains are the students' own, so the same numbers now make
  // student 1 happy. Only student 3, with 0, stays sad.
  control->RegularClassPointResult({3, 1, 2, 0}, 0);
  Settle();
  EXPECT_EQ(Shows(), (Poses{"happy", "happy", "happy", "sad"}));
  control->InClassDefaultAnimation();
  Settle();
  EXPECT_EQ(Shows(), (Poses{"listen", "listen", "listen", "listen"}));
}

TEST_F(StudentSeatsTest, AbsentInPeriodSevenStaysAwayInPeriodEight) {
  Open();
  control->ExtraClassInSchoool({true, false, true, true});
  Settle();
  // The value table gives the warned pose for -10, but a student marked absent shows the empty
  // desk instead: the mark goes before the value.
  EXPECT_EQ(control->StudentAnimator[1]->GetInteger("Class"), -10);
  EXPECT_EQ(Shown(1), std::vector<std::string>{"classroom/room/desk_away_default.svg"});
  EXPECT_FALSE(ChickShown(1));
  // The absent student is given a gain of 2 as well. It must not seat her, while a gain of 0 makes
  // student 2 sad.
  control->ExtraClassPointResult({2, 2, 0, 2});
  Settle();
  EXPECT_EQ(Shows(), (Poses{"happy", "away", "sad", "happy"}));

  // Period 8: everyone stays, but the mark of period 7 holds and she shows no result.
  control->InClassDefaultAnimation();
  // Neither the default pose before this call nor a true flag in it lifts the earlier mark.
  control->ExtraClassInSchoool({true, true, true, true});
  Settle();
  EXPECT_EQ(Shows(), (Poses{"listen", "away", "listen", "listen"}));
  control->ExtraClassPointResult({0, 3, 3, 3});
  Settle();
  EXPECT_EQ(Shows(), (Poses{"sad", "away", "happy", "happy"}));
  // The mark itself is read too, so the empty desk comes from the stored state and not from a late
  // animation.
  EXPECT_FALSE(control->extraInSchool[1]);
  EXPECT_EQ(Shown(1), std::vector<std::string>{"classroom/room/desk_away_default.svg"});
}

TEST_F(StudentSeatsTest, ActivitiesReorderTheMarkersAndTheDefaultPoseRestoresThem) {
  Open({1, 1, 0, 1});  // 찬란 is chronically stressed
  // The markers in student order; only place 2 is dark, since 0 was stored for student 2.
  const std::array<std::string, kStudentCount> own{kChick, kChick, kDark, kChick};
  for (int k = 0; k < kStudentCount; ++k) EXPECT_EQ(Chick(k), own[k]) << k;
  struct Row {
    std::string_view code;
    std::string pose;
    std::array<std::string, kStudentCount> chicks;
  };
  // The dark marker follows the exchange: to place 0 for "lj" and "na", to place 1 for "ni". "cs"
  // and "rr" leave it where it was.
  const std::vector<Row> rows{
      {"lj", "sports", {kDark, kChick, kChick, kChick}},
      {"na", "nature", {kDark, kChick, kChick, kChick}},
      {"ni", "debate", {kChick, kDark, kChick, kChick}},
      {"cs", "coding", own},
      {"rr", "recreation", own},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.code));
    control->RestActivityClassAnimation(row.code);
    Settle();
    EXPECT_EQ(Shows(), (Poses{row.pose, row.pose, row.pose, row.pose}));
    for (int k = 0; k < kStudentCount; ++k) EXPECT_EQ(Chick(k), row.chicks[k]) << k;
    for (int s = 0; s < kStudentCount; ++s) EXPECT_EQ(Shown(s), Expected(s, row.pose)) << s;
    // Run after each activity, so the next row starts from the students' own order. If the
    // exchange were kept, two activities in a row would add up.
    control->InClassDefaultAnimation();
    Settle();
    for (int k = 0; k < kStudentCount; ++k) EXPECT_EQ(Chick(k), own[k]) << k;
    // The stressed student sits tired instead of listening, and stays so: no animator asks for frames.
    EXPECT_EQ(Shows(), (Poses{"listen", "listen", "tired", "listen"}));
    // An animator that stays enabled would keep asking for frames although nothing on the seat
    // changes.
    for (auto* animator : control->StudentAnimator) EXPECT_FALSE(animator->UpdateEnabled());
  }
}

TEST_F(StudentSeatsTest, ExerciseWearsTheSportsClothesUntilTheDefaultPose) {
  // Starts from outfit 4 and not from the uniforms, so the way back has to find the outfit chosen
  // in Setup.
  Open({1, 1, 1, 1}, 4);
  control->RestActivityClassAnimation("re");
  Settle();
  for (int s = 0; s < kStudentCount; ++s) {
    EXPECT_EQ(control->OutfitOf(s), "sports");
    EXPECT_EQ(control->PoseOf(s), "stretch");
    // The outfit is written out here instead of going through Expected, so the pictures are
    // checked apart from what OutfitOf reports.
    EXPECT_EQ(Shown(s), SeatLayerFiles(s, "stretch", "sports", "default")) << s;
  }
  control->InClassDefaultAnimation();
  Settle();
  for (int s = 0; s < kStudentCount; ++s) {
    EXPECT_EQ(control->OutfitOf(s), "outfit04");
    EXPECT_EQ(Shown(s), SeatLayerFiles(s, "listen", "outfit04", "default")) << s;
  }
  // Puts the sports clothes on without an activity. Refreshing student 2 then changes one seat
  // only: student 1 is still in sports clothes while student 2 is back in outfit 4.
  control->WearingExercise();
  control->RefreshDefaultCloth(2);
  EXPECT_EQ(control->OutfitOf(1), "sports");
  EXPECT_EQ(Shown(2), SeatLayerFiles(2, "listen", "outfit04", "default"));
}

TEST_F(StudentSeatsTest, ExamResultsByOrder) {
  // Opened as the exam hall, where the grades are shown.
  Open({1, 1, 1, 1}, 0, -1, false);
  struct Row {
    int order;
    Poses poses;
  };
  // Grades 8, 6, 3 and 9: below 9 at the first step, below 7 at the second, below 4 at the last.
  const std::vector<Row> rows{{0, {"happy", "happy", "happy", "sad"}},
                              {1, {"sad", "happy", "happy", "sad"}},
                              {2, {"sad", "sad", "happy", "sad"}}};
  for (const Row& row : rows) {
    // Brings the seats back to listening before each step, so a face left from the step before
    // cannot pass for the new result.
    control->ExamGradeWaitTime();
    Settle();
    EXPECT_EQ(Shows(), (Poses{"listen", "listen", "listen", "listen"})) << "order " << row.order;
    // A lower grade is better. At order 1 the limit is 7: student 0 with 8 turns sad, student 1
    // with 6 is still happy. Grade 9 is not below any of the limits and is sad throughout.
    control->ExamGradeResult({8, 6, 3, 9}, row.order);
    Settle();
    EXPECT_EQ(Shows(), row.poses) << "order " << row.order;
  }
}

TEST_F(StudentSeatsTest, TheDayEndEmptiesTheClassRoomButNotTheExamHall) {
  for (bool classRoom : {true, false}) {
    SCOPED_TRACE(classRoom ? "class room" : "exam hall");
    // Skin 3 is red in the class room. The exam hall does not take it, which is why the expected
    // skin changes with the room.
    Open({1, 1, 1, 1}, 0, 3, classRoom);
    skin = classRoom ? "red" : "default";
    // Gives the seats a result first, two happy and two sad, so the end of the day has to replace
    // poses other than listening.
    control->RegularClassPointResult({2, 2, 0, 0}, 0);
    Settle();
    control->ClassFinish();
    Settle();
    EXPECT_EQ(control->ClassAnimator->GetInteger("Class"), -20);
    EXPECT_EQ(control->ClassAnimator->CurrentState(), "dayEnd");
    // "Class" is -20 in both rooms; only the room decides whether that empties the seats.
    const std::string pose = classRoom ? "away" : "listen";
    for (int s = 0; s < kStudentCount; ++s) {
      EXPECT_EQ(control->StudentAnimator[s]->GetInteger("Class"), -20);
      EXPECT_EQ(Shown(s), Expected(s, pose)) << s;
      // The stress marker goes with the student: hidden over an empty desk, still there in the
      // exam hall.
      EXPECT_EQ(ChickShown(s), !classRoom) << s;
      EXPECT_FALSE(control->StudentAnimator[s]->UpdateEnabled()) << s;
    }
  }
}

// Every desk's plate carries its student's name, at the plate of the art, over the desk front and under
// the arms, and still when the desk stands empty.
TEST_F(StudentSeatsTest, EveryDeskPlateNamesItsStudentSeatedOrAway) {
  Open();
  const std::array<std::string, kStudentCount> names{"다온", "예슬", "찬란", "태리"};
  const auto plateOf = [this](int s) { return Seat(s).Find("NamePlate"); };
  for (int s = 0; s < kStudentCount; ++s) {
    Node* plate = plateOf(s);
    ASSERT_NE(plate, nullptr) << s;
    EXPECT_EQ(plate->GetComponent<engine::Text>()->GetText(), names[s]) << s;
    EXPECT_TRUE(plate->ActiveInHierarchy()) << s;
    const engine::RectF seat = Seat(s).WorldRect();
    // Measured from the seat's corner, so one constant serves the four seats although they stand
    // in different places.
    EXPECT_EQ(plate->WorldRect().x - seat.x, kPlate.x) << s;
    EXPECT_EQ(plate->WorldRect().y - seat.y, kPlate.y) << s;
    // Drawn after the desk front and before the arms.
    std::vector<std::string> order;
    // The names in child order give the drawing order, so a smaller index means further back.
    for (const auto& child : Seat(s).Children()) order.push_back(child->Name());
    const auto at = [&order](std::string_view name) {
      return std::find(order.begin(), order.end(), name) - order.begin();
    };
    EXPECT_LT(at("deskFront"), at("NamePlate")) << s;
    EXPECT_LT(at("NamePlate"), at("arms")) << s;
  }
  control->ClassFinish();
  Settle();
  for (int s = 0; s < kStudentCount; ++s) {
    // Makes sure the desk is really shown empty; otherwise the plate checks below would only
    // repeat the seated case.
    ASSERT_EQ(Shown(s), Expected(s, "away")) << s;
    EXPECT_TRUE(plateOf(s)->ActiveInHierarchy()) << s;
    EXPECT_EQ(plateOf(s)->GetComponent<engine::Text>()->GetText(), names[s]) << s;
  }
}

// Whatever "Class" the room or the action pop sets, each seat settles on one pose: the animators' states
// never swing between two whose conditions both hold.
TEST_F(StudentSeatsTest, EveryClassValueSettlesOnItsPose) {
  for (bool classRoom : {true, false}) {
    // Student 1 is stressed and student 3 is marked absent, so one pass covers a plain, a stressed
    // and an empty seat.
    Open({1, 0, 1, 1}, 0, -1, classRoom);                     // 예슬 chronically stressed
    control->ExtraClassInSchoool({true, true, true, false});  // 태리 went home
    // 7 and -3 have no pose of their own and must settle on listening like the other unknown
    // values.
    for (int value : {0, 1, -1, -5, -10, -20, 11, 12, 13, 21, 22, 23, 24, 25, 26, 27, 28, 7, -3}) {
      SCOPED_TRACE(std::string(classRoom ? "class room" : "exam hall") + ", Class " + std::to_string(value));
      // Restarting the turns keeps the next one more than a second away.
      control->AnimatorSpeedSetting(1);
      // Set directly on the animators, past the control's methods, so that any value reaches any
      // seat, the absent one included.
      for (auto* animator : control->StudentAnimator) animator->SetInteger("Class", value);
      runner.Frames(3);
      Poses want;
      for (int s = 0; s < kStudentCount; ++s) {
        // The turn is read from the animator and not assumed, since value 0 has two right poses
        // and which one is due depends on time.
        const bool turn = control->StudentAnimator[s]->GetBool("Alternate");
        // Worked out from the general to the special: the pose table, then the pairs of value 0,
        // then the absent student over both. In the exam hall -20 counts as listening.
        want[s] = value == -20 && !classRoom ? "listen" : std::string(PoseOfClassValue(value));
        if (value == 0) want[s] = s == 1 ? (turn ? "asleep" : "tired") : (turn ? "write" : "listen");
      }
      want[3] = "away";
      EXPECT_EQ(Shows(), want);
      runner.Advance(1);  // past any hop
      // Checked after a second, so that a seat swinging between two states, or a hop that never
      // ends, would show up as an animator still at work.
      for (auto* animator : control->StudentAnimator) EXPECT_FALSE(animator->UpdateEnabled());
    }
  }
}

TEST_F(StudentSeatsTest, ListeningTakesTurnsWithWritingWithoutFrameWork) {
  Open({1, 0, 1, 1});
  std::set<std::string> seen0;
  std::set<std::string> seen1;
  // Taken after opening, so only frames skipped during the sixty half-second steps count. That is
  // 30 seconds, or 1800 frames at 60 a second, of which more than 900 must be skipped.
  const long skippedBefore = runner.FramesSkipped();
  for (int step = 0; step < 60; ++step) {
    runner.Advance(0.5);
    seen0.insert(std::string(control->PoseOf(0)));
    seen1.insert(std::string(control->PoseOf(1)));
  }
  // The sets must match exactly: both poses of the pair have to turn up within the time, and no
  // third one. The stressed student has a separate pair.
  EXPECT_EQ(seen0, (std::set<std::string>{"listen", "write"}));
  EXPECT_EQ(seen1, (std::set<std::string>{"tired", "asleep"}));
  EXPECT_EQ(Shown(0), Expected(0, control->PoseOf(0)));
  // Thirty seconds of class ask for frames only at the turns: most frames are jumped over.
  EXPECT_GT(runner.FramesSkipped() - skippedBefore, 30 * 60 / 2);
}

TEST_F(StudentSeatsTest, TheSpeedHastensTheTurns) {
  // Opens the seats, sets the speed and steps until student 0 first writes. At most 200 steps of
  // 0.05 make 10 seconds; when no writing is seen, the huge result makes the comparisons below
  // fail.
  auto secondsToFirstWrite = [this](float speed) {
    Open();
    control->AnimatorSpeedSetting(speed);
    control->ExamGradeWaitTime();
    for (int step = 1; step <= 200; ++step) {
      runner.Advance(0.05);
      if (control->PoseOf(0) == "write") return step * 0.05;
    }
    return 1e9;
  };
  const double atOne = secondsToFirstWrite(1);
  EXPECT_EQ(control->StudentAnimator[0]->GetFloat("Speed"), 1.0f);
  // Restart the screen so the turns start afresh.
  engine.LoadScene("Seats");
  runner.Frame();
  // Four times the speed should need about a quarter of the time. The test asks only for less than
  // a third, which leaves room for the 0.05 second steps of the measurement.
  const double atFour = secondsToFirstWrite(4);
  EXPECT_LT(atOne, 10);
  EXPECT_LT(atFour, atOne / 3);
}

// The room sets the speed again before every try: the same speed must not put the turns off.
TEST_F(StudentSeatsTest, SettingTheSameSpeedKeepsTheTurnsGoing) {
  Open();
  control->AnimatorSpeedSetting(1);
  std::set<std::string> seen;
  // Sixteen half-second steps make 8 seconds with the speed set after each. If a call started the
  // wait anew, writing would never come up.
  for (int step = 0; step < 16; ++step) {
    runner.Advance(0.5);
    control->AnimatorSpeedSetting(1);
    seen.insert(std::string(control->PoseOf(0)));
  }
  EXPECT_TRUE(seen.count("write"));
}

TEST_F(StudentSeatsTest, GoodResultsHopOnceAndSettle) {
  Open();
  // A gain of 1 is enough for student 0 to be happy; the others have 0 and are sad, which gives a
  // hopping and a still seat at once.
  control->RegularClassPointResult({1, 0, 0, 0}, 0);
  Settle();
  // Kept as references, so the later checks read the same nodes after time has moved on.
  const Node& head = *Seat(0).Find("head");
  const Node& desk = *Seat(0).Find("deskFront");
  // Vertical positions grow downwards, so a negative one means that the head is raised. The desk
  // front has to stay at 0 while that happens.
  EXPECT_LT(head.rect.position.y, 0);
  EXPECT_EQ(desk.rect.position.y, 0);
  EXPECT_EQ(Seat(1).Find("head")->rect.position.y, 0);  // a sad student does not hop
  runner.Advance(2);
  // The head must be back at exactly 0, not merely close, and the animator at rest, so repeated
  // results cannot shift it bit by bit.
  EXPECT_EQ(head.rect.position.y, 0);
  EXPECT_FALSE(control->StudentAnimator[0]->UpdateEnabled());
}

// A display taller in shape than the canvas: 2400 / 1080 is about 2.22, while 1280 / 720 is about
// 1.78. Some height is therefore left over below the room picture.
class TallPhoneSeatsTest : public StudentSeatsTest {
 protected:
  TallPhoneSeatsTest() : StudentSeatsTest({1080, 2400}) {}
};

TEST_F(TallPhoneSeatsTest, TheRoomHangsFromTheTopAndTheFloorFillsBelow) {
  Open();
  const engine::RectF canvas = engine.SceneRoot().WorldRect();
  // Without spare height the room would fill the canvas, and the checks below could not tell
  // hanging from the top from any other placing.
  ASSERT_GT(canvas.h, 1280);
  const engine::RectF room = engine.SceneRoot().FindDescendant("ClassBackground")->WorldRect();
  const engine::RectF floor = engine.SceneRoot().FindDescendant("ClassFloor")->WorldRect();
  EXPECT_EQ(room.y, canvas.y);
  EXPECT_EQ(room.h, 1280);
  EXPECT_EQ(floor.y, canvas.y);
  // The floor spans the whole canvas height and not just the part below the picture, so no gap can
  // open between the two.
  EXPECT_EQ(floor.h, canvas.h);
}

}  // namespace
}  // namespace game
