/*
 * Checks the animator that moves a mesh's blend shape weights over time. Validation builds one
 * record per shape of the mesh, and PlayBlendShape turns a record, or a chain set for the channel,
 * into a tween kept in handles under the shape's name. The tests change a record, play it, advance
 * the clock and compare the renderer's weight with the value expected from start, end and speed.
 */
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "game/Core/BlendShapeAnimator/BlendShapeAnimator.h"
#include "OldAnimFixture.h"

namespace OldAnimTest {
namespace {

using Core::BlendShapeAnimator;
using Core::BlendShapeRecord;
using Core::BlendShapeSequence;
using Core::BlendShapeSequencePart;

class BlendShapeAnimatorTest : public OldAnimFixture {
 protected:
  void SetUp() override {
    OldAnimFixture::SetUp();
    auto object = Engine::GameObject::Create("Customer");
    renderer = object->AddComponent<Engine::SkinnedMeshRenderer>();
    mesh = std::make_shared<Engine::Mesh>();
    mesh->AddBlendShape("Smile");
    mesh->AddBlendShape("Blink");
    renderer->SetSharedMesh(mesh);
    animator = object->AddComponent<BlendShapeAnimator>();
    // Builds the records from the renderer's mesh, so the shapes and the mesh have to be set
    // before it.
    animator->OnValidate();
  }
  // Record 0, which is Smile only as long as the mesh lists it first. Take the reference again
  // after adding records or validating, as either may move or replace them.
  BlendShapeRecord& Smile() { return animator->records.at(0); }
  // Reads shape 0; the last test puts Smile at index 1 and reads the renderer directly.
  float Weight() const { return renderer->GetBlendShapeWeight(0); }
  void Play(BlendShapeChannelKeys channel = BlendShapeChannelKeys::Channel_0) { animator->PlayBlendShape("Smile", channel); }

  Engine::Ptr<Engine::SkinnedMeshRenderer> renderer;
  std::shared_ptr<Engine::Mesh> mesh;
  Engine::Ptr<BlendShapeAnimator> animator;
};

TEST_F(BlendShapeAnimatorTest, ValidationKeepsOneRecordPerShapeInMeshOrder) {
  ASSERT_EQ(animator->records.size(), 2u);
  EXPECT_EQ(Smile().Name, "Smile");
  EXPECT_EQ(animator->records[1].Name, "Blink");
  // A value other than the default 100 shows below whether the record was kept or made anew.
  Smile().EndWeight = 60.0f;
  // A record without a shape in the mesh, which validation has to drop. Blink goes the same way,
  // Frown gets a new record, and Smile moves from first to second place.
  animator->records.push_back(BlendShapeRecord{});
  animator->records.back().Name = "Gone";
  mesh->ClearBlendShapes();
  mesh->AddBlendShape("Frown");
  mesh->AddBlendShape("Smile");
  animator->OnValidate();
  ASSERT_EQ(animator->records.size(), 2u);
  EXPECT_EQ(animator->records[0].Name, "Frown");
  EXPECT_FLOAT_EQ(animator->records[0].EndWeight, 100.0f);
  EXPECT_EQ(animator->records[1].Name, "Smile");
  EXPECT_FLOAT_EQ(animator->records[1].EndWeight, 60.0f) << "settings kept";
}

TEST_F(BlendShapeAnimatorTest, DefaultRecordGoesUpAndBackInTenSecondsEach) {
  Play();
  Advance(5.0);
  // 0 to 100 in 10 s is 10 a second, so 5 s give 50.
  EXPECT_NEAR(Weight(), 50.0f, 0.5f);
  Advance(5.0);
  EXPECT_NEAR(Weight(), 100.0f, 0.5f);
  Advance(5.0);
  EXPECT_NEAR(Weight(), 50.0f, 0.5f);
  Advance(5.2);
  EXPECT_FLOAT_EQ(Weight(), 0.0f);
  // A finished tween keeps its entry in handles; at would throw if it had been removed.
  EXPECT_FALSE(animator->handles.at("Smile").IsPlaying());
}

TEST_F(BlendShapeAnimatorTest, DynamicStartRestartsEachLoopFromTheCapturedWeight) {
  Smile().IsDynamicStartWeight = true;
  Smile().LoopPlayType = BlendShapeRecord::LoopType::Restart;
  Smile().LoopCount = 2;
  renderer->SetBlendShapeWeight(0, 40.0f);
  Play();
  Advance(3.0);
  // From 40 to 100 at 10 a second takes 6 s a loop, so after 3 s it stands at 70.
  EXPECT_NEAR(Weight(), 70.0f, 0.5f);
  Advance(4.5);
  // 7.5 s in total is 1.5 s into the second loop: 40 + 15 = 55. Both loops are over at 12 s,
  // before the last check.
  EXPECT_NEAR(Weight(), 55.0f, 0.5f) << "the second loop starts again at 40";
  Advance(5.0);
  EXPECT_FLOAT_EQ(Weight(), 100.0f) << "nothing goes back";
}

TEST_F(BlendShapeAnimatorTest, ReplayingCompletesThePreviousSequenceAndStartsFromTheRightWeight) {
  struct Case {
    const char* name;
    bool dynamic;
    float startsFrom;
  };
  // The dynamic case must go on from 50, the weight when the second play was asked for, not from
  // the 0 at which a completed up-and-back run ends.
  for (const Case& c : {Case{"dynamic start", true, 50.0f}, Case{"fixed start", false, 0.0f}}) {
    SCOPED_TRACE(c.name);
    renderer->SetBlendShapeWeight(0, 0.0f);
    Smile().IsDynamicStartWeight = c.dynamic;
    Play();
    Advance(5.0);
    // Keeps its own handle, because the second play puts a new one under the same name.
    auto first = animator->handles.at("Smile");
    Play();
    EXPECT_FALSE(first.IsActive()) << "the first one was completed";
    Step();
    EXPECT_NEAR(Weight(), c.startsFrom, 0.5f);
    Advance(2.5);
    EXPECT_NEAR(Weight(), c.startsFrom + 25.0f, 0.5f) << "at the record's speed";
    // Ends the tween so that it doesn't write over the weight the next case sets.
    animator->StopBlendShape("Smile", BlendShapeChannelKeys::Channel_0);
  }
}

TEST_F(BlendShapeAnimatorTest, TheFirstChainOfTheChannelPlaysAndAnyChannelStopsIt) {
  BlendShapeSequence chain;
  chain.channel = BlendShapeChannelKeys::Channel_2;
  chain.parts = {BlendShapeSequencePart{0.0f, Engine::Tweening::Ease::Linear, 100.0f},
                 BlendShapeSequencePart{50.0f, Engine::Tweening::Ease::Linear, 100.0f}};
  // A copy, so it has the same channel. Its one key reaches 100 in 0.1 s, so a weight near 25
  // proves that the first chain is the one playing.
  BlendShapeSequence shadowed = chain;
  shadowed.parts = {BlendShapeSequencePart{100.0f, Engine::Tweening::Ease::Linear, 1000.0f}};
  Smile().Chains = {chain, shadowed};
  Play(BlendShapeChannelKeys::Channel_2);
  // The second key goes to 50 at 100 a second, so 0.25 s give 25.
  Advance(0.25);
  EXPECT_NEAR(Weight(), 25.0f, 1.0f) << "the first key at the present weight takes no time";
  // Not the channel it was started on; the stop goes by the shape's name. The weight stays where
  // it was and does not jump to the end.
  animator->StopBlendShape("Smile", BlendShapeChannelKeys::Channel_7);
  const float frozen = Weight();
  Advance(1.0);
  EXPECT_FLOAT_EQ(Weight(), frozen);

  renderer->SetBlendShapeWeight(0, 0.0f);
  Play(BlendShapeChannelKeys::Channel_1);
  Advance(1.0);
  // Back at the record's own 10 a second.
  EXPECT_NEAR(Weight(), 10.0f, 0.5f) << "a channel without a chain plays the record";
}

TEST_F(BlendShapeAnimatorTest, MissingShapesAndSpeedsOfZeroAreSafe) {
  animator->PlayBlendShape("Frown", BlendShapeChannelKeys::Channel_0);
  EXPECT_TRUE(animator->handles.empty()) << "no record: nothing";

  // OnValidate isn't called here, so the record for Smile remains while the mesh no longer has the
  // shape. Playing it logs a warning and leaves no handle.
  mesh->ClearBlendShapes();
  mesh->AddBlendShape("Blink");
  renderer->SetSharedMesh(mesh);
  Play();
  EXPECT_TRUE(animator->handles.empty());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no blend shape \"Smile\""));

  // Added after Blink, so Smile now has index 1, which the last check reads.
  mesh->AddBlendShape("Smile");
  renderer->SetSharedMesh(mesh);
  Smile().RightSpeed = 0.0f;
  // Restart leaves the weight at the end value, where the default would bring it back to the
  // start.
  Smile().LoopPlayType = BlendShapeRecord::LoopType::Restart;
  animator->PlayBlendShape("Smile", BlendShapeChannelKeys::Channel_0);
  Step(2);
  EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(1), 100.0f) << "a zero-length tween";
}

}  // namespace
}  // namespace OldAnimTest
