// What only shows or sounds draws from a stream of its own: a venue's draws (the orders of a
// weighted generator, the shuffle of a check) come out the same whether a decoration, an effect, a
// sound or a guide line ran between them or not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/Characters/CharacterEyeBlink.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Features/SimpleAnimation/Helpers/ChangableFloat.h"
#include "game/Helpers/LoopAnimations/LoopMoveAnim.h"
#include "game/Infrastructure/Services/PathRenderer.h"
#include "sdk_extensions/CrossPromo/Rotator.h"
#include "sdk_extensions/CrossPromo/UpDownScaler.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsExtensions.h"
#include "test_support/WorldFixture.h"

namespace {

using Engine::GameObject;

class PresentationStreamTest : public TestSupport::WorldTest {
 protected:
  // Orders drawn a second apart, with `between` running in the world (and `each` done every
  // frame), followed by one draw of the checks stream.
  std::vector<std::string> Draws(const std::function<void()>& between, const std::function<void()>& each) {
    NewWorld();
    Core::Generation::String_WeightedGenerator orders;
    *orders.default_DataToGeneration = {{"hot dog", 1.0f}, {"soda", 1.0f}, {"fries", 2.0f}};
    if (between) between();
    std::vector<std::string> drawn;
    for (int i = 0; i < 12; ++i) {
      drawn.push_back(orders.GetGeneratedValue());
      for (int frame = 0; frame < 60; ++frame) {
        if (each) each();
        Step();
      }
    }
    drawn.push_back(std::to_string(Engine::Random::NewCheckGenerator().NextUInt()));
    return drawn;
  }
};

TEST_F(PresentationStreamTest, AVenuesDrawsAreTheSameWithOrWithoutWhatOnlyShowsOrSounds) {
  namespace Promo = Kestrow::OrvantaExternals::CrossPromo;
  const struct {
    const char* name;
    std::function<void()> made;
    std::function<void()> eachFrame;
  } cases[] = {
      {"the promotion window's spinning shine",
       [] { GameObject::Create("Shine")->AddComponent<Promo::Rotator>()->time = {0.2f, 0.5f}; }, nullptr},
      {"its pulse",
       [] {
         auto go = GameObject::Create("Pulse");
         go->SetActive(false);
         go->AddComponent<Promo::UpDownScaler>()->randomStartTime = {0.1f, 0.3f};
         go->SetActive(true);
       },
       nullptr},
      {"an eye blinking",
       [] { GameObject::Create("Face")->AddComponent<Core::Characters::CharacterEyeBlink>()->randomCooldown = {0.1f, 0.2f}; },
       nullptr},
      {"a looping move's start",
       [] {
         auto go = GameObject::Create("Loop");
         go->SetActive(false);
         go->AddComponent<LoopMoveAnim>()->randomDelay = {0.1f, 0.5f};
         go->SetActive(true);
       },
       nullptr},
      {"a sound picked from a list", nullptr,
       [] { Audio::AudioExtensions::Play(std::vector<Audio::AudioKey>{Audio::AudioKey::UI_Button_Simple_1, Audio::AudioKey::Item_Pickup_1}); }},
      {"an animation's drawn value", nullptr,
       [] { [[maybe_unused]] const float v = Features::SimpleAnimation::Helpers::ChangableFloat(Engine::Vector2{0.0f, 1.0f}); }},
      {"a guide line's id", nullptr, [] { Infrastructure::Services::PathRenderer::NewUniqueId(); }},
      {"a house advert's pick", nullptr,
       [] { Kestrow::OrvantaExternals::CrossPromoAds::CrossPromoAdsExtensions::GetRandom(std::vector<int>{1, 2, 3}); }},
  };
  const std::vector<std::string> alone = Draws(nullptr, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Draws(c.made, c.eachFrame), alone);
  }
}

}  // namespace
