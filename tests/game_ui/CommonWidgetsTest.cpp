/*
 * Tests small reusable UI pieces: a slider that moves one edge of its fill, a progress bar that
 * can be redrawn without changing its value, and two effects that answer to added currency. The
 * slider tests set a value and read the fill's offsets directly. The effect tests add money to a
 * store registered on a service locator, then let time run and look at the counter's scale and the
 * particles.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "game/Core/UI/Foundation/CustomProgressBar.h"
#include "game/Core/UI/Foundation/CustomSlider.h"
#include "game/Core/UI/Foundation/OnCurrencyAddedPunchScaleAnim.h"
#include "game/Core/UI/Foundation/OnCurrencyAddedVfxPlayer.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::UI::CustomSlider;
using Dir = CustomSlider::SliderDirection;
using Infrastructure::Currencies::CurrencyType;

class CommonWidgetsTest : public TestSupport::WorldTest {
 protected:
  // A 200 x 100 background with a fill stretched over it and a minimum of a tenth.
  Engine::Ptr<CustomSlider> MakeSlider(Dir direction, Engine::Vector2 size = {200.0f, 100.0f}) {
    auto bg = Engine::UI::CreateUIObject("Bar");
    Engine::UI::RectOf(*bg)->SetSizeDelta(size);
    auto fill = Engine::UI::CreateUIObject("Fill", bg->transform());
    // Stretched without offsets, so any offset a test reads later was put there by the slider.
    Engine::UI::RectOf(*fill)->SetPlacement({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto slider = bg->AddComponent<CustomSlider>();
    slider->sliderDirection = direction;
    slider->fillBG = Engine::Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*bg));
    slider->fill = Engine::Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*fill));
    slider->minFillValue = 0.1f;
    return slider;
  }
};

TEST_F(CommonWidgetsTest, SliderMovesOneEdgeByTheInsetWithItsMinimumStub) {
  // Along a length of 100 (Top) with a minimum of 10: the inset is (1 - v) x 90, or (1 - v) x 100
  // below 0.001, where the bar may empty completely.
  struct Case {
    float value;
    float inset;
  };
  // Worked through: 0.5 gives 0.5 x 90 = 45 and 0.001 gives 0.999 x 90 = 89.91, while 0.0005 lies
  // below the threshold and gives 0.9995 x 100 = 99.95. The last two values are drawn as 1 and 0,
  // yet Value returns them unclamped.
  for (const Case& c : {Case{0.0f, 100.0f}, Case{0.0005f, 99.95f}, Case{0.001f, 89.91f}, Case{0.5f, 45.0f}, Case{1.0f, 0.0f},
                        Case{1.5f, 0.0f}, Case{-0.2f, 100.0f}}) {
    auto slider = MakeSlider(Dir::Top);
    slider->SetValue(c.value);
    EXPECT_NEAR(slider->Fill()->offsetMax().y, -c.inset, 1e-3f) << c.value;
    EXPECT_FLOAT_EQ(slider->Fill()->offsetMin().y, 0.0f) << "the other edges stay";
    EXPECT_FLOAT_EQ(slider->Value(), c.value) << "the value is stored as given";
  }
}

// The expected vector holds lower x, lower y, upper x and upper y. Insets of the left and lower
// edges are positive, those of the right and upper edges negative. The background's sides differ,
// so measuring along the wrong one would give 45 where 90 is due, or the reverse.
TEST_F(CommonWidgetsTest, EachDirectionMovesItsOwnEdgeAlongItsOwnLength) {
  for (Dir direction : {Dir::Top, Dir::Down, Dir::Left, Dir::Right}) {
    auto slider = MakeSlider(direction);
    slider->SetValue(0.5f);
    const Engine::Vector2 lower = slider->Fill()->offsetMin(), upper = slider->Fill()->offsetMax();
    // Top/Down: (1 - 0.5) x (100 - 10); Left/Right: (1 - 0.5) x (200 - 20).
    const Engine::Vector4 expected = direction == Dir::Top    ? Engine::Vector4(0, 0, 0, -45)
                                     : direction == Dir::Down ? Engine::Vector4(0, 45, 0, 0)
                                     : direction == Dir::Left ? Engine::Vector4(90, 0, 0, 0)
                                                              : Engine::Vector4(0, 0, -90, 0);
    EXPECT_NEAR(lower.x, expected.x, 1e-3f) << static_cast<int>(direction);
    EXPECT_NEAR(lower.y, expected.y, 1e-3f) << static_cast<int>(direction);
    EXPECT_NEAR(upper.x, expected.z, 1e-3f) << static_cast<int>(direction);
    EXPECT_NEAR(upper.y, expected.w, 1e-3f) << static_cast<int>(direction);
  }
}

// A value set while the size is still zero must not fix the slider's length, or it would stay at 0
// for good. The first SetValue after the size arrives initialises it, and 0.5 x (200 - 20) gives
// the inset of 90.
TEST_F(CommonWidgetsTest, SliderWaitsForItsBackgroundsLayout) {
  auto slider = MakeSlider(Dir::Right, {0.0f, 0.0f});
  slider->SetValue(0.5f);
  EXPECT_FALSE(slider->isInitialized) << "a background without a size is not laid out yet";
  EXPECT_FLOAT_EQ(slider->Fill()->offsetMax().x, 0.0f);
  slider->FillBG()->SetSizeDelta({200.0f, 100.0f});
  slider->SetValue(0.5f);
  EXPECT_TRUE(slider->isInitialized);
  EXPECT_NEAR(slider->Fill()->offsetMax().x, -90.0f, 1e-3f);
}

TEST_F(CommonWidgetsTest, ProgressBarRedrawKeepsTheStoredValue) {
  auto go = Engine::UI::CreateUIObject("Bar");
  auto bar = go->AddComponent<Core::UI::CustomProgressBar>();
  bar->fill = Engine::UI::CreateUIObject("Fill", go->transform())->AddComponent<Engine::UI::Image>();
  bar->SetValue(0.3f);
  // Changes only what is drawn, so the image shows 0.8 while the stored value stays at 0.3.
  bar->UpdateFillValue(0.8f);
  EXPECT_FLOAT_EQ(bar->fill->fillAmount(), 0.8f);
  EXPECT_FLOAT_EQ(bar->Value(), 0.3f);
}

class CurrencyEffectsTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    locator->Register(&globalData);
    locator->Register(&currency);
  }
  void TearDown() override {
    // Released while the registered services, members of this fixture, still exist, and before the
    // world is torn down.
    locator.reset();
    WorldTest::TearDown();
  }
  Infrastructure::Services::GlobalData globalData;
  Infrastructure::Currencies::CurrencyDataStore currency;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
};

// Neither effect is given a filter at first, yet both ignore gems and answer to BlueMoney, so that
// is their default.
TEST_F(CurrencyEffectsTest, OnlyTheFilteredCurrencyPunchesAndPlays) {
  auto counter = Engine::UI::CreateUIObject("Counter");
  auto punch = counter->AddComponent<Core::UI::OnCurrencyAddedPunchScaleAnim>();
  punch->shakeObject = Engine::Ptr<Engine::Transform>(counter->transform());
  punch->doShakePreset.strength = Engine::Vector3(0.5f);
  punch->doShakePreset.duration = 0.5f;
  auto effects = counter->AddComponent<Core::UI::OnCurrencyAddedVfxPlayer>();
  auto particles = Engine::GameObject::Create("Sparks")->AddComponent<Engine::ParticleSystem>();
  // Stopped by hand, so that particles seen playing later were started by the effect.
  particles->Stop();
  effects->vfx = {particles};

  currency.Add(CurrencyType::Gem, 5, "test");
  Advance(0.1);
  EXPECT_EQ(counter->transform()->localScale(), Engine::Vector3(1.0f)) << "gems do not move a main-money counter";
  EXPECT_FALSE(particles->isPlaying());

  currency.Add(CurrencyType::BlueMoney, 5, "test");
  // Looks 0.1 s into the 0.5 s punch, where the scale is off 1; the further 0.5 s take it past the
  // end.
  Advance(0.1);
  EXPECT_NE(counter->transform()->localScale(), Engine::Vector3(1.0f));
  EXPECT_TRUE(particles->isPlaying());
  Advance(0.5);
  EXPECT_EQ(counter->transform()->localScale(), Engine::Vector3(1.0f)) << "the punch settles back";

  // Filtered to gems, main money is ignored.
  punch->typeFilter = CurrencyType::Gem;
  // The filter was changed on a live component, and the very next addition has to follow it.
  currency.Add(CurrencyType::BlueMoney, 5, "test");
  Advance(0.1);
  EXPECT_EQ(counter->transform()->localScale(), Engine::Vector3(1.0f));

  // Disabled, it neither listens nor leaves a punch half done.
  punch->typeFilter = CurrencyType::BlueMoney;
  currency.Add(CurrencyType::BlueMoney, 5, "test");
  Advance(0.1);
  // Switched off in the middle of the punch. If the punch were merely dropped, the counter would
  // keep its in-between scale.
  counter->SetActive(false);
  EXPECT_EQ(counter->transform()->localScale(), Engine::Vector3(1.0f)) << "completed on disable";
  // Added while the counter is off: switching it on again must not make up for the missed punch.
  currency.Add(CurrencyType::BlueMoney, 5, "test");
  counter->SetActive(true);
  Advance(0.1);
  EXPECT_EQ(counter->transform()->localScale(), Engine::Vector3(1.0f));
}

}  // namespace
