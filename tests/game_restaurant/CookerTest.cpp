/*
 * Runs the animated cooker through one whole cycle on a simulated clock and checks its parts at
 * the boundaries between stages. The fixture builds the machine from bare transforms, a shaker,
 * steam and a sound, and counts its start and completion callbacks. Play starts a fixed chain: the
 * cheese drops, the cover jumps on, the pot rattles, the cover returns and the soup shrinks away.
 * The second test destroys the cooker midway and expects the chain to end without a completion.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KitchenFixture.h"
#include "engine/core/Time.h"
#include "game/Core/Locations/RS_Restaurant/RS_Cooker_AnimatedMachine.h"

namespace RestaurantTests {
namespace {

using Core::Effects::LoopShakeEffect;
using Core::Locations::RS_Restaurant::RS_Cooker_AnimatedMachine;
using Engine::Vector3;

class CookerTest : public KitchenTest {
 protected:
  Engine::Ptr<Engine::Transform> cheese, cover, soup, coverEnd;
  Engine::Ptr<LoopShakeEffect> shaker;
  Engine::Ptr<Engine::ParticleSystem> steam;
  // Far longer than a run, so silence after the rattling means that the cooker stopped the sound,
  // not that the clip ran out.
  std::shared_ptr<::Audio::AudioData> bubbling = Sound("bubbling", 30.0f);
  int starts = 0, completions = 0;

  // The default 10 rattles of 0.1 s: a run is 0.35 + 0.35 + 1 + 0.35 + 0.5 + 0.25 = 2.8 s.
  Engine::Ptr<RS_Cooker_AnimatedMachine> MakeCooker() {
    auto go = Engine::GameObject::Create("cooker");
    // Kept inactive while it is wired, so the component wakes with its parts and callbacks in
    // place. Waking already hides the cheese, before Play is called.
    go->SetActive(false);
    cheese = Part("cheese", go->transform());
    // With the move vector of -1 the cheese falls from height 2 to height 1.
    cheese->SetLocalPosition(Vector3(0.0f, 2.0f, 0.0f));
    cover = Part("cover", go->transform());
    // The cover and its end point differ in x alone, 1 against 0, so x tells where the cover is.
    cover->SetPosition(Vector3(1.0f, 1.0f, 0.0f));
    coverEnd = Part("cover end");
    coverEnd->SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    soup = Part("soup", go->transform());
    soup->gameObject()->SetActive(false);
    shaker = Part("pot")->gameObject()->AddComponent<LoopShakeEffect>();
    steam = Effect("steam");
    auto cooker = go->AddComponent<RS_Cooker_AnimatedMachine>();
    cooker->cheeseMoveVector = Vector3(0.0f, -1.0f, 0.0f);
    cooker->shakeStrength = Vector3(0.0f, 0.05f, 0.0f);
    cooker->shakeDuration = 0.1f;
    cooker->shaker = shaker;
    cooker->cookingCheese = cheese;
    cooker->cover = cover;
    cooker->soup = soup;
    cooker->coverEndPoint = coverEnd;
    cooker->cookingVFX = steam;
    cooker->cookingSFX = bubbling.get();
    cooker->OnStart([this] { ++starts; });
    cooker->OnComplete([this] { ++completions; });
    go->SetActive(true);
    return cooker;
  }
};

TEST_F(CookerTest, DropsTheCheeseInCoversThePotRattlesAndServesTheSoup) {
  auto c = MakeCooker();
  EXPECT_EQ(c->loops, 10);
  EXPECT_EQ(cheese->localScale(), Vector3(0.0f)) << "hidden when made";
  c->Play();
  EXPECT_TRUE(c->IsBusy());
  EXPECT_EQ(starts, 1);
  Advance(0.35);
  EXPECT_NEAR(cheese->localScale().x, 1.0f, 0.01f);
  EXPECT_NEAR(cheese->localPosition().y, 1.0f, 0.01f);
  EXPECT_NEAR(cover->position().x, 1.0f, 0.01f) << "the cover jumps after the cheese is in";
  // The second 0.35 s is the cover's jump; the extra frame lets the stage after its landing begin,
  // which resets the cheese and shows the soup.
  Advance(0.35 + Engine::Time::deltaTime());
  EXPECT_NEAR(cover->position().x, 0.0f, 0.05f);
  EXPECT_EQ(cheese->localScale(), Vector3(0.0f));
  EXPECT_NEAR(cheese->localPosition().y, 2.0f, 0.001f) << "back at its start";
  EXPECT_TRUE(soup->gameObject()->activeSelf());
  EXPECT_EQ(soup->localScale(), Vector3(1.0f));
  EXPECT_TRUE(shaker->IsPlaying());
  EXPECT_EQ(Playing(*c), (std::vector<std::string>{"bubbling"}));
  Step();
  EXPECT_TRUE(steam->isPlaying());
  // Ten rattles of 0.1 s, which brings the clock to about 1.7 s.
  Advance(1.0);
  EXPECT_FALSE(shaker->IsPlaying()) << "ten rattles are over";
  EXPECT_TRUE(Playing(*c).empty());
  EXPECT_FALSE(steam->isEmitting());
  Advance(0.35);
  EXPECT_NEAR(cover->position().x, 1.0f, 0.01f) << "the cover is back";
  EXPECT_EQ(soup->localScale(), Vector3(1.0f)) << "the soup waits half a second";
  EXPECT_EQ(completions, 0);
  // What remains is the wait of 0.5 s and the shrinking of 0.25 s, together 0.75 s, inside the
  // limit of 1 s.
  EXPECT_TRUE(RunUntil([&] { return completions == 1; }, 1.0));
  EXPECT_NEAR(Engine::Time::timeAsDouble(), 2.8, 0.05);
  EXPECT_EQ(soup->localScale(), Vector3(0.0f));
  EXPECT_FALSE(c->IsBusy());
}

TEST_F(CookerTest, ADestroyedCookerReportsNoCompletion) {
  auto c = MakeCooker();
  c->Play();
  // The rattling runs from 0.7 to 1.7 s, so the cooker is destroyed in the middle of it. The pot
  // is not its child and survives, so its shaker can still be asked.
  Advance(1.0);
  Engine::Object::Destroy(c->gameObject());
  Step();
  EXPECT_FALSE(shaker->IsPlaying()) << "the pot stops rattling with it";
  Advance(3.0);
  EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace RestaurantTests
