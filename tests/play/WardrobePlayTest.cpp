// The real game on a phone where the sport skin's item was used in an earlier run: the wardrobe's
// button waits in the top-right corner, the player dresses the hero in the sport skin through the
// window while the stick moves nothing, walks through the square's costume area and into a flock
// of the street's pigeons, and after a restart the hero still wears the sport skin.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "content/PlayerContent.h"
#include "engine/core/Pool.h"
#include "engine/input/Input.h"
#include "game/Core/Beautify/BirdBeautifyHome.h"
#include "game/Core/Beautify/BirdButifyController.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/UI/UIProvider/Wardrobe_UIProvider.h"
#include "game/Core/UI/Wardrobe/Wardrobe_Item.h"
#include "game/Core/UI/Wardrobe/Wardrobe_ItemsPanel.h"
#include "game/Core/UI/Wardrobe/Wardrobe_OpenButton.h"
#include "game/Core/UI/Wardrobe/Wardrobe_RenderScene.h"
#include "game/Core/UI/Wardrobe/Wardrobe_UI.h"
#include "game/Core/Wardrobe/Wardrobe_Character.h"
#include "game/Core/Wardrobe/Wardrobe_ForceChangeSkin.h"

namespace PlayTest {
namespace {

namespace Svc = Infrastructure::Services;
using Core::Characters::CharacterModel;
using Core::Characters::Player::Hero;
using Core::UI::Providers::Wardrobe_UIProvider;
using Engine::Vector3;
using Mechanics::Butify::BirdBeautifyHome;
using Mechanics::Butify::BirdButifyController;

// What the sport skin's item left: the starting skin and the sport skin owned.
constexpr const char* kOwnedAfterTheItem = R"({"items":["default_gd_skin","sport_gd_skin"],"uniqueID":"PlayerOwnedSkins"})";

class WardrobePlayTest : public PlayFixture {
 protected:
  Engine::Ptr<Hero> ControlledHero() {
    auto hero = Svc::Service::Get<Svc::GameFactory>()->Player();
    EXPECT_TRUE(hero && RunUntil([&] { return hero->IsWork(); }, 5.0)) << "the hero takes the stick";
    return hero;
  }
  static std::string Worn(const CharacterModel& model, SkinPartType type) {
    auto* holder = model.GetSkitPartHolder(type);
    if (!holder || !holder->IsShown()) return "hidden";
    return holder->SkinnedMeshRenderer()->sharedMesh()->name();
  }
  static Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return v;
  }
  // Holds the stick forward for a second and answers how far the hero went.
  float StickWalk(Hero& hero) {
    const Vector3 before = hero.transform()->position();
    Engine::InputInjector stick(*world);
    stick.SetJoystick(Engine::Vector2(0.0f, 1.0f));
    Advance(1.0);
    stick.ReleaseJoystick();
    Advance(0.3);
    return Engine::Magnitude(Flat(hero.transform()->position() - before));
  }
  // A flock near the hero whose birds have all landed and whose area waits for a walker.
  Engine::Ptr<BirdBeautifyHome> LandedFlock(const Hero& hero) {
    Engine::Ptr<BirdBeautifyHome> nearest;
    float best = 1e9f;
    for (const auto& home : Engine::FindObjectsOfType<BirdBeautifyHome>()) {
      if (!home->interactableAreaHelper || !home->interactableAreaHelper->gameObject()->activeInHierarchy()) continue;
      if (home->spawnedBird.empty()) continue;
      const float d = Engine::Distance(home->transform()->position(), hero.transform()->position());
      if (d < best) {
        best = d;
        nearest = home;
      }
    }
    return nearest;
  }
};

TEST_F(WardrobePlayTest, TheChosenSkinIsWornThroughTheCostumeAreaAndTheBirdsAndAfterARestart) {
  store->SetString("PlayerOwnedSkins", kOwnedAfterTheItem);
  BootToCity();
  if (HasFatalFailure()) return;
  auto hero = ControlledHero();
  ASSERT_TRUE(hero);
  auto* model = hero->Visual();
  EXPECT_EQ(Worn(*model, SkinPartType::Outfit), "Outfit_Male_Default");

  // Two skins to choose from: the button waits in the top-right corner, without a badge.
  auto* provider = Wardrobe_UIProvider::Instance;
  ASSERT_TRUE(provider);
  ASSERT_TRUE(Wardrobe_UIProvider::IsOpenButtonShown());
  auto openButton = provider->spawnedWardrobe_OpenButton;
  EXPECT_EQ(openButton->transform()->parent()->gameObject()->name(), "TopAngle_Right");
  EXPECT_FALSE(openButton->IsAlertShown());

  // A tap opens the window; while it shows, the stick moves nothing.
  Tap(openButton->button.get());
  auto window = provider->spawnedWardrobe_UI;
  ASSERT_TRUE(window);
  ASSERT_TRUE(RunUntil([&] { return window->isDisplayed && window->content->alpha() >= 1.0f; }, 1.0));
  EXPECT_LT(StickWalk(*hero), 0.01f);

  // The skin tab: both owned skins, then the unknown cells.
  auto* skinTab = window->itemsPanels[0].get();
  ASSERT_GE(skinTab->items.size(), 4u);
  EXPECT_EQ(skinTab->items[0]->UniqueID(), "default_gd_skin");
  EXPECT_EQ(skinTab->items[0]->State(), Core::UI::Wardrobe::Wardrobe_ItemState::Selected);
  EXPECT_EQ(skinTab->items[1]->UniqueID(), Content::kSportSkinId);
  EXPECT_EQ(skinTab->items[1]->State(), Core::UI::Wardrobe::Wardrobe_ItemState::Unlocked);
  for (size_t i = 2; i < skinTab->items.size(); ++i)
    EXPECT_EQ(skinTab->items[i]->State(), Core::UI::Wardrobe::Wardrobe_ItemState::Unknown) << "cell " << i;

  // A tap on the sport skin dresses the hero and the preview, and saves the choice.
  Tap(skinTab->items[1]->selectButton.get());
  EXPECT_EQ(store->GetString("PlayerSkin", ""), R"({"currentValue":"sport_gd_skin","uniqueID":"PlayerSkin"})");
  EXPECT_EQ(Worn(*model, SkinPartType::Outfit), "Outfit_Male_Sport");
  EXPECT_EQ(Worn(*model, SkinPartType::Hat), "Hat_Male_SportCap");
  auto preview = provider->spawnedWardrobe_RenderScene;
  ASSERT_TRUE(preview && preview->IsShown());
  EXPECT_EQ(Worn(*preview->frontCharacter->characterModel, SkinPartType::Outfit), "Outfit_Male_Sport");
  EXPECT_EQ(Worn(*preview->backCharacter->characterModel, SkinPartType::Hat), "Hat_Male_SportCap");

  // The close tap gives the stick back; the window and the preview go.
  Tap(window->closeButton.get());
  EXPECT_GT(StickWalk(*hero), 1.0f);
  EXPECT_FALSE(window);
  EXPECT_FALSE(preview);

  // The square's costume area: the hot dog costume inside, the sport skin again outside.
  auto costume = Engine::FindObjectOfType<Core::Wardrobe::Wardrobe_ForceChangeSkin>();
  ASSERT_TRUE(costume);
  const Vector3 costumeAt = costume->transform()->position();
  ASSERT_TRUE(WalkTo(*hero, costumeAt, 60.0));
  EXPECT_EQ(Worn(*model, SkinPartType::Outfit), "Outfit_Male_HotDog");
  EXPECT_EQ(Worn(*model, SkinPartType::Hat), "Hat_Male_HotDog");
  ASSERT_TRUE(WalkTo(*hero, costumeAt + Vector3(0.0f, 0.0f, -5.0f), 30.0));
  EXPECT_EQ(Worn(*model, SkinPartType::Outfit), "Outfit_Male_Sport");
  EXPECT_EQ(Worn(*model, SkinPartType::Hat), "Hat_Male_SportCap");

  // A flock of pigeons lands near the hero; walking into it sends every bird off, and each one
  // is gone only once no camera sees it.
  Engine::Ptr<BirdBeautifyHome> flock;
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(flock = LandedFlock(*hero)); }, 90.0)) << "a flock lands near the hero";
  std::vector<Engine::Ptr<BirdButifyController>> birds = flock->spawnedBird;
  ASSERT_FALSE(birds.empty());
  const Vector3 flockAt = flock->transform()->position();
  // Heard after the flock's own handler: by then every bird has taken off.
  int flying = -1;
  flock->interactableAreaHelper->OnEnterArea.Add([&](Core::Interactions::InteractableArea::Character*) {
    if (flying >= 0) return;
    flying = 0;
    for (const auto& bird : birds) {
      flying += bird->IsFlying() ? 1 : 0;
    }
  });
  ASSERT_TRUE(WalkTo(*hero, flockAt, 30.0, 0.5f));
  EXPECT_EQ(flying, static_cast<int>(birds.size())) << "every bird takes off";
  // Pooled birds come back for later flocks: a bird counts as gone the first frame it is away.
  std::map<BirdButifyController*, bool> seenLast;
  std::set<BirdButifyController*> gone;
  const bool allGone = RunUntil(
      [&] {
        for (const auto& bird : birds) {
          if (!bird || gone.count(bird.get())) continue;
          if (!bird->gameObject()->activeInHierarchy()) {
            gone.insert(bird.get());
            continue;
          }
          seenLast[bird.get()] = bird->visibleCheckRenderer->isVisible();
        }
        return gone.size() == birds.size();
      },
      60.0);
  ASSERT_TRUE(allGone) << "every bird of the flock vanishes";
  for (const auto& [bird, seen] : seenLast) EXPECT_FALSE(seen) << "a bird vanished while the camera saw it";

  // Closed and opened again, the hero wears the chosen skin.
  world.reset();
  ResetProcess();
  NewWorld();
  BootToCity();
  if (HasFatalFailure()) return;
  hero = ControlledHero();
  ASSERT_TRUE(hero);
  EXPECT_EQ(Worn(*hero->Visual(), SkinPartType::Outfit), "Outfit_Male_Sport");
  EXPECT_EQ(Worn(*hero->Visual(), SkinPartType::Hat), "Hat_Male_SportCap");
  EXPECT_EQ(store->GetString("PlayerOwnedSkins", ""), kOwnedAfterTheItem);
}

}  // namespace
}  // namespace PlayTest
