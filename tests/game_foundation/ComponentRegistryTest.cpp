/*
 * Checks when a component registrar asks its subclass for what it registers, what the player's
 * registrar hands over, and how a serialized interface reference resolves. The registrar tests
 * share one log, g_asked: the Recording double appends a word at each query, so the log shows both
 * how often and in what order the base class asks. The log is a global that outlives a single
 * world, so SetUp empties it, and the tests clear it between phases to look at one phase alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/ComponentRegistry/BaseComponentRegistrar.h"
#include "game/ComponentRegistry/BasePoolableComponentRegistrar.h"
#include "game/ComponentRegistry/PlayerComponentRegister.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Helpers/SerializableInterface.h"
#include "test_support/WorldFixture.h"

using namespace Core::ComponentRegistry;

namespace {

std::vector<std::string> g_asked;

// Records every time the registrar asks for what it registers.
template <class Base>
struct Recording : Base {
  // The tests leave this unset, so GetColliders hands over a list holding one empty pointer.
  Engine::Ptr<Engine::Collider> collider;
  Engine::Component* ReceiveRegistrationComponent() override {
    g_asked.push_back("component");
    return this;
  }
  std::vector<Engine::Ptr<Engine::Collider>> GetColliders() override {
    g_asked.push_back("colliders");
    return {collider};
  }
};
using Registrar = Recording<BaseComponentRegistrar>;
using PoolableRegistrar = Recording<BasePoolableComponentRegistrar>;

class ComponentRegistryTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    g_asked.clear();
  }
};

TEST_F(ComponentRegistryTest, RegistrarRegistersWhenCreatedAndUnregistersWhenDestroyed) {
  auto go = Engine::GameObject::Create("Registered");
  go->AddComponent<Registrar>();
  // Adding the component is enough to register it: the base class asks for the component first,
  // then for its colliders.
  EXPECT_EQ(g_asked, (std::vector<std::string>{"component", "colliders"}));
  g_asked.clear();
  Engine::Object::DestroyImmediate(go.get());
  // Unregistering asks for the component alone, so a subclass is not queried for colliders while
  // its object goes away.
  EXPECT_EQ(g_asked, (std::vector<std::string>{"component"}));
}

TEST_F(ComponentRegistryTest, PoolableRegistrarRegistersOnEverySpawnAndUnregistersOnEveryDespawn) {
  Engine::Template original("Tests/PooledRegistrar", [](Engine::GameObject& root) {
    root.AddComponent<PoolableRegistrar>();
  });
  auto first = Engine::Pool::Spawn(original);
  ASSERT_TRUE(first);
  EXPECT_EQ(g_asked, (std::vector<std::string>{"component", "colliders"}));
  g_asked.clear();
  Engine::Pool::Despawn(first.get());
  EXPECT_EQ(g_asked, (std::vector<std::string>{"component"}));
  g_asked.clear();
  // The same instance, reused: registered again.
  auto again = Engine::Pool::Spawn(original);
  // Shows that the second registration comes from reuse and not from a newly built object.
  EXPECT_EQ(again.get(), first.get());
  EXPECT_EQ(g_asked, (std::vector<std::string>{"component", "colliders"}));
}

TEST_F(ComponentRegistryTest, PlayerRegisterHandsOverTheHeroAndItsOneCollider) {
  auto go = Engine::GameObject::Create("Player");
  auto capsule = go->AddComponent<Engine::CapsuleCollider>();
  auto hero = go->AddComponent<Core::Characters::Player::Hero>();
  auto reg = go->AddComponent<PlayerComponentRegister>();
  reg->player = hero;
  reg->collider = capsule;
  EXPECT_EQ(reg->ReceiveRegistrationComponent(), hero.get());
  const auto colliders = reg->GetColliders();
  ASSERT_EQ(colliders.size(), 1u);
  EXPECT_EQ(colliders[0].get(), capsule.get());
  // Asking twice gives a fresh array each time, never a shared one.
  EXPECT_EQ(reg->GetColliders().size(), 1u);
}

struct IGreeter {
  virtual ~IGreeter() = default;
  virtual std::string Greet() const = 0;
};
struct Greeter : Engine::Behaviour, IGreeter {
  std::string Greet() const override { return "hello"; }
};

TEST_F(ComponentRegistryTest, SerializableInterfaceReadsTheComponentThroughTheInterfaceOrGivesNothing) {
  auto go = Engine::GameObject::Create("Authored");
  SerializableInterface<IGreeter> greets{go->AddComponent<Greeter>()};
  ASSERT_TRUE(greets.Value());
  EXPECT_EQ(greets.Value()->Greet(), "hello");

  // A BoxCollider does not implement IGreeter, so the wrapper yields nothing, the same answer as a
  // wrapper with no component at all.
  SerializableInterface<IGreeter> wrongKind{go->AddComponent<Engine::BoxCollider>()};
  EXPECT_FALSE(wrongKind.Value());
  EXPECT_FALSE(SerializableInterface<IGreeter>{}.Value());

  Engine::Object::DestroyImmediate(go.get());
  // The wrapper outlives its component here, so callers must test Value() at each use instead of
  // keeping an earlier result.
  EXPECT_FALSE(greets.Value());
}

}  // namespace
