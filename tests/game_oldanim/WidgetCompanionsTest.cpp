#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Requirements/CurrencyRequirement.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Core/UI/Helpers/GemsButtonHelper.h"
#include "game/Core/UI/Helpers/SliderHelper.h"
#include "game/Core/UI/Helpers/TMPInputFieldValidator.h"
#include "game/Core/UI/IconChanger/IconChangerBySkinType.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "OldAnimFixture.h"

namespace OldAnimTest {
namespace {

using Infrastructure::Currencies::CurrencyType;

class WidgetCompanionsTest : public OldAnimFixture {
 protected:
  void SetUp() override {
    OldAnimFixture::SetUp();
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    locator->Register(&globalData);
    locator->Register(&currency);
    locator->Register(&skins);
  }
  void TearDown() override {
    locator.reset();
    OldAnimFixture::TearDown();
  }
  PlayerSkinPreset& Skin(const std::string& id, PersonType person) {
    presets.push_back(std::make_unique<PlayerSkinPreset>());
    PlayerSkinPreset& preset = *presets.back();
    preset.uniqueID = id;
    preset.characterType = person;
    preset.icon = Engine::Rendering::Sprite::Create("icon_" + id, Engine::Rect(0, 0, 8, 8));
    skins.playerSkinPresets.emplace_back(&preset);
    return preset;
  }
  Infrastructure::Services::GlobalData::SaveData& Save() { return *globalData.saveData; }

  Infrastructure::Services::GlobalData globalData;
  Infrastructure::Currencies::CurrencyDataStore currency;
  AllSkinsData skins;
  std::vector<std::unique_ptr<PlayerSkinPreset>> presets;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
};

TEST_F(WidgetCompanionsTest, PriceShowsPlainDigitsAndTheColourFlipsOnlyWithTheStatus) {
  auto button = Make("Button");
  auto label = Engine::GameObject::Create("Price");
  label->transform()->SetParent(button->transform(), false);
  auto text = label->AddComponent<Engine::UI::Text>();
  text->SetColor(Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
  auto helperObject = Engine::GameObject::Create("Helper");
  helperObject->transform()->SetParent(button->transform(), false);
  auto price = helperObject->AddComponent<Core::Requirements::CurrencyRequirement>();
  price->requiredCurrency = {CurrencyType::BlueMoney, 1500};
  auto helper = helperObject->AddComponent<GemsButtonHelper>();
  helper->requirement = Engine::Ptr<Core::Requirements::UpdatableRequirement>(price.get());
  helper->OnValidate();
  ASSERT_EQ(helper->gemsText, text) << "found beside it under the parent";
  button->SetActive(true);
  EXPECT_EQ(text->text(), "1500");
  EXPECT_EQ(text->color(), helper->noGemsColor) << "short of 1500";

  text->SetColor(Engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
  currency.Add(CurrencyType::BlueMoney, 100, "test");
  EXPECT_EQ(text->color(), Engine::Color(0.0f, 0.0f, 1.0f, 1.0f)) << "still short: no update";
  currency.Add(CurrencyType::BlueMoney, 1200, "test");
  EXPECT_EQ(text->color(), Engine::Color(0.0f, 1.0f, 0.0f, 1.0f)) << "the default colour once affordable";

  button->SetActive(false);
  currency.Remove(CurrencyType::BlueMoney, 1000, "test");
  EXPECT_EQ(text->color(), Engine::Color(0.0f, 1.0f, 0.0f, 1.0f)) << "not watched while disabled";
}

TEST_F(WidgetCompanionsTest, ValidatorKeepsOnlyTheAllowedCharactersInOrder) {
  auto object = Make("Name");
  auto field = object->AddComponent<Engine::UI::InputField>();
  object->AddComponent<TMPInputFieldValidator>();
  object->SetActive(true);
  field->SetText("Zo\xC3\xAB & Bob's 42!");
  EXPECT_EQ(field->text(), "Zo & Bob's 42");
}

TEST_F(WidgetCompanionsTest, SliderReportsItsValueOnceOnRelease) {
  auto object = Make("Volume");
  auto slider = object->AddComponent<Engine::UI::Slider>();
  auto helper = object->AddComponent<SliderHelper>();
  object->SetActive(true);
  slider->SetValue(0.25f);
  Engine::UI::PointerEventData pointer;
  helper->OnPointerUp(pointer);  // nobody listens: nothing happens
  std::vector<float> released;
  helper->OnDragEndValue.Add([&](float v) { released.push_back(v); });
  helper->OnPointerUp(pointer);
  EXPECT_EQ(released, (std::vector<float>{0.25f}));
}

TEST_F(WidgetCompanionsTest, SkinIconFollowsTheLookUnlessManual) {
  const PlayerSkinPreset& standard = Skin(Save().playerEquippedSkin.value(), Save().selectedPerson.value());
  const PlayerSkinPreset& chef = Skin("chef", Save().selectedPerson.value());
  auto editorSprite = Engine::Rendering::Sprite::Create("editor", Engine::Rect(0, 0, 8, 8));

  auto object = Make("Icon");
  auto image = object->AddComponent<Engine::UI::Image>();
  image->SetSprite(editorSprite);
  auto icon = object->AddComponent<IconChangerBySkinType>();
  icon->targetIcon = image;
  icon->isManualUpdate = true;
  object->SetActive(true);
  EXPECT_EQ(image->sprite(), editorSprite);
  icon->UpdateIcon();
  EXPECT_EQ(image->sprite(), standard.icon);
  object->SetActive(false);

  icon->isManualUpdate = false;
  object->SetActive(true);
  Save().playerEquippedSkin.SetValue("chef");
  EXPECT_EQ(image->sprite(), chef.icon);
  Save().playerEquippedSkin.SetValue("unknown");
  EXPECT_EQ(image->sprite(), chef.icon) << "no preset: the sprite stays";
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no player skin \"unknown\""));
  object->SetActive(false);
  Save().playerEquippedSkin.SetValue("chef");
  Save().playerEquippedSkin.SetValue(standard.uniqueID);
  EXPECT_EQ(image->sprite(), chef.icon) << "not followed while disabled";
}

}  // namespace
}  // namespace OldAnimTest
