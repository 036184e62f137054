#pragma once
// The kitchen machines on the cinema's small machine scene, with icons on both item kinds and a
// bar on the first input, so the bar's stages can be read.
#include <functional>
#include <memory>
#include <string>

#include "../game_cinema/CinemaFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/DOTween.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace RestaurantTests {

class KitchenTest : public CinemaTests::MachineTest {
 protected:
  Engine::Ptr<Core::UI::ProgressBar> bar;

  void SetUp() override {
    MachineTest::SetUp();
    input.icon = Engine::Rendering::Sprite::Create("icon_input", Engine::Rect(0, 0, 8, 8));
    product.icon = Engine::Rendering::Sprite::Create("icon_product", Engine::Rect(0, 0, 8, 8));
  }

  // A machine with one input slot and two output slots, the bar on its input.
  template <class TMachine>
  Engine::Ptr<TMachine> MakeKitchen(const std::function<void(TMachine&)>& configure = {}) {
    bar = TestSupport::BuildBar({.name = "KitchenBar"});
    bar->gameObject()->SetActive(true);
    return MakeMachine<TMachine>(1, 2, [&](TMachine& m) {
      m.inputs.front().progressBar = bar;
      if (configure) configure(m);
    });
  }

  static Engine::Ptr<Engine::ParticleSystem> Effect(const std::string& name) {
    auto fx = Part(name)->gameObject()->AddComponent<Engine::ParticleSystem>();
    fx->main.playOnAwake = false;
    return fx;
  }
  std::string BarIcon() const {
    const auto& sprite = bar->icon ? bar->icon->sprite() : nullptr;
    return sprite ? sprite->name : "";
  }
  // The bar while a batch cooks: not red, filling, with the product's icon.
  void ExpectCooking() const {
    EXPECT_FALSE(bar->IsRed());
    EXPECT_EQ(BarIcon(), "icon_product");
  }
  // The bar while the input is missing: red, empty, with the input's icon.
  void ExpectWaiting() const {
    EXPECT_TRUE(bar->IsRed());
    EXPECT_TRUE(bar->IsShown());
    EXPECT_EQ(bar->FillAmount(), 0.0f);
    EXPECT_EQ(BarIcon(), "icon_input");
  }
};

}  // namespace RestaurantTests
