// The real game from a fresh phone whose system language is Russian: the start chooses Russian,
// the HUD sits in the UI root's first layer inside the safe area with the money counter before the
// gem counter, and the counters follow the balance in the big-number format. After a restart on
// the same store a saved language choice wins over the device's.
#include <gtest/gtest.h>

#include <string>

#include "PlayFixture.h"
#include "engine/devices/DeviceInfo.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Currency/CurrencyUI.h"
#include "game/Core/UI/OnScreenUI/OnScreenUI.h"
#include "game/Core/UI/UIProvider/CurrencyUIProvider.h"
#include "game/Core/UI/UIProvider/OnScreenUIProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Helpers/SafeArea/SafeAreaLayout.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Localization/Core/LocalizationService.h"

namespace PlayTest {
namespace {

namespace Svc = Infrastructure::Services;
namespace P = Core::UI::Providers;
using Core::Localization::LocalizationService;
using L = OrvantaSpace::OrvantaLanguages;
using Panel = P::OnScreenUIProvider::OnScreenUIPanelType;

class UIPlayTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Engine::Devices::DeviceInfo::facts().systemLanguage = Engine::Devices::SystemLanguage::Russian;
  }
  void TearDown() override {
    PlayFixture::TearDown();
    Engine::Devices::DeviceInfo::Reset();
  }
  static std::string Shown(const Engine::Ptr<Core::UI::CurrencyUI>& bar) {
    return bar && bar->valueText ? bar->valueText->text() : std::string("<none>");
  }
  static Engine::Transform* Layer(int order) {
    auto* root = Core::UI::UIRoot::Instance.get();
    if (!root) return nullptr;
    for (int i = 0; i < root->transform()->childCount(); ++i) {
      auto* child = root->transform()->GetChild(i);
      if (child->gameObject()->name() == "--- " + std::to_string(order) + " ---") return child;
    }
    return nullptr;
  }
};

TEST_F(UIPlayTest, ARussianPhoneStartsInRussianWithTheCountersInTheHudsTopRightPanel) {
  BootToCity();
  EXPECT_TRUE(log.Contains("Current language => Russian"));
  auto* localization = Svc::Service::Get<LocalizationService>();
  ASSERT_NE(localization, nullptr);
  EXPECT_EQ(localization->CurrentLanguage(), L::Russian);

  auto* hud = P::OnScreenUIProvider::Instance;
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->spawnedUI);
  auto* layer = Layer(1);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(hud->spawnedUI->transform()->parent(), layer) << "the HUD root is in the layer of order 1";

  auto* currency = P::CurrencyUIProvider::Instance;
  ASSERT_NE(currency, nullptr);
  auto* topRight = hud->spawnedUI->panelSettingsMap.at(Panel::Top_Right).partParent.get();
  ASSERT_TRUE(currency->spawnedMoneyBar && currency->spawnedGemBar);
  EXPECT_EQ(currency->spawnedMoneyBar->transform()->parent(), topRight);
  EXPECT_EQ(currency->spawnedGemBar->transform()->parent(), topRight);
  EXPECT_LT(currency->spawnedMoneyBar->transform()->GetSiblingIndex(), currency->spawnedGemBar->transform()->GetSiblingIndex());
  EXPECT_EQ(Shown(currency->spawnedMoneyBar), "200");
  EXPECT_EQ(Shown(currency->spawnedGemBar), "0");

  // The safe area of the 1080 x 1920 phone at 420 dpi leaves the banner's strip at the bottom.
  auto safe = hud->spawnedUI->GetComponentInChildren<Kestrow::Helpers::SafeAreaLayout>(true);
  ASSERT_TRUE(safe);
  auto* rect = Engine::UI::RectOf(*safe->gameObject());
  EXPECT_FLOAT_EQ(rect->anchorMin().x, 0.0f);
  EXPECT_NEAR(rect->anchorMin().y, 0.1f, 1e-6f);
  EXPECT_EQ(rect->anchorMax(), Engine::Vector2(1.0f, 1.0f));

  // Each change of the balance shows at once, in the big-number format.
  auto* store = Svc::Service::Get<Infrastructure::Currencies::CurrencyDataStore>();
  store->Add(Infrastructure::Currencies::CurrencyType::BlueMoney, 1000, "test");
  EXPECT_EQ(Shown(currency->spawnedMoneyBar), "1.2k");
  EXPECT_EQ(Shown(currency->spawnedGemBar), "0") << "the gem counter follows gems only";

  // The language chosen in the options is saved; the next start keeps it on a Russian phone.
  localization->SetLanguages(L::French);
  localization->SaveCurrentLanguage();
  world->Quit();
  NewWorld();
  ResetProcess();
  BootToCity();
  EXPECT_EQ(Svc::Service::Get<LocalizationService>()->CurrentLanguage(), L::French);
  EXPECT_EQ(Shown(P::CurrencyUIProvider::Instance->spawnedMoneyBar), "1.2k") << "the saved balance";
}

}  // namespace
}  // namespace PlayTest
