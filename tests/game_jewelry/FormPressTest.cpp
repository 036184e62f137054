/*
 * Runs a press that turns one ingot into two blanks and checks both the goods and the moving
 * display parts. MakePress builds the machine with its stand-alone parts and keeps them in the
 * fixture; a test then drops an ingot, lets time run and looks at slots, pool and parts. The
 * input, the output and the press depend on each other: blanks left in the output keep the first
 * input slot reserved and hold back the next pressing. Starting alone, starting through a group
 * and being destroyed midway are covered as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "JewelryFixture.h"
#include "game/Core/Interactable/Helper/GroupProduceMachine/ProduceMachineGroup.h"
#include "game/Core/Locations/JS_Jewelry/JS_Form_ProduceMachine.h"

namespace JewelryTests {
namespace {

using Core::Interactable::GroupProduceMachineLifecycle;
using Core::Interactable::ProduceMachineGroup;
using Core::Locations::JS_Jewelry::JS_Form_ProduceMachine;

// The part fields belong to the press made last. A second MakePress in the same test replaces
// them, so the earlier press can then be checked only through its Machine handle.
class FormPressTest : public JewelryTest {
 protected:
  Engine::Ptr<Engine::Transform> body, press, metal, fake, fallPoint;
  std::vector<Engine::Ptr<Engine::Transform>> blanks;
  Engine::Ptr<Engine::ParticleSystem> sparks, steam, pressFx;

  // An ingot makes two blanks; the whole pressing takes a little under two seconds.
  Machine<JS_Form_ProduceMachine> MakePress(GroupProduceMachineLifecycle lifecycle = GroupProduceMachineLifecycle::Standard,
                                            int inputSlots = 2) {
    body = Part("body");
    press = Part("press");
    metal = Part("metal");
    // The metal, the fake item and the blanks are hidden by a scale of zero, not by switching them
    // off. A finished pressing has to bring them back to exactly this state.
    metal->SetLocalScale(Vector3(0.0f));
    fake = Part("fake");
    fake->SetLocalScale(Vector3(0.0f));
    fallPoint = Part("fallPoint");
    fallPoint->SetPosition(Vector3(0.0f, 0.0f, 1.0f));
    blanks = {Part("blank0"), Part("blank1")};
    for (auto& b : blanks) b->SetLocalScale(Vector3(0.0f));
    sparks = Effect("sparks");
    steam = Effect("steam");
    pressFx = Effect("pressFx");
    return MakeMachine<JS_Form_ProduceMachine>("press", ingot, blank, 2, inputSlots, 2, [&](JS_Form_ProduceMachine& p) {
      p.lifecycle = lifecycle;
      p.body = body;
      p.press = press;
      p.pressMetal = metal;
      p.fakeItem = fake;
      p.fakeSilverBlanks = blanks;
      p.fallPoint = fallPoint;
      p.pressEffect = pressFx;
      p.sparksEffect = sparks;
      p.steamEffect = steam;
      p.shakeStrength = Vector3(0.1f);
      p.shakeDuration = 0.1f;
      p.moveDistance = 0.5f;
      p.moveDuration = 0.2f;
      p.moveBackwardDuration = 0.2f;
      p.fakeItemMoveDistance = 0.3f;
      p.fakeItemMoveDuration = 0.1f;
      p.fakeItemHideDuration = 0.2f;
      p.fakeItemJumpPower = 0.2f;
      p.fakeItemJumpDuration = 0.2f;
      p.bounceStrenght = 0.1f;
      p.bounceDuration = 0.1f;
      p.bounceScaleStrenght = Vector3(0.2f);
    });
  }
  // Reads the tong's own flag, which stays meaningful when the item around it is inactive, as it
  // may be in the pool. The item must have a child named "tong".
  static bool TongShown(const Engine::Ptr<Item>& item) {
    return item->transform()->Find("tong")->gameObject()->activeSelf();
  }
  // The ASSERT leaves only this helper, not the calling test, so after an empty output the test
  // goes on to its next check.
  void TakeOne(const Machine<JS_Form_ProduceMachine>& m) {
    auto first = m.output->GetFirstItem();
    ASSERT_TRUE(first);
    m.output->RemoveItem(first.get());
  }
};

TEST_F(FormPressTest, PressesAnIngotIntoBlanksAndSendsTheUsedIngotBackToItsPool) {
  auto m = MakePress();
  auto used = TestSupport::DropItem(*m.input, ingot);
  ASSERT_TRUE(m->IsPressing());
  // Pressing has begun with the drop itself; the tong and the fake item are checked one frame
  // later.
  Step();
  EXPECT_FALSE(TongShown(used)) << "the ingot is in use while pressed";
  EXPECT_EQ(fake->localScale(), Vector3(1.0f));

  ASSERT_TRUE(RunUntil([&] { return m.Products(blank) == 2; }, 3.0));
  EXPECT_FALSE(m->isBusy);
  EXPECT_TRUE(m.input->IsEmpty());
  EXPECT_FALSE(Engine::Pool::IsSpawned(used->gameObject())) << "the used ingot is back in its pool";
  EXPECT_TRUE(TongShown(used)) << "its use is reverted";
  EXPECT_EQ(used->transform()->localScale(), Vector3(0.0f));
  EXPECT_TRUE(sparks->isPlaying()) << "sparks fly while the blanks wait";
  // The display is put away.
  EXPECT_EQ(fake->localScale(), Vector3(0.0f));
  EXPECT_EQ(fake->localPosition(), Vector3(0.0f));
  EXPECT_EQ(metal->localScale(), Vector3(0.0f));
  for (const auto& b : blanks) EXPECT_EQ(b->localScale(), Vector3(0.0f));
  EXPECT_EQ(body->localScale(), Vector3(1.0f));
  EXPECT_NEAR(press->localPosition().y, 0.0f, 1e-4f) << "both strokes came back up";

  // The next ingot comes from the same pool object.
  auto next = TestSupport::DropItem(*m.input, ingot);
  // The pool hands out the very same object, which is why the tong had to be shown again before
  // the ingot went back: a change left on it would appear on the next ingot.
  EXPECT_EQ(next.get(), used.get());
}

TEST_F(FormPressTest, TheFirstInputSlotStaysBlockedUntilTheBlanksAreAllTaken) {
  auto m = MakePress();
  TestSupport::DropItem(*m.input, ingot);
  ASSERT_TRUE(RunUntil([&] { return m.Products(blank) == 2; }, 3.0));
  // The slot holds no ingot by now. The reservation alone keeps newcomers out, and it needs the
  // default of two input slots for the next ingot to have somewhere to land.
  ASSERT_TRUE(m.input->slots[0]->IsReserved());

  auto waiting = TestSupport::DropItem(*m.input, ingot);
  EXPECT_EQ(m.input->SlotOf(waiting.get()), m.input->slots[1].get()) << "a new ingot cannot take the first slot";
  EXPECT_FALSE(m->isBusy) << "no room for two more blanks";

  TakeOne(m);
  EXPECT_TRUE(m.input->slots[0]->IsReserved()) << "one blank still waits";
  EXPECT_TRUE(sparks->isPlaying());
  TakeOne(m);
  EXPECT_FALSE(m.input->slots[0]->IsReserved());
  // Emission is checked instead of playing, because sparks already in the air may outlive the
  // stop.
  EXPECT_FALSE(sparks->isEmitting());
  EXPECT_TRUE(m->isBusy) << "the waiting ingot is pressed at once";
}

TEST_F(FormPressTest, InTheGroupLifecycleOnlyTheGroupStartsAPressing) {
  auto alone = MakePress(GroupProduceMachineLifecycle::Group);
  TestSupport::DropItem(*alone.input, ingot);
  Advance(1.0);
  EXPECT_FALSE(alone->isBusy) << "a landed ingot does not start it";
  alone->ManualStartProduce();
  EXPECT_TRUE(alone->IsPressing());

  auto member = MakePress(GroupProduceMachineLifecycle::Group);
  auto go = Engine::GameObject::Create("group");
  // The group sleeps until its member list is filled, so that it wakes knowing the press it has to
  // start.
  go->SetActive(false);
  auto group = go->AddComponent<ProduceMachineGroup>();
  group->produceMachines = {member->gameObject()};
  go->SetActive(true);
  TestSupport::DropItem(*member.input, ingot);
  EXPECT_TRUE(member->IsPressing()) << "the group starts it when told of the delivery";
}

TEST_F(FormPressTest, APressDestroyedWhilePressingMakesNothing) {
  auto m = MakePress();
  TestSupport::DropItem(*m.input, ingot);
  Advance(0.5);
  Engine::Object::Destroy(m->gameObject());
  // Well past the two seconds a pressing takes, so any step left over from the destroyed press
  // would have delivered its blanks by now.
  Advance(3.0);
  EXPECT_EQ(m.Products(blank), 0);
}

}  // namespace
}  // namespace JewelryTests
