/*
 * Checks the progress bars on simulated time: the plain bar's show, hide, fill, bounce and text
 * animations, then the machine bar that switches between a red waiting state and a running fill,
 * and the complex bar that finds the machine bar bound to a model. Several animations are sampled
 * midway as well as after their end, because a change such as switching the object off must come
 * only at the end.
 */
#include "MachineFixture.h"
#include "TestModel.h"

using namespace AnimatedTests;
using Core::UI::AnimatedMachineProgressBar;
using Core::UI::ComplexAnimatedMachineProgressBar;
using Core::UI::ProgressBar;

namespace {

using ProgressBarTest = MachineTest;

TEST_F(ProgressBarTest, ShowScalesInAndHideScalesOutThenSwitchesOffAndResets) {
  auto bar = MakeBar("bar");
  bar->showTime = 0.4f;
  bar->hideTime = 0.4f;
  bar->Show();
  EXPECT_TRUE(bar->IsShown());
  EXPECT_EQ(bar->content->transform()->localScale(), Engine::Vector3(0.0f));
  Advance(0.5);
  EXPECT_EQ(bar->content->transform()->localScale(), Engine::Vector3(1.0f));

  bar->ResetFill();
  // The first argument is the duration and the second the target: the Fill(0.0f, 0.25f) below
  // jumps to 0.25 instead of running towards 0.
  bar->Fill(1.0f, 1.0f);
  Advance(0.5);
  EXPECT_NEAR(bar->FillAmount(), 0.5f, 0.05f) << "the fill is linear";
  bar->Fill(0.0f, 0.25f);  // a new fill kills the running one
  Advance(0.1);
  // Had the old fill survived, it would stand near 0.6 here.
  EXPECT_NEAR(bar->FillAmount(), 0.25f, 1e-5f);

  bar->Hide(true);
  Advance(0.2);
  EXPECT_TRUE(bar->IsShown()) << "switched off only at the end";
  Advance(0.3);
  EXPECT_FALSE(bar->IsShown());
  EXPECT_EQ(bar->FillAmount(), 0.0f);

  // Hiding starts while the show animation is still at its beginning, and has to win over it.
  bar->Show();
  bar->Hide(false);
  bar->Fill(0.0f, 0.5f);
  Advance(0.5);
  EXPECT_FALSE(bar->IsShown());
  EXPECT_EQ(bar->FillAmount(), 0.5f) << "hide without reset keeps the fill";
}

TEST_F(ProgressBarTest, RedPartsIconBounceAndText) {
  auto bar = MakeBar("bar");
  bar->ChangeToRedBar(true);
  EXPECT_TRUE(bar->redLine->gameObject()->activeSelf() && bar->redBar->gameObject()->activeSelf());
  bar->ChangeToRedBar(false);
  EXPECT_FALSE(bar->IsRed());

  bar->SetIcon(bun.icon);
  EXPECT_EQ(bar->icon->sprite(), bun.icon);
  bar->disableIconChange = true;
  bar->SetIcon(meat.icon);
  EXPECT_EQ(bar->icon->sprite(), bun.icon);

  bar->bounceScale = Engine::Vector3(2.0f);
  bar->bounceTime = 0.5f;
  bar->StartBounce();
  Advance(0.3);
  EXPECT_GT(bar->transform()->localScale().x, 1.0f);
  bar->StopBounce();
  EXPECT_EQ(bar->transform()->localScale(), Engine::Vector3(1.0f));
  // As long as bounceTime, so a pulse left running would have moved the scale again.
  Advance(0.5);
  EXPECT_EQ(bar->transform()->localScale(), Engine::Vector3(1.0f)) << "the pulse is stopped";

  bar->ShowText("Full");
  EXPECT_EQ(bar->additionalText->text(), "Full");
  Advance(0.4);
  EXPECT_EQ(bar->additionalText->transform()->localScale(), Engine::Vector3(1.0f));
  auto font = std::make_shared<Engine::UI::FontAsset>();
  bar->ShowText(Core::Localization::LocalizationSetData("Hola", Core::Localization::FontData(font, nullptr)));
  EXPECT_EQ(bar->additionalText->text(), "Hola");
  EXPECT_EQ(bar->GetTextFont(), font) << "the localized text brings its font";
  Advance(0.4);
  bar->HideText();
  Advance(0.2);
  EXPECT_TRUE(bar->additionalText->gameObject()->activeSelf());
  Advance(0.2);
  EXPECT_FALSE(bar->additionalText->gameObject()->activeSelf()) << "0.3 s, then off";
}

TEST_F(ProgressBarTest, MachineBarWaitsRedAndRunsOverTheModelsProduceTime) {
  auto model = Engine::GameObject::Create("model")->AddComponent<TestModel>();
  model->produceTime = 2.0f;
  auto bar = MakeBar<AnimatedMachineProgressBar>("machineBar");
  bar->animatedMachine = model;
  bar->ShowBars(bun.icon);
  EXPECT_TRUE(bar->IsShown());
  EXPECT_TRUE(bar->IsRed());
  EXPECT_EQ(bar->icon->sprite(), bun.icon);
  // Only the waiting look goes away: the bar stays shown, leaves the red state and fills over the
  // model's 2 s, so 1.0 s gives one half.
  bar->HideBars(burger.icon);
  EXPECT_FALSE(bar->IsRed());
  EXPECT_EQ(bar->icon->sprite(), burger.icon);
  Advance(1.0);
  EXPECT_NEAR(bar->FillAmount(), 0.5f, 0.05f);
  Advance(1.1);
  EXPECT_EQ(bar->FillAmount(), 1.0f);
  EXPECT_TRUE(bar->IsShown()) << "the running bar stays shown";

  auto other = Engine::GameObject::Create("other")->AddComponent<TestModel>();
  auto second = MakeBar<AnimatedMachineProgressBar>("second");
  second->animatedMachine = model;
  auto complex = MakeBar<ComplexAnimatedMachineProgressBar>("complex");
  // The null entry is skipped, and with two bars bound to the same model the earlier one is
  // returned.
  complex->progress = {nullptr, bar, second};
  Engine::Ptr<AnimatedMachineProgressBar> found;
  ASSERT_TRUE(complex->TryGetAnimatedMachineProgressBar(model.get(), found));
  EXPECT_EQ(found, bar) << "the first bar bound to the model";
  // found still holds bar from the call above, so the empty handle afterwards shows that a failed
  // search clears it.
  EXPECT_FALSE(complex->TryGetAnimatedMachineProgressBar(other.get(), found));
  EXPECT_FALSE(found);
}

}  // namespace
