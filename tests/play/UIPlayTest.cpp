// The real game from a fresh phone whose system language is Russian: the start chooses Russian,
// the HUD sits in the UI root's first layer inside the safe area with the money counter before the
// gem counter, and the counters follow the balance in the big-number format. After a restart on
// the same store a saved language choice wins over the device's. The style window of a table's
// upgrade waits in the chain's second layer and holds the hero, reads in the current language,
// closes to the autopilot's taps, and shows a text the publisher's configuration sends in.
#include <gtest/gtest.h>

#include <string>

#include "PlayFixture.h"
#include "app/autopilot/Autopilot.h"
#include "content/ContentAssets.h"
#include "content/LoopbackPublisher.h"
#include "engine/data/Json.h"
#include "engine/devices/DeviceInfo.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Core/UI/Currency/CurrencyUI.h"
#include "game/Core/UI/Foundation/InputReader.h"
#include "game/Core/UI/OnScreenUI/OnScreenUI.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUI.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUIProvider.h"
#include "game/Core/UI/UIProvider/CurrencyUIProvider.h"
#include "game/Core/UI/UIProvider/InputUIProvider.h"
#include "game/Core/UI/UIProvider/OnScreenUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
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
using P::StuffVisualSelectionUIProvider;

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
  // The text of the window's part of that name.
  static Engine::Ptr<Engine::UI::Text> TextNamed(const Engine::Component& window, const std::string& name) {
    for (const auto& text : window.GetComponentsInChildren<Engine::UI::Text>(true))
      if (text->gameObject()->name() == name) return text;
    return {};
  }
  static std::string FontOf(const Engine::Ptr<Engine::UI::Text>& text) {
    return text && text->font() ? text->font()->name : std::string("<none>");
  }
  static P::UIChainProvider& Chain() { return Content::ContentAssets::Current().Get<P::UIChainProvider>("UIChainProvider"); }
  Engine::Ptr<Core::Characters::Player::Hero> Hero() const { return Svc::Service::Get<Svc::GameFactory>()->Player(); }
  // How far the hero goes while the stick is held to the right for a second.
  float StickMoves() {
    const Engine::Vector3 before = Hero()->transform()->position();
    {
      Engine::InputInjector stick(*world);
      stick.SetJoystick(Engine::Vector2(1.0f, 0.0f));
      Advance(1.0);
      stick.ReleaseJoystick();
    }
    return Engine::Distance(Hero()->transform()->position(), before);
  }
  App::Autopilot::Settings quiet{.statusEvery = 0.0};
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

TEST_F(UIPlayTest, AnUpgradesStyleWindowHoldsTheHeroReadsInTheChosenLanguageAndShowsTheTextThePublisherSends) {
  BootToCity();
  auto pilot = std::make_unique<App::Autopilot>(*world, quiet);
  // The autopilot buys the truck and its second table; the first table's upgrade comes next.
  ASSERT_TRUE(Play(*pilot, [] { return StuffVisualSelectionUIProvider::IsShowed(); }, 900.0)) << pilot->StatusLine();
  auto& provider = *StuffVisualSelectionUIProvider::Instance;
  auto window = provider.spawnedStuffVisualSelectionUI;
  ASSERT_TRUE(window);
  ASSERT_TRUE(Chain().curActionData);
  EXPECT_EQ(Chain().curActionData->chainUI, &provider.stuffVisualSelectionUIPrefab) << "the chain's current entry";
  EXPECT_EQ(window->transform()->parent(), Layer(2));
  ASSERT_GE(window->visualBars.size(), 2u) << "a choice of styles";
  Advance(0.1);  // laid out on the next frame
  for (const auto& bar : window->visualBars) {
    EXPECT_TRUE(App::WindowTapper::TapPoint(*bar->selectButton)) << "a tap reaches every bar";
    EXPECT_TRUE(App::WindowTapper::TapPoint(*bar->applyButton)) << "and its apply button";
  }

  // The window holds the hero: the joystick area is hidden and the stick moves nothing.
  auto* input = Svc::InputSystem::Instance;
  auto joystick = input && input->inputUIProvider ? input->inputUIProvider->spawnedInputUI : Engine::Ptr<Core::UI::InputReader>();
  ASSERT_TRUE(joystick && joystick->inputField);
  EXPECT_FALSE(joystick->inputField->gameObject()->activeInHierarchy());
  EXPECT_LT(StickMoves(), 0.01f);

  // Russian in the Russian font, then French at once when the language is switched and saved.
  auto title = TextNamed(*window, "Title");
  auto apply = TextNamed(*window->visualBars.front()->applyButton, "Label");
  ASSERT_TRUE(title && apply);
  EXPECT_EQ(title->text(), "Выберите стиль");
  EXPECT_EQ(apply->text(), "Применить");
  EXPECT_EQ(FontOf(title), "Cyrillic");
  EXPECT_EQ(FontOf(apply), "Cyrillic");
  auto* localization = Svc::Service::Get<LocalizationService>();
  localization->SetLanguages(L::French);
  localization->SaveCurrentLanguage();
  EXPECT_EQ(title->text(), "Choisissez un style");
  EXPECT_EQ(apply->text(), "Appliquer");
  EXPECT_EQ(FontOf(title), "Latin");
  EXPECT_EQ(FontOf(apply), "Latin");

  // The autopilot's taps pick a style and apply it: the window goes, the chain is empty, and the
  // hero walks again.
  ASSERT_TRUE(Play(*pilot, [] { return !StuffVisualSelectionUIProvider::IsShowed(); }, 10.0));
  EXPECT_TRUE(Chain().uiChain.empty());
  EXPECT_FALSE(Chain().curActionData);
  // The camera shows what the upgrade opened before the stick is the player's again.
  EXPECT_TRUE(RunUntil([&] { return joystick->inputField->gameObject()->activeInHierarchy(); }, 15.0));
  EXPECT_GT(StickMoves(), 1.0f);
  pilot.reset();

  // The publisher's configuration now carries a text for the window's title. Reopened on the same
  // store and online, the game starts in French and shows the sent text the next time the window
  // opens.
  world.reset();
  ResetProcess();
  NewWorld();
  Content::LoopbackPublisher publisher;
  auto config = Engine::Json::Parse(Content::LoopbackPublisher::SecondAnswer(), "served configuration");
  ASSERT_TRUE(config);
  (*config)["localization"].push_back(Engine::Json::Value::parse(
      R"({"code":"stuff_visual_selection_title","en":"Pick a look","fr":"Choisis ton look","ru":"Выбери вид"})"));
  publisher.secondAnswer = Engine::Json::Dump(*config);
  ASSERT_TRUE(publisher.Start(*world));
  Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
  BootTo(LocationKey::H1_HotDog_Truck);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Svc::Service::Get<LocalizationService>()->CurrentLanguage(), L::French);
  pilot = std::make_unique<App::Autopilot>(*world, quiet);
  ASSERT_TRUE(Play(*pilot, [] { return StuffVisualSelectionUIProvider::IsShowed(); }, 900.0)) << pilot->StatusLine();
  window = StuffVisualSelectionUIProvider::Instance->spawnedStuffVisualSelectionUI;
  title = TextNamed(*window, "Title");
  apply = TextNamed(*window->visualBars.front()->applyButton, "Label");
  ASSERT_TRUE(title && apply);
  EXPECT_EQ(title->text(), "Choisis ton look");
  EXPECT_EQ(apply->text(), "Appliquer") << "a text the configuration does not carry stays the table's";
  EXPECT_EQ(FontOf(title), "Latin");
  ASSERT_TRUE(Play(*pilot, [] { return !StuffVisualSelectionUIProvider::IsShowed(); }, 10.0));
}

}  // namespace
}  // namespace PlayTest
