#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/render/Screen.h"
#include "test_support/WorldFixture.h"

using namespace Engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public TestSupport::WorldTest {
 protected:
  Ptr<Camera> MakeMainCamera() {
    auto go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    return go->AddComponent<Camera>();
  }
  Ptr<VirtualCamera> MakeVirtual(const std::string& name, int priority, Vector3 position) {
    auto go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto v = go->AddComponent<VirtualCamera>();
    v->priority = priority;
    return v;
  }
};

TEST_F(CameraTest, ProjectionsRoundTrip) {
  auto cam = MakeMainCamera();
  cam->transform()->SetPositionAndRotation({3.0f, 20.0f, -15.0f}, Euler(45.0f, 30.0f, 0.0f));
  for (bool ortho : {false, true}) {
    cam->orthographic = ortho;
    cam->orthographicSize = 9.0f;
    for (Vector3 p : {Vector3(0.0f), Vector3(5.0f, 1.0f, 2.0f), Vector3(-12.0f, 0.0f, 30.0f)}) {
      Vector3 screen = cam->WorldToScreenPoint(p);
      ExpectNear(cam->ScreenToWorldPoint(screen), p, 1e-3f);
      Ray ray = cam->ScreenPointToRay(Vector2(screen));
      float along = Dot(p - ray.origin, ray.direction);
      ExpectNear(ray.GetPoint(along), p, 1e-3f);
    }
  }
}

TEST_F(CameraTest, ViewportCornersMatchTheLens) {
  auto cam = MakeMainCamera();  // at the origin looking along +z, 1080 × 1920 screen
  cam->orthographic = true;
  cam->orthographicSize = 5.0f;
  float aspect = 1080.0f / 1920.0f;
  ExpectNear(cam->WorldToViewportPoint({5.0f * aspect, 5.0f, 10.0f}), {1.0f, 1.0f, 10.0f}, 1e-5f);
  ExpectNear(cam->ViewportToScreenPoint({0.5f, 0.5f, 1.0f}), {540.0f, 960.0f, 1.0f}, 1e-3f);
  Screen::SetResolution(540, 960);  // the render resolution the quality presets pick
  ExpectNear(cam->ViewportToScreenPoint({0.5f, 0.5f, 1.0f}), {270.0f, 480.0f, 1.0f}, 1e-3f);
  Screen::SetResolution(1080, 1920);
  cam->orthographic = false;
  cam->fieldOfView = 90.0f;
  ExpectNear(cam->WorldToViewportPoint({0.0f, 10.0f, 10.0f}), {0.5f, 1.0f, 10.0f}, 1e-5f);
  Ray r = cam->ScreenPointToRay(Vector2(540.0f, 960.0f));
  ExpectNear(r.direction, Vec3::forward, 1e-5f);
  ExpectNear(r.origin, {0.0f, 0.0f, cam->nearClipPlane}, 1e-5f);
}

TEST_F(CameraTest, MainCameraAndRendererVisibility) {
  EXPECT_FALSE(Camera::main());
  auto other = GameObject::Create("Other")->AddComponent<Camera>();
  auto cam = MakeMainCamera();
  EXPECT_EQ(Camera::main(), cam);

  auto box = GameObject::Create("Box");
  auto mesh = Mesh::Create("Cube");
  mesh->SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
  box->AddComponent<MeshFilter>()->sharedMesh = mesh;
  auto r = box->AddComponent<MeshRenderer>();
  box->transform()->SetPosition({0.0f, 0.0f, 10.0f});
  other->gameObject()->SetActive(false);
  EXPECT_TRUE(r->isVisible());
  box->transform()->SetPosition({0.0f, 0.0f, -10.0f});
  EXPECT_FALSE(r->isVisible());
  box->transform()->SetPosition({0.0f, 0.0f, 10.0f});
  r->SetEnabled(false);
  EXPECT_FALSE(r->isVisible());
  r->SetEnabled(true);
  cam->SetEnabled(false);
  EXPECT_FALSE(r->isVisible());
}

TEST_F(CameraTest, BrainBlendsToTheNewCameraOverItsBlendTimeInOrder) {
  auto cam = MakeMainCamera();
  auto brain = cam->gameObject()->AddComponent<CameraBrain>();
  brain->defaultBlend = {BlendStyle::EaseInOut, 0.6f, {}};
  auto a = MakeVirtual("CM Default", 10, {0.0f, 0.0f, 0.0f});
  auto b = MakeVirtual("CM Build", 10, {10.0f, 0.0f, 0.0f});
  b->gameObject()->SetActive(false);
  a->lens.orthographicSize = 9.0f;
  b->lens.orthographicSize = 6.0f;

  std::vector<std::string> events;
  brain->cameraActivatedEvent.Add([&](VirtualCamera* in, VirtualCamera* out) {
    events.push_back("activated " + in->gameObject()->name() + " from " + (out ? out->gameObject()->name() : "none"));
  });
  brain->cameraCutEvent.Add([&](CameraBrain*) { events.push_back("cut"); });
  brain->blendCompletedEvent.Add([&](VirtualCamera* in) { events.push_back("completed " + in->gameObject()->name()); });

  EXPECT_EQ(brain->ActiveVirtualCamera(), a);  // the first camera is a cut
  Step();
  EXPECT_EQ(cam->orthographicSize, 9.0f);

  a->gameObject()->SetActive(false);
  b->gameObject()->SetActive(true);
  EXPECT_TRUE(brain->IsBlending());  // at once, before any late update
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
  int frames = 0;
  while (brain->IsBlending() && frames < 600) {
    Step();
    ++frames;
    if (frames == 18) {  // halfway: the ease-in-out weight is one half
      EXPECT_NEAR(cam->transform()->position().x, 5.0f, 1e-3f);
      EXPECT_NEAR(cam->orthographicSize, 7.5f, 1e-3f);
    }
  }
  EXPECT_EQ(frames, 36);
  ExpectNear(cam->transform()->position(), {10.0f, 0.0f, 0.0f}, 1e-5f);
  EXPECT_EQ(cam->orthographicSize, 6.0f);
  std::vector<std::string> expected = {"activated CM Default from none", "cut", "activated CM Build from CM Default",
                                       "completed CM Build"};
  EXPECT_EQ(events, expected);
}

TEST_F(CameraTest, PerPairBlendsAndPriorities) {
  auto cam = MakeMainCamera();
  auto brain = cam->gameObject()->AddComponent<CameraBrain>();
  brain->defaultBlend.time = 1.0f;
  brain->customBlends.push_back({CameraBrain::kAnyCamera, "Close", {BlendStyle::Cut, 0.0f, {}}});
  brain->customBlends.push_back({"Wide", "Far", {BlendStyle::Linear, 0.25f, {}}});
  auto wide = MakeVirtual("Wide", 10, {});
  auto close = MakeVirtual("Close", 5, {});
  auto far = MakeVirtual("Far", 5, {});
  EXPECT_EQ(brain->ActiveVirtualCamera(), wide);
  EXPECT_EQ(brain->LookupBlend(wide.get(), far.get()).time, 0.25f);
  EXPECT_EQ(brain->LookupBlend(far.get(), wide.get()).time, 1.0f);

  close->priority = 20;
  EXPECT_EQ(brain->ActiveVirtualCamera(), close);
  EXPECT_FALSE(brain->IsBlending());  // cut
  close->priority = 5;
  // Equal priorities: the most recently enabled wins.
  EXPECT_EQ(brain->ActiveVirtualCamera(), wide);
  far->priority = 10;
  EXPECT_EQ(brain->ActiveVirtualCamera(), far);
  ASSERT_NE(brain->ActiveBlend(), nullptr);
  EXPECT_EQ(brain->ActiveBlend()->duration, 0.25f);  // the Wide → Far pair
  EXPECT_EQ(brain->ActiveBlend()->definition.style, BlendStyle::Linear);
}

TEST_F(CameraTest, TransposerDampingAndForcedPosition) {
  auto target = GameObject::Create("Target");
  auto v = MakeVirtual("Follow", 10, {});
  v->body = CameraBodyMode::Transposer;
  v->follow = target->transform();
  v->transposer.followOffset = {0.0f, 10.0f, -10.0f};
  v->transposer.xDamping = 1.0f;
  v->transposer.yDamping = v->transposer.zDamping = 0.0f;
  Step();
  ExpectNear(v->statePosition(), {0.0f, 10.0f, -10.0f}, 1e-5f);  // the first update places it

  target->transform()->SetPosition({10.0f, 2.0f, 0.0f});
  Advance(0.5);
  EXPECT_NEAR(v->statePosition().x, 10.0f * (1.0f - 0.1f), 0.05f);  // 0.01 ^ 0.5 = 10 % left
  EXPECT_NEAR(v->statePosition().y, 12.0f, 1e-5f);
  Advance(0.5);
  EXPECT_NEAR(v->statePosition().x, 9.9f, 0.05f);

  Quaternion rot = Euler(30.0f, 45.0f, 0.0f);
  v->transform()->SetRotation(rot);
  v->ForceCameraPosition({-50.0f, 12.0f, -10.0f});
  EXPECT_EQ(v->statePosition(), Vector3(-50.0f, 12.0f, -10.0f));
  EXPECT_NEAR(Angle(v->stateRotation(), rot), 0.0f, 1e-3f);
  Step();
  EXPECT_LT(v->statePosition().x, -40.0f);  // damping goes on from the forced point
}

TEST_F(CameraTest, DollyFollowsAWaypointPath) {
  auto track = GameObject::Create("Track")->AddComponent<CameraPath>();
  track->SetPath(std::make_shared<WaypointPath>(std::vector<WaypointPath::Waypoint>{{{0.0f, 0.0f, 0.0f}}, {{10.0f, 0.0f, 0.0f}}}));
  track->transform()->SetPosition({0.0f, 5.0f, 0.0f});

  auto v = MakeVirtual("Dolly", 10, {});
  v->body = CameraBodyMode::TrackedDolly;
  v->trackedDolly.path = track;
  v->trackedDolly.pathPosition = 0.5f;
  Step();
  ExpectNear(v->statePosition(), {5.0f, 5.0f, 0.0f}, 1e-3f);

  auto target = GameObject::Create("Hero");
  target->transform()->SetPosition({3.0f, 0.0f, 4.0f});
  v->follow = target->transform();
  v->trackedDolly.autoDolly = true;
  v->trackedDolly.positionUnits = PathUnits::Distance;
  v->InvalidatePreviousState();
  Step();
  EXPECT_NEAR(v->statePosition().x, 3.0f, 1e-2f);
  EXPECT_NEAR(v->trackedDolly.pathPosition, 3.0f, 1e-2f);

  auto cart = GameObject::Create("Cart")->AddComponent<DollyCart>();
  cart->path = track;
  cart->speed = 4.0f;
  Advance(1.0);
  EXPECT_NEAR(cart->transform()->position().x, 4.0f, 0.1f);
  Advance(5.0);
  EXPECT_NEAR(cart->transform()->position().x, 10.0f, 1e-3f);  // an open path clamps
}

}  // namespace
