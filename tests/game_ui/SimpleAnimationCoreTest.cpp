#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/AnimationCurve.h"
#include "game/Core/Businesses/OnStuffUpgradeBehavior.h"
#include "game/Core/Interactions/DoRotatePreset.h"
#include "game/Core/Interactions/DoScalePreset.h"
#include "game/Core/Interactions/DoShakePreset.h"
#include "game/Features/SimpleAnimation/Core/AddAnimation.h"
#include "game/Features/SimpleAnimation/Helpers/ChangableCurve.h"
#include "game/Features/SimpleAnimation/Helpers/ChangableFloat.h"
#include "game/Features/SimpleAnimation/Helpers/DoScalePunchPreset.h"
#include "game/Features/SimpleAnimation/Helpers/SimpleAnimationOnDisableHelper.h"
#include "game/Features/SimpleAnimation/Helpers/SimpleAnimationOnEnableHelper.h"
#include "game/Features/SimpleAnimation/Helpers/Toggle.h"
#include "test_support/WorldFixture.h"

namespace {

using Features::SimpleAnimation::Helpers::ChangableCurve;
using Features::SimpleAnimation::Helpers::ChangableFloat;
using Features::SimpleAnimation::Helpers::SimpleAnimationOnDisableHelper;
using Features::SimpleAnimation::Helpers::SimpleAnimationOnEnableHelper;
using Features::SimpleAnimation::Helpers::Toggle;

// An on-enable animation that ends when the test says so, or at once when told to.
class ManualAnimation : public Features::SimpleAnimation::OnEnableAnimations::OnEnableAnimationBase {
 public:
  bool endsAtOnce = false;
  int plays = 0;
  int stops = 0;
  int disables = 0;
  std::function<void()> pending;

  void PlayAnimation(std::function<void()> onEnd) override {
    ++plays;
    if (endsAtOnce) {
      if (onEnd) onEnd();
      return;
    }
    pending = std::move(onEnd);
  }
  void StopAnimation() override { ++stops; }
  void OnDisabled() override { ++disables; }
  void End() {
    auto end = std::move(pending);
    pending = nullptr;
    if (end) end();
  }
};

using Features::SimpleAnimation::Core::AddAnimation;

class SimpleAnimationCoreTest : public TestSupport::WorldTest {
 protected:
  Engine::Ptr<Engine::GameObject> Make(const char* name, Engine::GameObject* parent = nullptr) {
    auto object = Engine::GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent->transform(), false);
    return object;
  }
};

// Random draws need the world's random source.
class SimpleAnimationValuesTest : public TestSupport::WorldTest {};

TEST_F(SimpleAnimationValuesTest, ChangableFloatReadsItsValueOrDrawsFromItsRange) {
  struct Case {
    ChangableFloat value;
    float low, high;
  };
  ChangableFloat rangeIgnored(3.0f);
  rangeIgnored.rangeValue = Engine::Vector2(10.0f, 20.0f);
  const std::vector<Case> cases = {
      {ChangableFloat(), 0.0f, 0.0f},
      {ChangableFloat(1.5f), 1.5f, 1.5f},
      {ChangableFloat(Engine::Vector2(2.0f, 2.0f)), 2.0f, 2.0f},
      {rangeIgnored, 3.0f, 3.0f},
      {ChangableFloat(Engine::Vector2(0.2f, 0.4f)), 0.2f, 0.4f},
  };
  for (const auto& c : cases) {
    for (int draw = 0; draw < 20; ++draw) {
      const float v = c.value;
      EXPECT_GE(v, c.low);
      EXPECT_LE(v, c.high);
    }
  }
  EXPECT_TRUE(ChangableFloat(1.0f).toggle);
  EXPECT_FALSE(ChangableFloat(Engine::Vector2(0.0f, 1.0f)).toggle);
}

TEST_F(SimpleAnimationValuesTest, ChangableCurveIsANamedEaseOrACurve) {
  ChangableCurve byDefault;
  EXPECT_TRUE(byDefault.toggle);
  EXPECT_EQ(byDefault.easyValue, Engine::Tweening::Ease::InOutSine);
  EXPECT_NEAR(byDefault.ToEase()(0.5f, 1.0f), 0.5f, 1e-4f);

  ChangableCurve named(Engine::Tweening::Ease::Linear);
  EXPECT_TRUE(named.toggle);
  EXPECT_NEAR(named.ToEase()(0.25f, 1.0f), 0.25f, 1e-4f);

  ChangableCurve curve(Engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f));
  EXPECT_FALSE(curve.toggle);
  EXPECT_EQ(curve.easyValue, Engine::Tweening::Ease::InOutSine) << "the default ease is kept";
  // Elapsed over duration, stretched to the last key's time (2): a quarter of the way is 0.25.
  EXPECT_NEAR(curve.ToEase()(0.25f, 1.0f), 0.25f, 1e-3f);
}

TEST_F(SimpleAnimationValuesTest, ToggleStoresZeroForOn) {
  Toggle fresh;
  EXPECT_FALSE(fresh.IsEnable());
  Toggle stored;
  stored.toggle = static_cast<Toggle::OnOffType>(0);
  EXPECT_TRUE(stored.IsEnable());
  EXPECT_TRUE(static_cast<bool>(Toggle(true)));
  EXPECT_EQ(Toggle(false).toggle, Toggle::OnOffType::Off);
  fresh.SetIsEnable(true);
  EXPECT_EQ(fresh.toggle, Toggle::OnOffType::On);
}

TEST_F(SimpleAnimationValuesTest, TweenRecordsStartAtZero) {
  DoScalePreset<Engine::Tweening::Ease> scale;
  EXPECT_EQ(scale.scale, Engine::Vector3(0.0f));
  EXPECT_EQ(scale.duration, 0.0f);
  EXPECT_EQ(scale.easing, Engine::Tweening::Ease::Unset);
  EXPECT_EQ(scale.loopCount, 0);
  DoScalePunchPreset<Engine::Tweening::Ease> punch(Engine::Vector3(1.0f), 1.0f, 10, 1.0f);
  EXPECT_EQ(punch.vibrato, 10);
  EXPECT_EQ(punch.easing, Engine::Tweening::Ease::Unset) << "the constructor leaves the easing unset";
}

// The authored records are the shared ones over other start values: each keeps its own, and the
// shared ones stay at zero beside them.
TEST_F(SimpleAnimationValuesTest, AuthoredTweenRecordsKeepTheirOwnStartValues) {
  using Engine::Tweening::Ease;
  const Core::Interactions::DoShakePreset shake;
  EXPECT_EQ(shake.strength, Engine::Vector3(0.1f));
  EXPECT_EQ(shake.duration, 0.25f);
  EXPECT_EQ(shake.delay, 0.0f);
  EXPECT_EQ(shake.vibrato, 10);
  EXPECT_EQ(shake.elasticity, 1.0f);
  EXPECT_EQ(shake.timeout, 0.0f);
  EXPECT_EQ(shake.easing, Ease::OutQuad);
  const Core::Interactions::DoShakePreset given{.strength = Engine::Vector3(0.2f), .duration = 0.3f};
  EXPECT_EQ(given.vibrato, 10) << "a field the owner leaves out keeps its authored start";
  const DoShakePreset<Ease> zeroShake;
  EXPECT_EQ(zeroShake.strength, Engine::Vector3(0.0f));
  EXPECT_EQ(zeroShake.vibrato, 0);
  EXPECT_EQ(zeroShake.easing, Ease::Unset);

  const Core::Interactions::DoRotatePreset rotate;
  EXPECT_EQ(rotate.rotation, Engine::Vector3(0.0f));
  EXPECT_EQ(rotate.duration, 0.25f);
  EXPECT_EQ(rotate.easing, Ease::OutQuad);
  EXPECT_EQ(rotate.loopType, Engine::Tweening::LoopType::Restart);
  const DoRotatePreset<Ease> zeroRotate;
  EXPECT_EQ(zeroRotate.duration, 0.0f);
  EXPECT_EQ(zeroRotate.easing, Ease::Unset);

  const Core::OnStuffUpgradeBehavior::DoMovePreset bump;
  EXPECT_EQ(bump.duration, 0.25f);
  EXPECT_EQ(bump.easing.Evaluate(0.5f), 0.5f) << "the bump's curve starts linear";
}

TEST_F(SimpleAnimationCoreTest, HelpersLinkToTheNearestAncestorHelperOfTheirType) {
  auto top = Make("Top");
  top->AddComponent<SimpleAnimationOnEnableHelper>();
  auto plain = Make("Plain", top.get());
  auto nested = Make("Nested", plain.get());
  auto nestedHelper = nested->AddComponent<SimpleAnimationOnEnableHelper>();
  auto otherType = nested->AddComponent<SimpleAnimationOnDisableHelper>();
  auto topHelper = top->GetComponent<SimpleAnimationOnEnableHelper>();

  EXPECT_EQ(nestedHelper->parentHelper, topHelper) << "plain objects in between are skipped";
  ASSERT_EQ(topHelper->childHelpers.size(), 1u);
  EXPECT_FALSE(otherType->parentHelper) << "no ancestor has an on-disable helper";
  EXPECT_FALSE(topHelper->parentHelper);

  Engine::Object::DestroyImmediate(nested.get());
  EXPECT_TRUE(topHelper->childHelpers.empty());
}

TEST_F(SimpleAnimationCoreTest, AnAnimationRegistersWithTheHelperItBringsAndLeavesItWhenDestroyed) {
  auto object = Make("Object");
  auto animation = object->AddComponent<ManualAnimation>();
  auto helper = object->GetComponent<SimpleAnimationOnEnableHelper>();
  ASSERT_TRUE(helper);
  EXPECT_EQ(animation->myHelper, helper);
  ASSERT_EQ(helper->myAnimations.size(), 1u);
  Engine::Object::DestroyImmediate(animation.get());
  EXPECT_TRUE(helper->myAnimations.empty());

  // Added through AddAnimation on an inactive object, the helper is there before any wake.
  auto inactive = Make("Inactive");
  inactive->SetActive(false);
  AddAnimation<ManualAnimation>(*inactive);
  EXPECT_TRUE(inactive->GetComponent<SimpleAnimationOnEnableHelper>());
  EXPECT_TRUE(inactive->GetComponent<SimpleAnimationOnEnableHelper>()->myAnimations.empty())
      << "nothing registers before the object is first active";
}

TEST_F(SimpleAnimationCoreTest, APlayCompletesWhenEveryPartHasReported) {
  auto top = Make("Top");
  auto a = AddAnimation<ManualAnimation>(*top);
  auto b = AddAnimation<ManualAnimation>(*top);
  auto child = Make("Child", top.get());
  auto c = AddAnimation<ManualAnimation>(*child);
  auto helper = top->GetComponent<SimpleAnimationOnEnableHelper>();

  int completions = 0;
  helper->PlayAnimation([&] { ++completions; });
  EXPECT_EQ(a->plays + b->plays + c->plays, 3);
  a->End();
  c->End();
  EXPECT_EQ(completions, 0);
  b->End();
  EXPECT_EQ(completions, 1);
}

TEST_F(SimpleAnimationCoreTest, AHelperWithNothingToPlayCompletesAtOnce) {
  auto top = Make("Top");
  auto helper = top->AddComponent<SimpleAnimationOnEnableHelper>();
  int completions = 0;
  helper->PlayAnimation([&] { ++completions; });
  EXPECT_EQ(completions, 1);
}

TEST_F(SimpleAnimationCoreTest, AnEmptyChildHelperCompletesItsParentEarlyAndAgainLater) {
  auto top = Make("Top");
  auto helper = top->AddComponent<SimpleAnimationOnEnableHelper>();
  auto emptyChild = Make("Empty", top.get());
  emptyChild->AddComponent<SimpleAnimationOnEnableHelper>();
  auto busyChild = Make("Busy", top.get());
  auto busy = AddAnimation<ManualAnimation>(*busyChild);

  int completions = 0;
  helper->PlayAnimation([&] { ++completions; });
  EXPECT_EQ(completions, 1) << "expected 1, received 1 during the pass";
  busy->End();
  EXPECT_EQ(completions, 2) << "the counts meet again";
}

TEST_F(SimpleAnimationCoreTest, ANewerPlaySilencesTheOlderRun) {
  auto top = Make("Top");
  auto animation = AddAnimation<ManualAnimation>(*top);
  auto helper = top->GetComponent<SimpleAnimationOnEnableHelper>();
  int first = 0, second = 0;
  helper->PlayAnimation([&] { ++first; });
  auto firstEnd = animation->pending;
  helper->PlayAnimation([&] { ++second; });
  firstEnd();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(helper->processGeneration, 2u);
  animation->End();
  EXPECT_EQ(second, 1);
}

TEST_F(SimpleAnimationCoreTest, AnEntryThatNoLongerExistsKeepsTheRunFromCompleting) {
  auto top = Make("Top");
  auto gone = AddAnimation<ManualAnimation>(*top);
  auto kept = AddAnimation<ManualAnimation>(*top);
  auto helper = top->GetComponent<SimpleAnimationOnEnableHelper>();
  // The entry stays listed while its component is gone (destroyed without its destruction hook
  // reaching the helper, as when the helper's list was copied before).
  auto entries = helper->myAnimations;
  Engine::Object::DestroyImmediate(gone.get());
  helper->myAnimations = entries;

  int completions = 0;
  helper->PlayAnimation([&] { ++completions; });
  kept->End();
  EXPECT_EQ(completions, 0);
  helper->StopAnimation();
  helper->OnDisabled();
  EXPECT_EQ(kept->stops, 1) << "stop and disable walks skip the missing entry";
  EXPECT_EQ(kept->disables, 1);
}

TEST_F(SimpleAnimationCoreTest, DeactivatingTheTopHelpersObjectFinishesTheWholeSubtree) {
  auto top = Make("Top");
  auto own = AddAnimation<ManualAnimation>(*top);
  auto child = Make("Child", top.get());
  auto nested = AddAnimation<ManualAnimation>(*child);
  top->SetActive(false);
  EXPECT_EQ(own->disables, 1);
  EXPECT_EQ(nested->disables, 1) << "reached by the top helper's walk, once";
}

}  // namespace
