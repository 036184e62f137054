/*
 * Checks the two kinds of query on the money registry: nearest in a straight line, and nearest
 * that can be walked to. The fixture lays two separate floors on a navigation surface, and the
 * tests add items by hand and compare the transforms returned for a manager's position. The
 * remaining cases cover an empty registry, destroyed items, repeated entries and a change of
 * service.
 */
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "IncomeFixture.h"

namespace IncomeTests {
namespace {

using Core::Income::LocationResourceHelper;

// Two floors with a gap between them: a manager on the left one cannot walk to the right one.
class RegistryTest : public IncomeTest {
 protected:
  void SetUp() override {
    IncomeTest::SetUp();
    level = Engine::GameObject::Create("Level");
    level->AddComponent<Engine::NavMeshSurface>();
    // Each floor is 8 wide, so they cover x from -10 to -2 and from 2 to 10 with a gap of 4
    // between them. With a centre at -0.5 and a height of 1 their tops lie at y = 0, the height of
    // the items.
    Floor(Vector3(-6.0f, -0.5f, 0.0f));
    Floor(Vector3(6.0f, -0.5f, 0.0f));
  }
  void Floor(Vector3 at) {
    auto go = Engine::GameObject::Create("Floor");
    go->transform()->SetParent(level->transform());
    go->transform()->SetPosition(at);
    go->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(8.0f, 1.0f, 8.0f));
  }
  Ptr<Engine::GameObject> level;
};

TEST_F(RegistryTest, AnEmptyRegistryHasNothingToFetch) {
  EXPECT_FALSE(LocationResourceHelper::HasResource());
  EXPECT_FALSE(LocationResourceHelper::HasAvailableResource(Vector3(-6, 0, 0)));
  EXPECT_EQ(LocationResourceHelper::GetClossestResource(Vector3(-6, 0, 0)), nullptr);
  EXPECT_EQ(LocationResourceHelper::GetClossestAvailableResource(Vector3(-6, 0, 0)), nullptr);
}

TEST_F(RegistryTest, AnItemAcrossTheGapIsTheNearestButNotReachable) {
  const Vector3 manager(-3.0f, 0.0f, 0.0f);
  auto across = Item(Vector3(3.0f, 0.0f, 0.0f));    // 6 away, other floor
  auto sameSide = Item(Vector3(-9.0f, 0.0f, 0.0f));  // 6 away too, but registered later
  auto far = Item(Vector3(-3.0f, 0.0f, -3.5f));      // 3.5 away, reachable
  // All three items exist already, but the queries see just the ones added so far, which is why
  // the closer item is not returned yet.
  LocationResourceHelper::AddResource(across.get());
  EXPECT_EQ(LocationResourceHelper::GetClossestResource(manager), across->transform());
  EXPECT_FALSE(LocationResourceHelper::HasAvailableResource(manager));
  EXPECT_EQ(LocationResourceHelper::GetClossestAvailableResource(manager), nullptr);

  LocationResourceHelper::AddResource(sameSide.get());
  // Equal distances: the one met first wins the straight-line query.
  EXPECT_EQ(LocationResourceHelper::GetClossestResource(manager), across->transform());
  EXPECT_TRUE(LocationResourceHelper::HasAvailableResource(manager));
  EXPECT_EQ(LocationResourceHelper::GetClossestAvailableResource(manager), sameSide->transform());

  // At 3.5 this item beats both others at 6, and being on the manager's floor it wins both
  // queries.
  LocationResourceHelper::AddResource(far.get());
  EXPECT_EQ(LocationResourceHelper::GetClossestResource(manager), far->transform());
  EXPECT_EQ(LocationResourceHelper::GetClossestAvailableResource(manager), far->transform());

  LocationResourceHelper::RemoveResource(far.get());
  EXPECT_EQ(LocationResourceHelper::GetClossestAvailableResource(manager), sameSide->transform());
}

TEST_F(RegistryTest, AnItemDestroyedOutsideThePoolIsNeverReturned) {
  auto gone = Item(Vector3(-5.0f, 0.0f, 0.0f));
  // This item lies one unit past the floor's edge at x = -2 and is still expected to count as
  // reachable.
  auto kept = Item(Vector3(-1.0f, 0.0f, 0.0f));
  LocationResourceHelper::AddResource(gone.get());
  LocationResourceHelper::AddResource(kept.get());
  // Destroyed without RemoveResource, so the registry is left to cope with an entry whose object
  // is gone.
  Engine::Object::DestroyImmediate(gone->gameObject());
  // The manager stands half a unit from the destroyed item and about 4 from the kept one, so a
  // stale entry would win if it were still considered.
  const Vector3 manager(-5.0f, 0.0f, 0.5f);
  EXPECT_EQ(LocationResourceHelper::GetClossestResource(manager), kept->transform());
  EXPECT_EQ(LocationResourceHelper::GetClossestAvailableResource(manager), kept->transform());
  EXPECT_EQ(registry.resources.size(), 1u);
  Engine::Object::DestroyImmediate(kept->gameObject());
  EXPECT_FALSE(LocationResourceHelper::HasResource());
  EXPECT_TRUE(registry.resources.empty());
}

TEST_F(RegistryTest, AnItemEntersOnceAndANewServiceStartsEmpty) {
  auto item = Item(Vector3(-5.0f, 0.0f, 0.0f));
  LocationResourceHelper::AddResource(item.get());
  LocationResourceHelper::AddResource(item.get());
  EXPECT_EQ(registry.resources.size(), 1u);
  LocationResourceHelper next;
  // From here the static queries no longer see the item that was added through the fixture's
  // registry.
  next.OnServiceCreated();
  EXPECT_FALSE(LocationResourceHelper::HasResource());
  registry.OnServiceCreated();  // the fixture's instance is the one torn down last
}

}  // namespace
}  // namespace IncomeTests
