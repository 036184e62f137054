#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CinemaFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/Core/Interactable/BlenderMachine.h"

namespace CinemaTests {
namespace {

using Core::Interactable::BlenderMachine;
using Engine::Vector3;

bool Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) { return Engine::Distance(a, b) <= eps; }

// One frame of the show as the player would see it.
struct Frame {
  double t;
  Vector3 lid;
  Vector3 jugScale;
  float liquid;
  bool working;
  int products;
};

class BlenderTest : public MachineTest {
 protected:
  Engine::Ptr<Engine::Transform> body, jug, lid, openTarget;
  Engine::Ptr<Engine::SkinnedMeshRenderer> liquid;
  Engine::Ptr<Engine::ParticleSystem> vfx;
  std::shared_ptr<::Audio::AudioData> whirr = Sound("whirr"), buzz = Sound("buzz");
  const Vector3 closed{0.0f, 1.0f, 0.0f};

  Engine::Ptr<BlenderMachine> MakeBlender(int inputSlots = 1) {
    body = Part("body");
    body->SetPosition(Vector3(3.0f, 0.0f, 0.0f));
    jug = Part("jug", body.get());
    lid = Part("lid", body.get());
    lid->SetLocalPosition(closed);
    // Authored away from the lid: the machine brings it beside the lid, keeping where it is.
    openTarget = Part("lid open");
    openTarget->SetPosition(Vector3(3.0f, 1.5f, 0.5f));
    openTarget->SetEulerAngles(Vector3(-90.0f, 0.0f, 0.0f));
    auto mesh = Engine::Mesh::Create("liquid");
    mesh->AddBlendShape("level");
    liquid = Part("liquid", body.get())->gameObject()->AddComponent<Engine::SkinnedMeshRenderer>();
    liquid->SetSharedMesh(mesh);
    vfx = Part("work", body.get())->gameObject()->AddComponent<Engine::ParticleSystem>();
    vfx->main.playOnAwake = false;
    vfx->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    return MakeMachine<BlenderMachine>(inputSlots, 2, [&](BlenderMachine& m) {
      m.blender = jug;
      m.blenderTop = lid;
      m.blenderTopOpenTarget = openTarget;
      m.scrabLiquidBlendshape = liquid;
      m.workVFX = vfx;
      m.machineSounds = {whirr.get(), buzz.get()};
    });
  }

  // Every frame until `seconds` have passed.
  std::vector<Frame> Film(double seconds) {
    std::vector<Frame> frames;
    const double start = Engine::Time::timeAsDouble();
    while (Engine::Time::timeAsDouble() - start < seconds) {
      Step();
      frames.push_back({Engine::Time::timeAsDouble() - start, lid->localPosition(), jug->localScale(),
                        liquid->GetBlendShapeWeight(0), vfx->isEmitting(), Products()});
    }
    return frames;
  }
  static const Frame& At(const std::vector<Frame>& frames, double t) {
    for (const auto& f : frames)
      if (f.t >= t) return f;
    return frames.back();
  }
  static double First(const std::vector<Frame>& frames, const std::function<bool(const Frame&)>& what) {
    for (const auto& f : frames)
      if (what(f)) return f.t;
    return -1.0;
  }
};

TEST_F(BlenderTest, WakesClosedAndFullWithTheOpenPoseBesideTheLid) {
  MakeBlender();
  EXPECT_EQ(openTarget->parent(), body.get());
  EXPECT_TRUE(Near(openTarget->position(), Vector3(3.0f, 1.5f, 0.5f))) << "re-parenting keeps the pose where it was";
  EXPECT_TRUE(Near(lid->localPosition(), closed));
  EXPECT_EQ(liquid->GetBlendShapeWeight(0), 100.0f);
}

TEST_F(BlenderTest, ABatchComesOutOnlyAfterTheWholeShowOfAboutThreeAndAHalfSeconds) {
  auto m = MakeBlender(2);
  const Vector3 open = openTarget->localPosition();
  Drop();
  Drop();
  ASSERT_TRUE(m->isBusy);
  EXPECT_EQ(inputHolder->GetItemCount(input.type), 1) << "the second input waits for the first batch";
  EXPECT_EQ(Playing(*m).size(), 1u) << "one of the machine's sounds per batch";
  const auto frames = Film(3.8);

  const double out = First(frames, [](const Frame& f) { return f.products > 0; });
  EXPECT_GE(out, 3.5);
  EXPECT_LE(out, 3.7);
  // The lid closes (already closed), stays shut while the jug works, opens over 2.0-2.5 s and
  // closes again over the last half second.
  EXPECT_TRUE(Near(At(frames, 1.9).lid, closed));
  EXPECT_TRUE(Near(At(frames, 2.6).lid, open, 1e-3f));
  EXPECT_TRUE(Near(At(frames, out).lid, closed, 1e-3f));
  // The effect runs while the liquid drains over the shaking second.
  EXPECT_NEAR(First(frames, [](const Frame& f) { return f.working; }), 0.5, 0.05);
  EXPECT_NEAR(First(frames, [](const Frame& f) { return f.t > 0.6 && !f.working; }), 1.5, 0.15);
  EXPECT_GT(At(frames, 0.9).liquid, 0.0f);
  EXPECT_LT(At(frames, 0.9).liquid, 100.0f);
  EXPECT_EQ(At(frames, 1.6).liquid, 0.0f);
  EXPECT_EQ(At(frames, 2.4).liquid, 0.0f) << "refills only once the lid is open";
  EXPECT_EQ(At(frames, 3.1).liquid, 100.0f);
  EXPECT_TRUE(Near(jug->localScale(), Vector3(1.0f)));
  EXPECT_EQ(inputHolder->GetItemCount(input.type), 0) << "the next batch starts once the products are out";
  EXPECT_TRUE(m->isBusy);
}

TEST_F(BlenderTest, TheJugShakesTenTimesInTiltedDirectionsThenPunchesUpwards) {
  MakeBlender();
  Drop();
  const auto frames = Film(2.1);
  // Consecutive frames off the rest scale along one line make one shake; the final punch is the
  // one straight up.
  std::vector<Vector3> shakes;
  float biggest = 0.0f, up = 0.0f;
  for (const auto& f : frames) {
    const Vector3 offset = f.jugScale - Vector3(1.0f);
    if (Engine::Magnitude(offset) < 1e-4f) continue;
    if (std::abs(offset.x) < 1e-6f && std::abs(offset.z) < 1e-6f) {
      up = std::max(up, offset.y);
      continue;
    }
    EXPECT_EQ(up, 0.0f) << "no shake after the final punch";
    biggest = std::max(biggest, Engine::Magnitude(offset));
    const Vector3 direction = Engine::Normalized(offset);
    if (shakes.empty() || std::abs(Engine::Dot(direction, shakes.back())) < 0.9999f) shakes.push_back(direction);
  }
  EXPECT_EQ(shakes.size(), 10u);
  EXPECT_LE(biggest, 0.1f + 1e-4f);
  for (const auto& d : shakes) EXPECT_GE(std::abs(d.y), 1.0f / std::sqrt(3.0f) - 1e-4f) << "x and z are at most y";
  EXPECT_GT(up, 0.1f) << "bigger than any shake";
  EXPECT_LE(up, 1.0f / 3.0f + 1e-4f);
}

TEST_F(BlenderTest, ANewBatchDuringTheShowStartsItAgainFromTheLidClosing) {
  auto m = MakeBlender();
  const Vector3 open = openTarget->localPosition();
  Drop();
  Advance(2.3);
  ASSERT_FALSE(Near(lid->localPosition(), closed, 1e-2f)) << "the lid is on its way open";
  m->SpawnOutput();
  const auto frames = Film(3.8);
  EXPECT_TRUE(Near(At(frames, 0.55).lid, closed, 1e-3f));
  EXPECT_NEAR(First(frames, [](const Frame& f) { return f.working; }), 0.5, 0.05);
  EXPECT_TRUE(Near(At(frames, 2.6).lid, open, 1e-3f));
  const double out = First(frames, [](const Frame& f) { return f.products > 0; });
  EXPECT_GE(out, 3.5) << "the first show's products are never laid out";
  EXPECT_LE(out, 3.7);
  EXPECT_EQ(Products(), 1);
}

// A blender switched off mid-show has taken its batch's inputs: switched on again it plays the show
// from the lid closing and lays the batch out, and is free for the next one.
TEST_F(BlenderTest, ABlenderSwitchedOffMidShowPlaysItAgainWhenSwitchedOnAndLaysTheBatchOut) {
  auto m = MakeBlender();
  Drop();
  Advance(1.0);
  m->gameObject()->SetActive(false);
  Advance(4.0);
  EXPECT_EQ(Products(), 0) << "nothing comes out while it is off";
  m->gameObject()->SetActive(true);
  const auto frames = Film(3.8);
  const double out = First(frames, [](const Frame& f) { return f.products > 0; });
  EXPECT_GE(out, 3.5) << "the whole show again";
  EXPECT_LE(out, 3.7);
  EXPECT_EQ(Products(), 1);
  EXPECT_FALSE(m->isBusy);
  Drop();
  EXPECT_TRUE(m->isBusy) << "the next batch starts";
}

TEST_F(BlenderTest, ADestroyedBlenderMidShowLaysNothingOutAndLogsNothing) {
  auto m = MakeBlender();
  m->machineSounds.clear();
  Drop();
  EXPECT_TRUE(Playing(*m).empty()) << "no sounds authored, none played";
  Advance(1.0);
  Engine::Object::Destroy(m->gameObject());
  Advance(4.0);
  EXPECT_EQ(Products(), 0);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace CinemaTests
