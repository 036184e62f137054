#include <gtest/gtest.h>

#include "game/Core/Characters/Hero.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "test_support/WorldFixture.h"

namespace {

class HeroTest : public TestSupport::WorldTest {};

TEST_F(HeroTest, TheHeroIsAPlayerCharacterAndFindsItsLevelController) {
  auto go = Engine::GameObject::Create("Player");
  go->SetActive(false);
  auto level = go->AddComponent<Core::Stars::PlayerLevelController>();
  auto hero = go->AddComponent<Core::Characters::Hero>();
  go->SetActive(true);
  EXPECT_EQ(hero->Type(), Core::Characters::CharacterType::Player);
  EXPECT_EQ(hero->SceneObject(), go.get());
  EXPECT_EQ(hero->levelController.get(), level.get());
}

}  // namespace
