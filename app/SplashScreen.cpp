/*
 * Registers the splash screen and builds it from a filling panel, a picture and centred labels.
 * The builder only lays out nodes; the controller it adds to the root starts a timed sequence in
 * its Start, and that sequence asks the engine for the title screen.
 */
#include "app/SplashScreen.h"

#include "engine/core/YieldInstructionCache.h"
#include "engine/ui/Widgets.h"

namespace chalkbloom {
namespace {

constexpr engine::Color kPaper{255, 247, 232};
constexpr engine::Color kInk{58, 52, 48};
constexpr engine::Color kChalkGreen{47, 93, 80};
constexpr engine::Color kBloom{226, 110, 140};

class SplashController : public engine::BehaviourOf<SplashController> {
 public:
  void Start() override { StartSequence(MoveOn()); }

 private:
  engine::Sequence MoveOn() {
    // The wait suspends the sequence without blocking, so frames go on being drawn meanwhile.
    co_await engine::Wait(1.5f);
    // The check is made once, after the wait. If the title screen is not registered by then, the
    // sequence ends and the splash stays up.
    if (GetEngine().HasScene("0Main")) GetEngine().LoadScene("0Main");
  }
};

void BuildSplash(engine::Node& root) {
  using engine::RectTransform;
  engine::Node& background = engine::MakePanel(root, "Background", RectTransform::Fill(), kPaper);
  engine::MakeImage(background, "Chalkboard", RectTransform::At(60, 200, 600, 400), "splash/chalkboard.svg");
  engine::MakeLabel(background, "TitleText", RectTransform::At(0, 660, 720, 90), "분필꽃 교실", 72, kChalkGreen,
                    engine::HorizontalAlignment::Center);
  engine::MakeLabel(background, "SubtitleText", RectTransform::At(0, 760, 720, 50), "Chalkbloom", 34, kBloom,
                    engine::HorizontalAlignment::Center);
  engine::MakeLabel(background, "CastText", RectTransform::At(60, 860, 600, 50),
                    "다온 · 예슬 · 찬란 · 태리와 함께하는 세 번의 봄", 30, kInk, engine::HorizontalAlignment::Center);
  engine::MakeLabel(background, "LoadingText", RectTransform::At(60, 1120, 600, 50),
                    "선생님, 새 학기를 준비하고 있어요…", 28, kInk, engine::HorizontalAlignment::Center);
  root.AddComponent<SplashController>();
}

}  // namespace

void RegisterSplashScreen(engine::Engine& engine) { engine.RegisterScene("Splash", BuildSplash); }

}  // namespace chalkbloom
