#include "PostOfficeFixture.h"
#include "game/Core/Locations/PO_PostOffice/PO_FragileParcelBoxParselingAnimation_InteractionBehavior.h"
#include "game/Core/Locations/PO_PostOffice/PO_FragileParcelBoxResetAnimation_InteractionBehavior.h"
#include "game/Core/Locations/PO_PostOffice/PO_ParcelBoxParselingAnimation_InteractionBehavior.h"
#include "game/Core/Locations/PO_PostOffice/PO_ParcelBoxResetAnimation_InteractionBehavior.h"

namespace PostOfficeTest {
namespace {

using Core::Interactable::InteractionBehavior::InteractionBehaviorBase;
using Core::Locations::PO_PostOffice::PO_FragileParcelBoxParselingAnimation_InteractionBehavior;
using Core::Locations::PO_PostOffice::PO_FragileParcelBoxResetAnimation_InteractionBehavior;
using Core::Locations::PO_PostOffice::PO_ParcelBoxParselingAnimation_InteractionBehavior;
using Core::Locations::PO_PostOffice::PO_ParcelBoxResetAnimation_InteractionBehavior;

class PackingStepsTest : public PostOfficeScene {
 protected:
  Ptr<Transform> Part(const std::string& name, Transform* parent, Vector3 at = Vector3(0.0f)) {
    auto go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(at);
    return go->transform();
  }
  // Counts the step's start and completion events and when it completed.
  template <class Step>
  Ptr<Step> NewStep(const std::string& name) {
    auto step = GameObject::Create(name)->AddComponent<Step>();
    step->OnStartInteraction.Add([this](InteractionBehaviorBase*) { ++starts; });
    step->OnCompleteInteraction.Add([this](InteractionBehaviorBase*) {
      ++completions;
      completedAt = Time::time();
    });
    return step;
  }
  // A box with a lid whose open marker stands 1 unit aside and turned half over.
  void FragileBox(Transform*& box, Transform*& lid, Transform*& marker) {
    box = Part("Box", nullptr, Vector3(0, 1, 0)).get();
    lid = Part("Lid", box, Vector3(0, 0.5f, 0)).get();
    marker = Part("Lid open", box, Vector3(1, 0.5f, 0)).get();
    marker->SetLocalEulerAngles(Vector3(0, 0, 120));
  }
  std::vector<Ptr<Transform>> Foam(Transform* parent, int count) {
    std::vector<Ptr<Transform>> pieces;
    for (int i = 0; i < count; ++i) pieces.push_back(Part("Foam" + std::to_string(i), parent, Vector3(0.01f * i, 0, 0)));
    return pieces;
  }

  int starts = 0;
  int completions = 0;
  double completedAt = -1.0;
};

TEST_F(PackingStepsTest, PlainPackingClosesTapesAndCompletesAfterTwoSecondsAsTheBoxStartsToShrink) {
  auto tape = &Kind(ItemType::ScotchTape, "Test/Tape");
  auto box = Part("Box", nullptr);
  auto left = Part("Left flap", box.get());
  auto leftOpen = Part("Left open", box.get());
  leftOpen->SetLocalEulerAngles(Vector3(0, 0, 100));
  auto right = Part("Right flap", box.get());
  auto rightOpen = Part("Right open", box.get());
  rightOpen->SetLocalEulerAngles(Vector3(0, 0, -100));
  auto strip = Part("Tape strip", box.get());
  auto dispenser = Part("Dispenser", nullptr, Vector3(-1, 1, 0));
  auto dispenserTarget = Part("Dispenser target", nullptr, Vector3(1, 1, 0));
  auto hand = Part("Dispenser hand", dispenser.get());
  auto tapeHolder = TestSupport::BuildItemHolder("Tape holder", 1);
  auto roll = TestSupport::DropItem(*tapeHolder, *tape);
  auto bar = TestSupport::BuildBar({.name = "Packing bar"});
  bar->ResetFill();

  auto step = NewStep<PO_ParcelBoxParselingAnimation_InteractionBehavior>("Pack");
  step->consumableTapeItemHolder = tapeHolder;
  step->consumableTapeItemHolderAnimationPosition = hand;
  step->box = box;
  step->provessTapeHolder = dispenser;
  step->provessTapeHolderTarget = dispenserTarget;
  step->boxLeftDoor = left;
  step->boxLeftDoorTarget = leftOpen;
  step->boxRightDoor = right;
  step->boxRightDoorTarget = rightOpen;
  step->scoth = strip;
  step->progressBar = bar;
  bar->Show();
  step->Init();
  EXPECT_LT(Angle(left->rotation(), leftOpen->rotation()), 0.01f) << "waits open";
  EXPECT_EQ(strip->localScale(), Vector3(0.0f));
  EXPECT_FALSE(bar->IsShown());

  step->DoNeedInteraction();
  EXPECT_EQ(starts, 0) << "no base start";
  EXPECT_FALSE(step->InteractionActive());
  EXPECT_TRUE(bar->IsShown());
  Advance(0.55);
  EXPECT_LT(Angle(left->rotation(), Quat::identity), 0.5f) << "the flaps are closed";
  EXPECT_EQ(roll->transform()->parent(), hand.get()) << "the tape rides on the dispenser";
  Advance(0.43);
  EXPECT_LT(Distance(dispenser->position(), Vector3(1, 1, 0)), 0.05f) << "over the box";
  EXPECT_NEAR(bar->FillAmount(), 0.98f / 2.0f, 0.02f) << "the bar fills over the two seconds";
  Advance(0.5);
  EXPECT_LT(Distance(dispenser->position(), Vector3(-1, 1, 0)), 0.05f) << "and back";
  EXPECT_GT(strip->localScale().x, 0.95f);
  EXPECT_EQ(completions, 0);

  ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 1.0));
  EXPECT_GE(completedAt, 2.0 - 1.0 / 60.0);
  EXPECT_LE(completedAt, 2.0 + 4.5 / 60.0) << "each of the four waits may end a frame late";
  EXPECT_TRUE(step->IsComplete());
  EXPECT_GT(box->localScale().x, 0.95f) << "the shrink has only begun";
  EXPECT_NEAR(bar->FillAmount(), 1.0f, 0.02f);
  step->DoCompleteInteraction();
  Advance(0.5);
  EXPECT_EQ(box->localScale(), Vector3(0.0f));
  EXPECT_LT(Angle(left->rotation(), leftOpen->rotation()), 0.01f) << "made ready for the next box";
  EXPECT_EQ(strip->localScale(), Vector3(0.0f));
  EXPECT_FALSE(bar->IsShown());
  EXPECT_EQ(completions, 1);
}

TEST_F(PackingStepsTest, APlainBoxPopsUpInHalfASecond) {
  auto box = Part("Box", nullptr);
  box->SetLocalScale(Vector3(0.0f));
  auto step = NewStep<PO_ParcelBoxResetAnimation_InteractionBehavior>("Reset");
  step->box = box;
  step->Init();
  step->DoNeedInteraction();
  EXPECT_EQ(starts, 0);
  ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 1.0));
  EXPECT_NEAR(completedAt, 0.5, 1.5 / 60.0);
  EXPECT_EQ(box->localScale(), Vector3(1.0f));
}

TEST_F(PackingStepsTest, FragilePackingWithTwentyFoamPiecesFillsItsBarInOnePointTwoSeconds) {
  Transform *box, *lid, *marker;
  FragileBox(box, lid, marker);
  auto upper = Part("Upper foam", box);
  auto pieces = Foam(upper.get(), 20);
  const Vector3 restOfFirst = pieces[0]->position();
  const Vector3 closed = lid->position();
  auto bar = TestSupport::BuildBar({.name = "Fragile bar"});
  bar->ResetFill();
  auto step = NewStep<PO_FragileParcelBoxParselingAnimation_InteractionBehavior>("Fragile");
  step->box = box;
  step->boxDoor = lid;
  step->boxDoorOpenTarget = marker;
  step->upperFoamParrent = upper;
  step->progressBar = bar;
  step->Init();
  EXPECT_EQ(step->upperPackingFoam.size(), 20u) << "the pieces, not their parent";
  Step(2);
  for (const auto& piece : pieces) EXPECT_FALSE(piece->gameObject()->activeSelf());
  EXPECT_LT(Distance(lid->position(), marker->position()), 0.01f) << "waits open";

  step->DoNeedInteraction();
  EXPECT_EQ(starts, 0);
  Advance(1.15);
  EXPECT_LT(bar->FillAmount(), 1.0f);
  Advance(0.05 + 1.0 / 60.0);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
  for (const auto& piece : pieces) EXPECT_TRUE(piece->gameObject()->activeSelf());
  EXPECT_LT(Distance(pieces[0]->position(), restOfFirst), 0.01f) << "dropped back to its place";
  EXPECT_LT(Distance(lid->position(), closed), 0.01f) << "the lid is shut";

  ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 1.0));
  EXPECT_GT(box->localScale().x, 0.5f) << "the shrink has only begun";
  step->DoCompleteInteraction();
  Advance(0.5);
  EXPECT_EQ(box->localScale(), Vector3(0.0f));
  for (const auto& piece : pieces) EXPECT_FALSE(piece->gameObject()->activeSelf());
  EXPECT_LT(Distance(lid->position(), marker->position()), 0.01f);
  EXPECT_FALSE(bar->IsShown());
}

TEST_F(PackingStepsTest, AFragileBoxPopsUpClosedOpensAndShowsItsBottomFoamOnePieceAFrame) {
  Transform *box, *lid, *marker;
  FragileBox(box, lid, marker);
  auto down = Part("Bottom foam", box);
  auto pieces = Foam(down.get(), 6);
  const Vector3 closed = lid->position();
  auto step = NewStep<PO_FragileParcelBoxResetAnimation_InteractionBehavior>("Fragile reset");
  step->box = box;
  step->boxDoor = lid;
  step->boxDoorOpenTarget = marker;
  step->downFoamParrent = down;
  step->Init();
  lid->SetPosition(marker->position());
  lid->SetRotation(marker->rotation());

  const double started = Time::time();
  step->DoNeedInteraction();
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(box->localScale(), Vector3(0.0f));
  box->SetLocalScale(Vector3(1.0f));
  EXPECT_LT(Distance(lid->position(), closed), 0.01f) << "closed before it pops up";
  box->SetLocalScale(Vector3(0.0f));
  ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 2.0));
  // Growing, six pieces a frame apart, then the closing wait.
  EXPECT_NEAR(completedAt - started, 0.5 + 6.0 / 60.0 + 0.5, 3.5 / 60.0);
  EXPECT_LT(Distance(lid->position(), marker->position()), 0.01f) << "open again";
  for (const auto& piece : pieces) EXPECT_EQ(piece->localScale(), Vector3(1.0f));
}

}  // namespace
}  // namespace PostOfficeTest
