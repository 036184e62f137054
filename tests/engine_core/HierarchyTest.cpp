/*
 * Checks the object tree: component and name lookups, sibling and root order, and the arithmetic
 * of transforms. Lookups follow component order and then walk children depth first, leaving out
 * inactive objects unless asked. Reparenting either keeps the world pose and recomputes the local
 * one, or keeps the local pose and lets the world one move. The last tests cover the angle and
 * rotation functions that the transforms' results are compared with.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support/WorldFixture.h"

using namespace Engine;

namespace {

// Not a component type itself, so finding it shows that queries also match an interface a
// component implements.
struct IMarker {
  virtual ~IMarker() = default;
  virtual int Mark() const = 0;
};
struct A : Behaviour, IMarker {
  int value = 0;
  int Mark() const override { return value; }
};
// Adds nothing to A; it exists so that a query for the base class has a derived component to find.
struct B : A {};

class HierarchyTest : public TestSupport::WorldTest {
 protected:
  // Parents without keeping the world pose, so the child's local values stay as created.
  Ptr<GameObject> Child(const std::string& name, const Ptr<GameObject>& parent) {
    auto go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
  }
};

// Compares each axis with a small tolerance, because results that pass through rotations are
// seldom exact in float.
void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(HierarchyTest, ComponentQueriesFollowComponentParentAndChildOrder) {
  auto root = GameObject::Create("root");
  auto a1 = root->AddComponent<A>();
  a1->value = 1;
  auto b = root->AddComponent<B>();
  b->value = 2;
  auto mid = Child("mid", root);
  auto leaf = Child("leaf", mid);
  auto leafA = leaf->AddComponent<A>();
  leafA->value = 3;
  auto hidden = Child("hidden", mid);
  hidden->AddComponent<A>()->value = 4;
  // Switched off after its component was added, so the component exists and differs from the
  // others only in being inactive.
  hidden->SetActive(false);

  EXPECT_EQ(root->GetComponent<IMarker>()->Mark(), 1) << "first match in component order";
  EXPECT_EQ(root->GetComponents<A>().size(), 2u) << "base class matches derived";
  EXPECT_EQ(leaf->GetComponentInParent<A>()->value, 3) << "self first";
  EXPECT_EQ(mid->GetComponentInParent<A>()->value, 1) << "nearest ancestor";
  EXPECT_EQ(mid->GetComponentInChildren<A>()->value, 3);
  std::vector<int> all;
  // Passing true includes inactive objects. The walk gives root's own 1 and 2, then leaf's 3 and
  // hidden's 4 below mid, which has no marker itself.
  for (auto& p : root->GetComponentsInChildren<IMarker>(true)) all.push_back(p->Mark());
  EXPECT_EQ(all, (std::vector<int>{1, 2, 3, 4})) << "depth first, sibling order, inactive on request";
  EXPECT_EQ(root->GetComponentsInChildren<A>().size(), 3u) << "inactive skipped by default";

  EXPECT_EQ(world->FindObjectsOfType<A>().size(), 3u);
  EXPECT_EQ(world->FindObjectsOfType<A>(true).size(), 4u);
}

TEST_F(HierarchyTest, ComponentsCarryTheirObjectsNameThroughRenames) {
  // The suffix is part of the name as given, and the component must report it unchanged.
  auto go = GameObject::Create("Customer(Clone)");
  auto a = go->AddComponent<A>();
  EXPECT_EQ(a->name(), go->name());
  EXPECT_EQ(go->transform()->name(), go->name());
  go->SetName("Renamed");
  EXPECT_EQ(a->name(), "Renamed");
  EXPECT_EQ(go->transform()->name(), "Renamed");
  EXPECT_EQ(go->AddComponent<B>()->name(), "Renamed") << "added after the rename";
  go->SetName("");
  EXPECT_EQ(a->name(), "");
  EXPECT_EQ(GameObject::Create("")->name(), "");
}

TEST_F(HierarchyTest, FindByTagAndNameSkipsInactive) {
  auto a = GameObject::Create("a");
  a->SetTag("Player");
  auto b = GameObject::Create("b");
  b->SetTag("Player");
  // b still carries the tag, so a count of 1 shows the search goes by active state as well.
  b->SetActive(false);
  EXPECT_EQ(world->FindGameObjectsWithTag("Player").size(), 1u);
  EXPECT_EQ(world->FindWithTag("Player").get(), a.get());
  auto c = Child("c", a);
  // The slash makes this a path: c is found as a child of a.
  EXPECT_EQ(world->Find("a/c").get(), c.get());
  EXPECT_FALSE(world->Find("b"));
}

TEST_F(HierarchyTest, SiblingIndexRules) {
  auto root = GameObject::Create("root");
  auto x = Child("x", root), y = Child("y", root), z = Child("z", root);
  z->transform()->SetSiblingIndex(0);
  auto names = [&] {
    std::string s;
    for (auto* t : root->transform()->children()) s += t->gameObject()->name();
    return s;
  };
  EXPECT_EQ(names(), "zxy");
  // From "zxy", index 99 is taken as the last place, giving "xyz" and leaving y at 1.
  z->transform()->SetSiblingIndex(99);
  EXPECT_EQ(names(), "xyz") << "an index past the end goes last";
  EXPECT_EQ(y->transform()->GetSiblingIndex(), 1);
}

TEST_F(HierarchyTest, RootOrderSurvivesDestroyedRootsAndSiblingMoves) {
  // Entries stay in the vector after their objects are destroyed, so an index always stands for
  // the same letter: 1 is b, 6 is g, 7 is h.
  std::vector<Ptr<GameObject>> roots;
  for (char c = 'a'; c <= 'h'; ++c) roots.push_back(GameObject::Create(std::string(1, c)));
  auto names = [] {
    std::string s;
    for (auto& r : SceneManager::GetActiveScene().GetRootGameObjects()) s += r->name();
    return s;
  };
  Object::DestroyImmediate(roots[1].get());
  Object::DestroyImmediate(roots[6].get());
  EXPECT_EQ(names(), "acdefh");
  // Moves h from last to first, turning "acdefh" into "hacdef" and shifting the position of every
  // other root.
  roots[7]->transform()->SetSiblingIndex(0);
  EXPECT_EQ(roots[7]->transform()->GetSiblingIndex(), 0);
  // After the move the remembered slots are stale; detaching must still find the right roots.
  Object::DestroyImmediate(roots[3].get());
  // With d destroyed the order is "hacef", and moving c under a takes it out of the roots, which
  // leaves "haef".
  roots[2]->transform()->SetParent(roots[0]->transform(), false);
  EXPECT_EQ(names(), "haef");
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 4);
  roots[2]->transform()->SetParent(nullptr, false);
  EXPECT_EQ(names(), "haefc") << "a root again joins at the end";
  // f stands behind h, a and e, so its index is 3 rather than the 5 it was created with.
  EXPECT_EQ(roots[5]->transform()->GetSiblingIndex(), 3);
}

TEST_F(HierarchyTest, ParentingKeepsOrResetsTheWorldPose) {
  auto parent = GameObject::Create("parent");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetRotation(Euler(0, 90, 0));
  parent->transform()->SetLocalScale({2, 2, 2});
  auto child = GameObject::Create("child");
  child->transform()->SetPosition({10, 0, 5});
  // The child lies 5 along world z from the parent. Under a 90 degree yaw, world +z is the
  // parent's -x, and the scale of 2 halves the distance, hence a local x of -2.5. The local scale
  // must become 0.5 for the world scale to stay 1.
  child->transform()->SetParent(parent->transform(), true);
  ExpectNear(child->transform()->position(), {10, 0, 5});
  ExpectNear(child->transform()->localPosition(), {-2.5f, 0, 0});
  ExpectNear(child->transform()->lossyScale(), {1, 1, 1});

  auto other = GameObject::Create("other");
  other->transform()->SetLocalPosition({1, 0, 0});
  // Here the local position is kept instead: 1 along local x is doubled by the scale and turned to
  // -z, which puts the object at (10, 0, -2).
  other->transform()->SetParent(parent->transform(), false);
  ExpectNear(other->transform()->localPosition(), {1, 0, 0});
  ExpectNear(other->transform()->position(), {10, 0, -2});
}

// Records the reparenting hook with the state the transform is in when it runs.
class HookedTransform : public Transform {
 public:
  struct Call {
    Transform* oldParent;
    Transform* newParent;
    bool worldPositionStays;
    // Copied while the hook runs, so the test can tell whether the pose was already final then and
    // not just afterwards.
    Vector3 localPosition;
  };
  std::vector<Call> calls;

 protected:
  void OnParentChanged(Transform* oldParent, bool worldPositionStays) override {
    // parent() already returns the new parent at this point; the old one is known only from the
    // argument.
    calls.push_back({oldParent, parent(), worldPositionStays, localPosition()});
  }
};

TEST_F(HierarchyTest, ReparentingCallsTheHookOncePerChangeWithThePoseSettled) {
  auto first = GameObject::Create("first");
  first->transform()->SetPosition({10, 0, 0});
  auto second = GameObject::Create("second");
  // The transform type has to be chosen at creation, and the cast on the next line relies on it.
  auto go = GameObject::CreateWith<HookedTransform>("hooked");
  auto* t = static_cast<HookedTransform*>(go->transform());
  t->SetPosition({12, 0, 0});

  t->SetParent(first->transform(), true);
  t->SetParent(first->transform(), true);  // no change, no call
  t->SetParent(second->transform(), false);
  auto kid = GameObject::Create("kid");
  kid->transform()->SetParent(t, false);
  t->SetParent(kid->transform());  // a cycle is refused before anything changes
  // An assertion that ends the test, since the checks below index into calls. Two entries remain
  // from four SetParent calls on t: the repeated parent and the cycle add none.
  ASSERT_EQ(t->calls.size(), 2u);
  EXPECT_EQ(t->calls[0].oldParent, nullptr);
  EXPECT_EQ(t->calls[0].newParent, first->transform());
  EXPECT_TRUE(t->calls[0].worldPositionStays);
  ExpectNear(t->calls[0].localPosition, {2, 0, 0});
  EXPECT_EQ(t->calls[1].oldParent, first->transform());
  EXPECT_EQ(t->calls[1].newParent, second->transform());
  EXPECT_FALSE(t->calls[1].worldPositionStays);
  // The first call turned world x 12 into local 2 under a parent at 10. The second kept that local
  // value, so 2 is expected again for a different reason.
  ExpectNear(t->calls[1].localPosition, {2, 0, 0});
}

TEST_F(HierarchyTest, TransformConversionsAndDirections) {
  auto go = GameObject::Create("t");
  auto* t = go->transform();
  t->SetPosition({1, 2, 3});
  // A yaw of 90 degrees turns +z into +x and +x into -z. The point (0, 0, 1) therefore lands one
  // unit along x from the position, at (2, 2, 3); directions are turned but not moved.
  t->SetRotation(Euler(0, 90, 0));
  ExpectNear(t->forward(), {1, 0, 0});
  ExpectNear(t->right(), {0, 0, -1});
  ExpectNear(t->TransformPoint({0, 0, 1}), {2, 2, 3});
  ExpectNear(t->InverseTransformPoint({2, 2, 3}), {0, 0, 1});
  ExpectNear(t->TransformDirection({0, 0, 1}), {1, 0, 0});
  ExpectNear(t->InverseTransformDirection({1, 0, 0}), {0, 0, 1});
  t->Rotate({0, 90, 0});
  ExpectNear(t->eulerAngles(), {0, 180, 0});
  // The target differs from the position only in z, by 10, so the object must face straight along
  // +z.
  t->LookAt(Vector3(1, 2, 13));
  ExpectNear(t->forward(), {0, 0, 1});
}

struct EulerCase {
  Vector3 in;
  Vector3 out;
};
class EulerTest : public ::testing::TestWithParam<EulerCase> {};
TEST_P(EulerTest, EulerAnglesReadBackInZeroTo360) {
  // Angles go through a quaternion and back, and come out wrapped: -90 reads as 270, 370 as 10 and
  // -10 as 350.
  ExpectNear(EulerAngles(Euler(GetParam().in)), GetParam().out);
}
INSTANTIATE_TEST_SUITE_P(Cases, EulerTest,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{0, -90, 0}, {0, 270, 0}},
                                           EulerCase{{30, 45, 60}, {30, 45, 60}},
                                           EulerCase{{-10, 370, 0}, {350, 10, 0}}, EulerCase{{0, 0, -45}, {0, 0, 315}}));

TEST(RotationMath, AnglesAndRotations) {
  EXPECT_NEAR(Angle(Vec3::forward, Vec3::right), 90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(Vec3::forward, Vec3::right, Vec3::up), 90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(Vec3::forward, Vec3::left, Vec3::up), -90.0f, 1e-4f);
  ExpectNear(FromToRotation(Vec3::forward, Vec3::up) * Vec3::forward, Vec3::up);
  // Halfway to a 90 degree yaw is 45 degrees, which points evenly between +z and +x.
  ExpectNear(Slerp(Quat::identity, Euler(0, 90, 0), 0.5f) * Vec3::forward, Normalized(Vector3(1, 0, 1)));
  EXPECT_NEAR(Angle(Quat::identity, Euler(0, 90, 0)), 90.0f, 1e-3f);
  // A vector this short is treated as having no direction: the result is zero, not a unit vector.
  ExpectNear(Normalized(Vector3(1e-6f, 0, 0)), Vec3::zero);
}

}  // namespace
