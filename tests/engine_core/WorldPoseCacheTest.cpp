// A transform keeps its world pose between reads; every change to it or to a parent must show in
// the next read, bit for bit the value a walk through the parents gives.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "test_support/WorldFixture.h"

using namespace Engine;

namespace {

// The world pose worked out from the local poses alone, the way the hierarchy defines it.
Vector3 WalkedPosition(const Transform* t) {
  Vector3 p = t->localPosition();
  for (const Transform* up = t->parent(); up; up = up->parent()) {
    p = up->localRotation() * (up->localScale() * p) + up->localPosition();
  }
  return p;
}
Quaternion WalkedRotation(const Transform* t) {
  return t->parent() ? WalkedRotation(t->parent()) * t->localRotation() : t->localRotation();
}

bool SameBits(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(const Quaternion& a, const Quaternion& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class WorldPoseCacheTest : public TestSupport::WorldTest {};

TEST_F(WorldPoseCacheTest, ReadChildSeesEveryLaterChangeAboveIt) {
  auto root = GameObject::Create("root");
  auto mid = GameObject::Create("mid");
  auto leaf = GameObject::Create("leaf");
  mid->transform()->SetParent(root->transform(), false);
  leaf->transform()->SetParent(mid->transform(), false);
  leaf->transform()->SetLocalPosition({0, 0, 1});
  Transform* t = leaf->transform();
  EXPECT_EQ(t->position(), Vector3(0, 0, 1));

  root->transform()->SetLocalPosition({5, 0, 0});
  EXPECT_EQ(t->position(), Vector3(5, 0, 1)) << "a grandparent moved";
  mid->transform()->SetLocalScale({2, 2, 2});
  EXPECT_EQ(t->position(), Vector3(5, 0, 2)) << "a parent scaled";
  root->transform()->SetLocalRotation(Euler(0, 90, 0));
  EXPECT_TRUE(SameBits(t->position(), WalkedPosition(t))) << "a grandparent turned";
  EXPECT_TRUE(SameBits(t->rotation(), WalkedRotation(t)));
  mid->transform()->SetParent(nullptr, false);
  EXPECT_EQ(t->position(), Vector3(0, 0, 2)) << "a parent left the hierarchy";
  t->SetParent(root->transform(), false);
  EXPECT_TRUE(SameBits(t->position(), WalkedPosition(t))) << "reparented";
}

// Random hierarchies under random edits, each read from a random subset of transforms (so some
// hold a cached pose and some do not when the next edit lands), against the walked pose.
TEST_F(WorldPoseCacheTest, RandomEditsReadTheWalkedPoseBitForBit) {
  std::mt19937 rng(7);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  auto vec = [&](float r) { return Vector3(uniform(-r, r), uniform(-r, r), uniform(-r, r)); };
  constexpr int kNodes = 12;
  std::vector<Ptr<GameObject>> nodes;
  for (int i = 0; i < kNodes; ++i) nodes.push_back(GameObject::Create("n" + std::to_string(i)));
  for (int i = 1; i < kNodes; ++i) {
    nodes[static_cast<size_t>(i)]->transform()->SetParent(nodes[rng() % static_cast<unsigned>(i)]->transform(), false);
  }
  int checked = 0;
  for (int step = 0; step < 3000; ++step) {
    Transform* t = nodes[rng() % kNodes]->transform();
    switch (rng() % 9) {
      case 0: t->SetLocalPosition(vec(10)); break;
      case 1: t->SetLocalRotation(Euler(vec(180))); break;
      case 2: t->SetLocalScale(Vector3(uniform(0.5f, 2.0f), uniform(0.5f, 2.0f), uniform(0.5f, 2.0f))); break;
      case 3: t->SetPosition(vec(10)); break;
      case 4: t->SetRotation(Euler(vec(180))); break;
      case 5: t->Translate(vec(1)); break;
      case 6: t->Rotate(vec(30), rng() % 2 ? Space::Self : Space::World); break;
      case 7: {
        Transform* p = rng() % 4 == 0 ? nullptr : nodes[rng() % kNodes]->transform();
        t->SetParent(p, rng() % 2 == 0);  // a cycle is refused and changes nothing
        break;
      }
      case 8: t->SetLocalPositionAndRotation(vec(5), Euler(vec(90))); break;
    }
    for (auto& n : nodes) {
      if (rng() % 3 != 0) continue;
      const Transform* r = n->transform();
      ASSERT_TRUE(SameBits(r->position(), WalkedPosition(r))) << "step " << step << ", " << n->name();
      ASSERT_TRUE(SameBits(r->rotation(), WalkedRotation(r))) << "step " << step << ", " << n->name();
      ++checked;
    }
  }
  EXPECT_GT(checked, 1000);
}

}  // namespace
