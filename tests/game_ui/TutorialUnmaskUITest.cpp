/*
 * Drives the tutorial overlay through its provider's static show, hide, interrupt and resume
 * calls, then checks the resulting UI tree, the input state, the number of registered windows and
 * the show and hide events. The fixture builds the prefab in code, so each part the overlay sets
 * up can be read back afterwards. Two recording components write what they see during set-up into
 * a vector reached through a file-wide pointer, which lets a test check the order of steps and not
 * only the end state. Tests move time on with Advance, because following the target and the hide
 * animation both take time to end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/core/Template.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "game/Core/UI/Tutorial/TutorialUnmaskUI.h"
#include "game/Core/UI/Tutorial/TutorialUnmaskUIProvider.h"
#include "game/Core/UI/Tutorial/UnmaskTargetProvider.h"
#include "game/Features/SimpleAnimation/Helpers/CanvasGroupFades.h"

namespace {

using Core::UI::TutorialUnmaskUI;
using UITest::UIConfig;
using UITest::UIRoot;
using Core::UI::UnmaskSettings;
using Core::UI::Providers::TutorialUnmaskUIProvider;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// Null except in a test that points it at its own local vector. The recorders check it before
// writing, and TearDown clears it because the vector is gone once the test body returns.
std::vector<std::string>* gSetUpSeen = nullptr;

// Notes, when asked, how far the overlay's set-up has got.
class RecordingTarget : public Core::UI::UnmaskTargetProvider {
 public:
  // An alpha of 0.5 and a size of 200 by 80 are the values from Full(), so "set" and "sized" mean
  // that those steps had already run with these settings. The call is counted even when nothing is
  // recorded, which lets other tests check how often the provider is asked.
  Engine::Transform* GetTarget() override {
    ++asked;
    if (gSetUpSeen && overlay) {
      gSetUpSeen->push_back(std::string("target asked: background ") +
                            (overlay->background->color().a == 0.5f ? "set" : "unset") + ", mask " +
                            (overlay->target->sizeDelta() == Vector2(200, 80) ? "sized" : "unsized"));
    }
    return followed.get();
  }
  int asked = 0;
  Engine::Ptr<Engine::Transform> followed;
  // Filled in by the wrapped prefab builder of the set-up test. Elsewhere it stays null and
  // GetTarget only counts.
  Engine::Ptr<TutorialUnmaskUI> overlay;
};

// The extra element notes, when made, what the set-up had done before it.
class RecordingExtra : public Engine::Behaviour {
 protected:
  // Writes nothing when no overlay is found among its parents, so a record also proves that the
  // extra was created under the overlay.
  void Awake() override {
    auto overlay = GetComponentInParent<TutorialUnmaskUI>(true);
    if (gSetUpSeen && overlay)
      gSetUpSeen->push_back(std::string("extra made: hand ") + (overlay->hand->gameObject()->activeSelf() ? "on" : "off"));
  }
};

// gtest makes a new fixture object for each test, so the counters start at 0 every time. The
// provider's events are static and outlive the fixture, which is why the subscriptions have to be
// removed by hand.
class TutorialUnmaskUITest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    MakeServices();
    // The set-up test finds this number again in the name of the overlay's parent object, "--- 7
    // ---".
    unmask->generalOrder = 7;
    // The builder captures nothing from the fixture, so it can be copied and run from inside
    // another builder, as the set-up test does.
    unmask->prefab = Engine::UI::UITemplate("TutorialUnmaskUI", [](GameObject& root) {
      auto overlay = root.AddComponent<TutorialUnmaskUI>();
      auto content = Engine::UI::CreateUIObject("Content", root.transform());
      overlay->content = content->AddComponent<Engine::UI::CanvasGroup>();
      Features::SimpleAnimation::Helpers::AddCanvasGroupFades(*content);
      // Content starts off, so Visible() turns true only after showing has switched it on.
      content->SetActive(false);
      // The group, the hand and the extra's parent are made inactive, so a test that finds one of
      // them on knows that set-up did it. The cast gives null if the created object had no
      // RectTransform.
      auto Part = [&](const char* name, Engine::Transform* parent, bool active) {
        auto go = Engine::UI::CreateUIObject(name, parent);
        go->SetActive(active);
        return Engine::Ptr<Engine::UI::RectTransform>(dynamic_cast<Engine::UI::RectTransform*>(go->transform()));
      };
      overlay->unmaskGroup = Part("UnmaskGroup", content->transform(), false);
      overlay->background = Part("Background", overlay->unmaskGroup.get(), true)->gameObject()->AddComponent<Engine::UI::Image>();
      overlay->mask = Part("Mask", overlay->unmaskGroup.get(), true)->gameObject()->AddComponent<Engine::UI::Image>();
      overlay->target = Part("Target", content->transform(), true);
      // The hand shares its parent with the target, which makes their anchored positions
      // comparable when the offset is checked.
      overlay->hand = Part("Hand", content->transform(), false);
      overlay->extraPrefabParent = Part("Extra", content->transform(), false);
    });
    // The handlers capture this fixture, so the ids are kept for TearDown to remove them while it
    // is still alive.
    shows = TutorialUnmaskUIProvider::OnShow.Add([this] { ++shown; });
    hides = TutorialUnmaskUIProvider::OnHide.Add([this] { ++hidden; });
    // Taken before any overlay is shown, so tests can compare against whatever the base fixture
    // has registered already.
    registeredBefore = root->registeredUI.size();
    point = GameObject::Create("Point")->transform();
    point->SetPosition(Vector3(120, 340, 0));
  }
  void TearDown() override {
    gSetUpSeen = nullptr;
    TutorialUnmaskUIProvider::OnShow.Remove(shows);
    TutorialUnmaskUIProvider::OnHide.Remove(hides);
    UIFixture::TearDown();
  }
  TutorialUnmaskUI* Overlay() const { return unmask->spawnedUI.get(); }
  // Being live and being visible are different states: an interrupted overlay still exists while
  // its content is off.
  bool Visible() const { return Overlay() && Overlay()->content->gameObject()->activeSelf(); }
  // The values differ from those an unconfigured overlay ends up with, so each check can tell them
  // apart: alpha 0.5 against 0.9, size 200 by 80 against 100 by 100, hand on against off.
  UnmaskSettings Full() {
    UnmaskSettings s;
    s.disablePlayerInput = true;
    s.backgroundAlpha = 0.5f;
    s.backgroundVerticalOffset = 30.0f;
    s.withSprite = true;
    s.maskSprite = std::make_shared<Engine::Rendering::Sprite>();
    s.maskSize = Vector2(200, 80);
    s.slicePixelPerUnit = 2.0f;
    s.withHand = true;
    s.handRotation = Vector3(0, 0, 45);
    s.handOffsetFromTarget = Vector2(10, -20);
    s.target = point;
    s.withExtraPrefab = true;
    s.extraPrefab = Engine::UI::UITemplate("Arrow", [](GameObject& root) {
      root.AddComponent<RecordingExtra>();
      // Moved off the origin on purpose: the zero local position checked later can then only come
      // from the overlay's set-up.
      root.transform()->SetLocalPosition(Vector3(5, 5, 5));
    });
    return s;
  }

  Engine::Ptr<Engine::Transform> point;
  Engine::SubscriptionId shows = 0, hides = 0;
  int shown = 0, hidden = 0;
  size_t registeredBefore = 0;
};

// The two records pin the order: the background is set before the target is asked for, the target
// gets its size only after that, and the hand is on before the extra is made.
TEST_F(TutorialUnmaskUITest, SetUpAppliesTheSettingsInItsOrder) {
  std::vector<std::string> seen;
  gSetUpSeen = &seen;
  auto provider = GameObject::Create("Provider")->AddComponent<RecordingTarget>();
  provider->followed = point;
  UnmaskSettings settings = Full();
  settings.withTargetProvider = true;
  settings.targetProvider = provider;
  // Emptied so that the final position can only have come through the provider.
  settings.target = {};
  // The provider looks into the overlay while asked.
  unmask->prefab = Engine::UI::UITemplate("TutorialUnmaskUI_Recorded", [provider, builder = unmask->prefab](GameObject& root) {
    builder.builder()(root);
    provider->overlay = root.GetComponent<TutorialUnmaskUI>();
  });

  TutorialUnmaskUIProvider::Show(settings);
  ASSERT_TRUE(Overlay());
  EXPECT_EQ(seen, (std::vector<std::string>{"target asked: background set, mask unsized", "extra made: hand on"}));

  TutorialUnmaskUI& o = *Overlay();
  EXPECT_TRUE(o.config.disablePlayerInput);
  EXPECT_FALSE(InputOn()) << "its configuration is added";
  EXPECT_TRUE(o.unmaskGroup->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(o.background->color().a, 0.5f);
  EXPECT_FLOAT_EQ(dynamic_cast<Engine::UI::RectTransform*>(o.background->transform())->anchoredPosition().y, 30.0f);
  EXPECT_EQ(o.mask->sprite(), settings.maskSprite);
  EXPECT_FLOAT_EQ(o.mask->pixelsPerUnitMultiplier(), 2.0f);
  EXPECT_EQ(dynamic_cast<Engine::UI::RectTransform*>(o.mask->transform())->sizeDelta(), Vector2(200, 80));
  EXPECT_EQ(o.target->sizeDelta(), Vector2(200, 80));
  EXPECT_TRUE(o.hand->gameObject()->activeSelf());
  EXPECT_NEAR(o.hand->eulerAngles().z, 45.0f, 1e-3f);
  EXPECT_EQ(o.hand->anchoredPosition(), o.target->anchoredPosition() + Vector2(10, -20));
  EXPECT_EQ(o.target->position(), point->position());
  ASSERT_EQ(o.extraPrefabParent->childCount(), 1);
  EXPECT_TRUE(o.extraPrefabParent->gameObject()->activeSelf());
  EXPECT_EQ(o.extraPrefabParent->GetChild(0)->localPosition(), Vector3(0.0f));
  EXPECT_EQ(Core::UI::Providers::HandleOf(&o)->parent()->gameObject()->name(), "--- 7 ---");
  EXPECT_EQ(provider->asked, 1);

  // The defaults: background only, no hand, no extra, the authored mask.
  TutorialUnmaskUIProvider::Hide();
  // Lets the hide animation finish, so that the old overlay is gone and the next Show spawns a new
  // one.
  Advance(1.0);
  TutorialUnmaskUIProvider::Show({});
  ASSERT_TRUE(Overlay());
  EXPECT_TRUE(Overlay()->unmaskGroup->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Overlay()->background->color().a, 0.9f);
  EXPECT_FALSE(Overlay()->hand->gameObject()->activeSelf());
  EXPECT_FALSE(Overlay()->extraPrefabParent->gameObject()->activeSelf());
  // The prefab builder gives the target no size, so 100 by 100 is simply what a new UI object
  // starts with.
  EXPECT_EQ(Overlay()->target->sizeDelta(), Vector2(100, 100)) << "untouched without a sprite";
  EXPECT_TRUE(InputOn());
}

// The point moves twice: at the start, which the overlay follows, and at 1.1 seconds, which it
// ignores.
TEST_F(TutorialUnmaskUITest, TheOverlayFollowsItsTargetForItsFirstSecondOnly) {
  auto provider = GameObject::Create("Provider")->AddComponent<RecordingTarget>();
  provider->followed = point;
  UnmaskSettings settings = Full();
  settings.withExtraPrefab = false;
  settings.withTargetProvider = true;
  settings.targetProvider = provider;
  TutorialUnmaskUIProvider::Show(settings);

  point->SetPosition(Vector3(200, 100, 0));
  Advance(0.5);
  EXPECT_EQ(Overlay()->target->position(), Vector3(200, 100, 0));
  EXPECT_EQ(Overlay()->hand->anchoredPosition(), Overlay()->target->anchoredPosition() + Vector2(10, -20));
  // 0.5 and 0.6 add up to 1.1 seconds, so the first second is over before the point moves again.
  Advance(0.6);
  point->SetPosition(Vector3(400, 50, 0));
  Advance(0.5);
  EXPECT_EQ(Overlay()->target->position(), Vector3(200, 100, 0)) << "left where it was after the first second";
  EXPECT_EQ(provider->asked, 1) << "the provider is asked once";

  // Applying the settings again asks the provider a second time and places the target within the
  // call, with no time passing.
  Overlay()->SetTargetSettings(settings);
  EXPECT_EQ(Overlay()->target->position(), Vector3(400, 50, 0)) << "followed again at once";
  EXPECT_EQ(provider->asked, 2);
}

TEST_F(TutorialUnmaskUITest, ASecondShowIsRefusedAndHideRemovesTheOverlayAfterItsAnimation) {
  TutorialUnmaskUIProvider::Show(Full());
  ASSERT_TRUE(Overlay());
  TutorialUnmaskUI* first = Overlay();
  EXPECT_TRUE(TutorialUnmaskUIProvider::IsDisplayed());
  EXPECT_TRUE(Visible());
  EXPECT_EQ(shown, 1);

  TutorialUnmaskUIProvider::Show({});
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "Something wrong: TutorialUnmaskUI.Show() cannot be called because UI already exists."));
  EXPECT_EQ(Overlay(), first) << "the first overlay stays";
  EXPECT_EQ(shown, 1);
  // One more than before: the refused Show registered nothing.
  EXPECT_EQ(root->registeredUI.size(), registeredBefore + 1);

  // An engine pointer tests false once its object is destroyed, which the raw pointer above cannot
  // tell.
  Engine::Ptr<GameObject> overlayObject(first->gameObject());
  // Hiding has two stages. The displayed state and the input block change within the call, while
  // the object, its registration and the hide event wait for the animation to end, here within
  // half a second.
  TutorialUnmaskUIProvider::Hide();
  EXPECT_FALSE(TutorialUnmaskUIProvider::IsDisplayed());
  EXPECT_TRUE(InputOn()) << "its configuration goes at once";
  EXPECT_EQ(TutorialUnmaskUIProvider::Window(), first) << "live until the animation ends";
  EXPECT_EQ(hidden, 0);
  Advance(0.5);
  EXPECT_FALSE(TutorialUnmaskUIProvider::Window());
  EXPECT_FALSE(overlayObject);
  EXPECT_EQ(root->registeredUI.size(), registeredBefore);
  EXPECT_EQ(hidden, 1);

  TutorialUnmaskUIProvider::Hide();
  EXPECT_EQ(hidden, 1) << "nothing without a live overlay";
}

// Both orders of Show and Interrupt must end in the same state: the overlay live, registered and
// still blocking input, but with its content off.
TEST_F(TutorialUnmaskUITest, InterruptHoldsTheOverlayBackAndResumeBringsItBack) {
  struct Case {
    const char* name;
    bool interruptFirst;
  };
  for (const Case& c : {Case{"interrupted while shown", false}, Case{"shown while interrupted", true}}) {
    SCOPED_TRACE(c.name);
    // The mark is kept without any overlay, so the Show that follows spawns one that stays hidden.
    if (c.interruptFirst) TutorialUnmaskUIProvider::Interrupt();
    TutorialUnmaskUIProvider::Show(Full());
    if (!c.interruptFirst) TutorialUnmaskUIProvider::Interrupt();
    Advance(0.5);
    EXPECT_TRUE(TutorialUnmaskUIProvider::IsInterrupt());
    ASSERT_TRUE(Overlay()) << "it stays live";
    EXPECT_FALSE(Visible());
    EXPECT_EQ(root->registeredUI.size(), registeredBefore + 1) << "and registered";
    EXPECT_FALSE(InputOn()) << "and configured";

    TutorialUnmaskUIProvider::Resume();
    EXPECT_FALSE(TutorialUnmaskUIProvider::IsInterrupt());
    EXPECT_TRUE(Visible());
    // Clears the overlay away before the next case, since Show is refused while one exists.
    TutorialUnmaskUIProvider::Hide();
    Advance(0.5);
  }
  // Without a displayed overlay the marks change and nothing else.
  TutorialUnmaskUIProvider::Interrupt();
  TutorialUnmaskUIProvider::Resume();
  EXPECT_FALSE(Overlay());
}

TEST_F(TutorialUnmaskUITest, TheGlobalSwitchKeepsANewOverlayFromAppearing) {
  // Only the last flag is set, the one that holds tutorial overlays back.
  auto blocking = MakeWindow(UIConfig{false, false, false, false, true});
  UIRoot::AddConfiguration(blocking.get());
  TutorialUnmaskUIProvider::Resume();  // only the switch holds it back now
  TutorialUnmaskUIProvider::Show(Full());
  ASSERT_TRUE(Overlay());
  EXPECT_EQ(root->registeredUI.size(), registeredBefore + 1);
  Advance(1.0);
  EXPECT_FALSE(Visible());
  // The show event is raised even though the content never became visible.
  EXPECT_EQ(shown, 1);

  // No test code calls Resume here: dropping the last configuration that sets the flag is enough.
  UIRoot::RemoveConfiguration(blocking.get());
  EXPECT_TRUE(Visible()) << "the switch going off resumes it";
}

}  // namespace
