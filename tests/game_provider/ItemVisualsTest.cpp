/*
 * Builds small scenes from real components, lets simulated time run, and checks the scale, pose,
 * mesh or active state that item visuals leave behind. Tests fill in a component's timings and
 * references by hand, start it through its own entry point, then move the clock with Advance or
 * Step. Advances add up, so each check sits at a chosen moment between two phases of an animation,
 * and changing one duration shifts what the later checks see. Several objects are built inactive
 * and switched on only after their fields are set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/Core/InteractableItems/HS_DentalItem.h"
#include "game/Core/InteractableItems/ItemVisualRandomizerSkinnedMesh.h"
#include "game/Core/InteractableItems/Item_SpawnableBehaviorPart.h"
#include "game/Core/InteractableItems/Other/GrilledSausage.h"
#include "game/Core/InteractableItems/Other/SodaGlass.h"
#include "game/Core/InteractableItems/TargetScaleItemEffect.h"
#include "ProviderFixture.h"

namespace ProviderTest {
namespace {

using Core::InteractableItems::Other::GrilledSausage;
using Core::InteractableItems::Other::SodaGlass;

// The position is applied after parenting, so it is measured from the parent and not from the
// world origin.
Engine::Ptr<GameObject> Child(const std::string& name, GameObject& parent, Vector3 position = Vector3(0.0f)) {
  auto go = GameObject::Create(name);
  go->transform()->SetParent(parent.transform(), false);
  go->transform()->SetLocalPosition(position);
  return go;
}

class ItemVisualsTest : public ProviderFixture {
 protected:
  Engine::Ptr<GrilledSausage> sausage;
  Engine::Ptr<Engine::ParticleSystem> drop;

  // Hops 1 m up and back within 0.2 s, turning 90 degrees about z, every 0.5 s.
  void BuildSausage() {
    auto grill = GameObject::Create("grill");
    auto go = Child("sausage", *grill, Vector3(0.0f, 0.2f, 0.0f));
    drop = Child("drop", *go)->AddComponent<Engine::ParticleSystem>();
    drop->Stop();
    // The object is inactive before the component is added, so the values below are in place
    // before a test's Enable call activates it.
    go->SetActive(false);
    sausage = go->AddComponent<GrilledSausage>();
    sausage->rollRotation = Vector3(0.0f, 0.0f, 90.0f);
    sausage->shakeScale = Vector3(0.1f);
    sausage->rollTime = 0.2f;
    sausage->rollHeight = 1.0f;
    sausage->rollDelay = 0.5f;
    sausage->shakeTime = 0.1f;
    // Both curves run over a progress of 0 to 1. Height ends at 0, which brings the sausage back
    // to rest, while rotation ends at 1 and so keeps its 90 degrees.
    sausage->rollHeightCurve = Engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    sausage->rollRotationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    sausage->dropVfx = drop;
  }
  float Turn() const { return sausage->transform()->localEulerAngles().z; }
};

TEST_F(ItemVisualsTest, APutOnSausageGrowsOntoItsPlaceShakesAndRollsFirstAfterTheDelay) {
  BuildSausage();
  // Disabling a sausage that was never put on must not stop the Enable that follows from working.
  sausage->Disable();
  EXPECT_FALSE(sausage->IsEnabled());
  sausage->Enable();
  EXPECT_TRUE(sausage->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(sausage->transform()->localScale().x, 0.0f);
  EXPECT_FLOAT_EQ(sausage->transform()->position().y, 1.0f) << "dropped in from the roll height";
  // 0.4 s falls after the landing but before the 0.5 s roll delay is over, so the place and scale
  // are final while the turn is still 0.
  Advance(0.4);
  EXPECT_NEAR(sausage->transform()->localPosition().y, 0.2f, 1e-4f);
  EXPECT_NEAR(sausage->transform()->localScale().x, 1.0f, 1e-4f);
  EXPECT_TRUE(drop->isPlaying()) << "the landing shook it";
  EXPECT_NEAR(Turn(), 0.0f, 1e-3f);
  // Stopped by hand so that finding it playing again proves a second shake, the one at the end of
  // the roll.
  drop->Stop();
  Advance(0.4);  // 0.8 s: one roll done
  EXPECT_NEAR(Turn(), 90.0f, 1e-2f);
  EXPECT_NEAR(sausage->transform()->localPosition().y, 0.2f, 1e-3f) << "back down";
  EXPECT_TRUE(drop->isPlaying());
}

TEST_F(ItemVisualsTest, ATakenOffSausageIsHiddenAtItsStartPoseAndRollsAgainOnlyAFreshDelayAfterItIsPutBack) {
  BuildSausage();
  sausage->Enable();
  // The roll runs from 0.5 s to 0.7 s, so 0.6 s is near the top of the hop with the turn under
  // way. Disable therefore has to restore the stored pose instead of keeping the current one.
  Advance(0.6);  // mid-roll
  sausage->Disable();
  EXPECT_FALSE(sausage->gameObject()->activeSelf());
  EXPECT_NEAR(Turn(), 0.0f, 1e-3f);
  EXPECT_NEAR(sausage->transform()->localPosition().y, 0.2f, 1e-4f);
  EXPECT_FALSE(sausage->loopRollRoutine.IsRunning());
  Advance(0.3);
  sausage->Enable();
  // 0.45 s is short of the 0.5 s delay. A delay that carried on from before the Disable would
  // already have produced a turn here.
  Advance(0.45);
  EXPECT_NEAR(Turn(), 0.0f, 1e-3f) << "no roll before a whole delay";
  // 0.75 s after the second Enable: the delay ended at 0.5 s and the roll at 0.7 s, so exactly one
  // turn is done.
  Advance(0.3);
  EXPECT_NEAR(Turn(), 90.0f, 1e-2f);
}

TEST_F(ItemVisualsTest, AFilledCupGrowsItsGlassThenItsDrinkThenTurnsItsStrawTheLongWay) {
  auto cup = GameObject::Create("cup");
  auto soda = cup->AddComponent<SodaGlass>();
  soda->glass = Engine::Ptr<Engine::Transform>(Child("glass", *cup)->transform());
  soda->fluid = Engine::Ptr<Engine::Transform>(Child("fluid", *cup)->transform());
  soda->straw = Engine::Ptr<Engine::Transform>(Child("straw", *cup)->transform());
  for (const char* drink : {"cola", "lemon", "orange"})
    soda->fluidsCollection.emplace_back(Child(drink, *soda->fluid->gameObject())->transform());
  soda->glassStartScale = Vector3(0.5f);
  soda->glassScaleTime = 0.2f;
  soda->fluidScaleTime = 0.2f;
  soda->strawScaleTime = 0.1f;
  soda->strawRotateTime = 0.4f;
  soda->strawRotateDelay = 0.1f;
  // Init shrinks the straw to zero, and the last scale check expects it to grow back to this size.
  soda->straw->SetLocalScale(Vector3(1.0f));

  soda->Init();
  EXPECT_FLOAT_EQ(soda->glass->localScale().x, 0.5f);
  EXPECT_EQ(soda->fluid->localScale(), Vector3(1.0f, 0.0f, 1.0f));
  EXPECT_EQ(soda->straw->localScale(), Vector3(0.0f));
  // Which drink gets picked is left open; the test only requires that one of the three is active.
  int shown = 0;
  for (const auto& drink : soda->fluidsCollection) shown += drink->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);

  // The phases follow each other: the glass is full at 0.2 s and the drink at 0.4 s. The checks at
  // 0.25 s and 0.45 s each fall just after one of those ends.
  Advance(0.25);
  EXPECT_FLOAT_EQ(soda->glass->localScale().x, 1.0f);
  EXPECT_LT(soda->fluid->localScale().y, 1.0f);
  Advance(0.2);
  EXPECT_FLOAT_EQ(soda->fluid->localScale().y, 1.0f);
  Advance(0.3);  // mid-turn
  // The short way from 0 to 358 degrees is 2 degrees backwards and would stay between 358 and 360.
  // A value between 10 and 350 can only come from the long way round.
  float y = soda->straw->localEulerAngles().y;
  EXPECT_GT(y, 10.0f);
  EXPECT_LT(y, 350.0f);
  Advance(0.4);
  EXPECT_NEAR(soda->straw->localEulerAngles().y, 358.0f, 1e-2f);
  EXPECT_FLOAT_EQ(soda->straw->localScale().x, 1.0f);

  auto hand = GameObject::Create("hand");
  soda->takePreset = TransformPreset(Engine::Ptr<Engine::Transform>(cup->transform()), Vector3(0.0f, 0.1f, 0.0f),
                                     Vector3(0.0f), Vector3(0.8f), nullptr);
  // Take has to put the cup under the hand as well as place it, since the 0.1 is checked as a
  // height local to the new parent.
  soda->Take(hand->transform());
  EXPECT_EQ(cup->transform()->parent(), hand->transform());
  EXPECT_FLOAT_EQ(cup->transform()->localPosition().y, 0.1f);
}

TEST_F(ItemVisualsTest, ASkinnedItemTakesAMeshFromItsListOnItsFirstFrameAndOnEverySpawn) {
  auto go = GameObject::Create("plate");
  go->SetActive(false);
  auto item = go->AddComponent<Item>();
  auto spawnable = go->AddComponent<Core::InteractableItems::Items::Item_SpawnableBehaviorPart>();
  auto renderer = go->AddComponent<Engine::SkinnedMeshRenderer>();
  auto randomizer = go->AddComponent<ItemVisualRandomizerSkinnedMesh>();
  randomizer->skinnedMesh = renderer;
  auto only = Engine::Mesh::Create("fish");
  // With a single entry the pick has one possible outcome, so the result can be compared exactly.
  randomizer->models = {only};
  go->SetActive(true);
  item->Init();
  Step(1);
  EXPECT_EQ(renderer->sharedMesh(), only);
  EXPECT_EQ(randomizer->currentModel, only);

  // Picking again from the same list would look like no pick at all. Emptying it makes the second
  // pick visible, because the renderer must lose its mesh.
  randomizer->models.clear();
  spawnable->OnSpawned().Invoke();
  EXPECT_EQ(renderer->sharedMesh(), nullptr) << "an empty list gives no mesh";
}

TEST_F(ItemVisualsTest, ItemsAProviderSendsOffAreScaledTowardTheEffectsTarget) {
  auto shelf = Holder("shelf", 2);
  auto carrier = NewCarrier("hero", 1);
  auto bun = NewItem("bun", ItemType::Bread);
  Put(*carrier->holder, *bun);
  auto provider = Provider(*shelf, ProviderType::Input);
  auto go = GameObject::Create("effect");
  // The effect gets its provider before it wakes, so it can attach to it on activation.
  go->SetActive(false);
  auto effect = go->AddComponent<Core::TargetScaleItemEffect>();
  effect->itemProvider = provider;
  effect->target = Vector3(0.25f);
  effect->duration = 0.1f;
  go->SetActive(true);
  provider->Interact(carrier.get());
  // 0.15 s covers the effect's whole 0.1 s duration, so the scale has already gone from 1 to 0.25.
  Advance(0.15);  // still jumping: only the effect has touched the scale
  EXPECT_NEAR(bun->transform()->localScale().x, 0.25f, 1e-4f);
  Engine::Object::Destroy(go.get());
  // Gives the bun time to finish its move, which leaves the carrier's only cell free for the next
  // item.
  Advance(1.0);
  auto roll = NewItem("roll", ItemType::Bread);
  // There is no second Interact: the carrier never left the area, so the provider takes the roll
  // by itself into the shelf's second cell.
  Put(*carrier->holder, *roll);
  Advance(0.15);
  // Shows that the provider still works without the effect. Otherwise a scale of 1 could just mean
  // that nothing was sent.
  EXPECT_FALSE(carrier->holder->SlotOf(roll.get())) << "sent off";
  EXPECT_NEAR(roll->transform()->localScale().x, 1.0f, 1e-4f) << "a destroyed effect has left the provider";
}

TEST_F(ItemVisualsTest, TheDentalTrayNamesItsToolsAndStand) {
  auto tray = GameObject::Create("tray")->AddComponent<Core::InteractableItems::HS_DentalItem>();
  auto tool = Engine::Ptr<Engine::Transform>(Child("mirror", *tray->gameObject())->transform());
  // Only the second tool is set, so the checks show that each getter reads its own field and that
  // an unset one gives null.
  tray->secondDentalTool = tool;
  EXPECT_EQ(tray->SecondDentalTool(), tool.get());
  EXPECT_EQ(tray->FirstDentalTool(), nullptr);
}

}  // namespace
}  // namespace ProviderTest
