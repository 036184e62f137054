// The real game on a phone that has seen the bus's arrival once: the hero arrives at the street's
// spawn point, takes the player's stick after its delay, walks the street on its own legs, and
// comes back the same after the game is closed and opened again.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayFixture.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Characters/Player/PlayerMoveController.h"
#include "game/Core/UI/UIProvider/Wardrobe_UIProvider.h"

namespace PlayTest {
namespace {

namespace Svc = Infrastructure::Services;
using Core::Characters::Player::Hero;
using Engine::Vector3;
using Svc::Service;

class HeroPlayTest : public PlayFixture {
 protected:
  // Boots until the city has loaded and the hero is set up; the hero may still wait for control.
  Engine::Ptr<Hero> ArriveInCity() {
    Content::LaunchApplication();
    Engine::Ptr<Hero> hero;
    EXPECT_TRUE(RunUntil(
        [&] {
          if (!Service::Has<Svc::GameFactory>() || !Service::Has<Svc::SceneLoader>()) return false;
          hero = Service::Get<Svc::GameFactory>()->Player();
          return Service::Get<Svc::SceneLoader>()->loadedLocation == LocationKey::CT_City && hero && hero->IsInited();
        },
        30.0));
    return hero;
  }
  Vector3 SpawnPoint() const {
    auto point = Engine::World::Current().Find("Street/PlayerSpawnPoint");
    EXPECT_TRUE(point);
    return point ? point->transform()->position() : Vector3(0.0f);
  }
  static Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return v;
  }
  // The player takes control: the hero stands at the spawn point and then answers the stick.
  void ExpectPlacedAndControlled(Hero& hero) {
    EXPECT_LT(Engine::Magnitude(Flat(hero.transform()->position() - SpawnPoint())), 0.01f);
    ASSERT_TRUE(RunUntil([&] { return hero.IsWork(); }, 2.0)) << "control comes back after the spawn delay";
    EXPECT_TRUE(hero.DefaultMoveController()->IsEnabled());
  }
  void CloseAndReopen() {
    world.reset();
    ResetProcess();
    NewWorld();
  }
};

TEST_F(HeroPlayTest, TheHeroArrivesAtTheSpawnPointAndWalksTheStreetWithTheStickAcrossARestart) {
  // The bus's arrival of a new player has a test of its own.
  SeedPastArrival();
  auto hero = ArriveInCity();
  ASSERT_TRUE(hero);
  EXPECT_FALSE(hero->IsWork()) << "the arrival takes the stick away for its delay";
  ExpectPlacedAndControlled(*hero);
  auto* legs = hero->playerMoveController.get();
  ASSERT_TRUE(legs);
  EXPECT_EQ(hero->DefaultMoveController(), legs);

  // Stick forward: the hero walks along the camera's forward direction on the ground, at its
  // walking pace, held up by the street's paving while physics and time run.
  auto camera = Engine::Camera::main();
  ASSERT_TRUE(camera);
  const Vector3 cameraForward = Engine::Normalized(Flat(Engine::Euler(0.0f, camera->transform()->eulerAngles().y, 0.0f) * Engine::Vec3::forward));
  const Vector3 start = hero->transform()->position();
  Engine::InputInjector stick(*world);
  stick.SetJoystick(Engine::Vector2(0.0f, 1.0f));
  Advance(2.0);
  EXPECT_TRUE(hero->IsMoving());
  auto* animator = hero->animator->animator.get();
  ASSERT_TRUE(animator);
  EXPECT_TRUE(animator->GetBool("IsMoving"));
  EXPECT_GT(animator->GetFloat("Speed"), 0.5f) << "the walk animation follows the speed";
  const Vector3 walked = Flat(hero->transform()->position() - start);
  EXPECT_NEAR(Engine::Dot(Engine::Normalized(walked), cameraForward), 1.0f, 1e-3f);
  EXPECT_NEAR(Engine::Magnitude(walked), 2.0f * legs->MoveSpeed(), 0.5f);
  EXPECT_NEAR(hero->transform()->position().y, 0.0f, 0.1f) << "the hero stands on the street";

  // Sideways against the kerb: the street keeps the hero on it.
  stick.SetJoystick(Engine::Vector2(1.0f, 0.0f));
  Advance(3.0);
  EXPECT_LT(std::abs(hero->transform()->position().x), 5.0f);
  const Vector3 cameraRight = Engine::Normalized(Flat(Engine::Euler(0.0f, camera->transform()->eulerAngles().y, 0.0f) * Engine::Vec3::right));
  EXPECT_GT(Engine::Dot(Flat(hero->transform()->forward()), cameraRight), 0.99f) << "the hero turned to the stick";
  stick.ReleaseJoystick();
  Advance(0.5);
  EXPECT_FALSE(hero->IsMoving());

  // The saved look: a new player owns the default skin and wears the male default.
  auto* save = Service::Get<Svc::GlobalData>()->saveData.get();
  EXPECT_EQ(*save->playerOwnedSkins.items, std::vector<std::string>{"default_gd_skin"});
  EXPECT_TRUE(store->HasKey("PlayerOwnedSkins"));
  auto* body = hero->Visual()->GetSkitPartHolder(SkinPartType::Body);
  ASSERT_TRUE(body);
  ASSERT_TRUE(body->IsShown());
  EXPECT_EQ(body->SkinnedMeshRenderer()->sharedMesh()->name(), "Body_Male_Default");
  EXPECT_FALSE(hero->Visual()->GetSkitPartHolder(SkinPartType::Hat)->IsShown());
  EXPECT_FALSE(Core::UI::Providers::Wardrobe_UIProvider::IsOpenButtonShown()) << "nothing to choose yet";
  // The walk saved the street's point as the respawn position, and the city as the last location.
  EXPECT_EQ(save->playerSpawnpoint.value(), SpawnPoint());
  EXPECT_TRUE(store->HasKey("PlayerSpawnpoint"));
  EXPECT_EQ(save->lastLocation.value(), LocationKey::CT_City);

  CloseAndReopen();
  hero = ArriveInCity();
  ASSERT_TRUE(hero);
  ExpectPlacedAndControlled(*hero);
  save = Service::Get<Svc::GlobalData>()->saveData.get();
  EXPECT_EQ(*save->playerOwnedSkins.items, std::vector<std::string>{"default_gd_skin"});
  EXPECT_EQ(save->playerEquippedSkin.value(), "default_gd_skin");
  EXPECT_EQ(save->selectedPerson.value(), PersonType::Male);
  EXPECT_EQ(hero->Visual()->GetSkitPartHolder(SkinPartType::Body)->SkinnedMeshRenderer()->sharedMesh()->name(), "Body_Male_Default");
  Engine::InputInjector again(*world);
  const Vector3 before = hero->transform()->position();
  again.SetJoystick(Engine::Vector2(0.0f, -1.0f));
  Advance(1.0);
  EXPECT_GT(Engine::Magnitude(Flat(hero->transform()->position() - before)), 2.0f) << "the stick drives the hero again";
  again.ReleaseJoystick();
}

}  // namespace
}  // namespace PlayTest
