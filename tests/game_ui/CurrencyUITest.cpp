/*
 * Checks that the HUD counters show the balances held by the currency store. The fixture registers
 * the store with a service locator, then wakes a provider whose two bars are built from
 * CounterTemplate; adding currency to the store must change the text of the matching bar. The
 * tests also cover removing and remaking a bar, and a piggy bank counter that ignores the balances
 * and shows what it is handed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Factory.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Currency/CurrencyUI.h"
#include "game/Core/UI/UIProvider/CurrencyUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "UIFixture.h"

namespace {

using Core::UI::CurrencyUI;
using Core::UI::Providers::CurrencyUIProvider;
using Infrastructure::Currencies::CurrencyType;
using Panel = Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType;

// Builds a template for either counter class. The type and index are captured by value because the
// builder runs later, when the counter is instantiated, after this call's arguments are gone.
template <class Counter>
Engine::Template CounterTemplate(const std::string& key, CurrencyType type, int index) {
  return Engine::Template(key, [type, index](Engine::GameObject& bar) {
    auto counter = bar.AddComponent<Counter>();
    counter->currencyType = type;
    counter->siblingIndex = index;
    Engine::Ptr<Engine::GameObject> content = Engine::UI::CreateUIObject("Content", bar.transform());
    Engine::Ptr<Engine::GameObject> value = Engine::UI::CreateUIObject("Value", content->transform());
    counter->content = content;
    counter->valueText = value->AddComponent<Engine::UI::Text>();
  });
}

class CurrencyUITest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    MakeHud();
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    locator->Register(&globalData);
    locator->Register(&currency);
    provider = std::make_unique<CurrencyUIProvider>();
    provider->moneyBarPrefab = CounterTemplate<CurrencyUI>("money_bar", CurrencyType::BlueMoney, 0);
    provider->gemBarPrefab = CounterTemplate<CurrencyUI>("gem_bar", CurrencyType::Gem, 1);
    provider->ManualAwake();
  }
  void TearDown() override {
    // The provider goes while the locator still exists, the reverse of set-up, where the services
    // are registered before the provider wakes.
    provider.reset();
    locator.reset();
    UIFixture::TearDown();
  }
  static std::string Shown(const Engine::Ptr<CurrencyUI>& counter) { return counter->valueText->text(); }

  // Members are destroyed in reverse order, so these two, declared first, outlive the locator that
  // holds their addresses.
  Infrastructure::Services::GlobalData globalData;
  Infrastructure::Currencies::CurrencyDataStore currency;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  std::unique_ptr<CurrencyUIProvider> provider;
};

TEST_F(CurrencyUITest, CountersSitTopRightAndFollowTheirOwnCurrencyOnly) {
  provider->ManualStart();
  Core::CurrencyUICreator creator;
  // The counters already exist, so this must not add a third or fourth bar; the panel's child
  // count of 2 confirms it.
  creator.ManualStart();  // a second create is harmless
  auto money = provider->spawnedMoneyBar;
  auto gems = provider->spawnedGemBar;
  ASSERT_TRUE(money && gems);
  EXPECT_EQ(PanelOf(Panel::Top_Right)->childCount(), 2);
  EXPECT_EQ(PanelOf(Panel::Top_Right)->GetChild(0), money->transform());
  EXPECT_EQ(PanelOf(Panel::Top_Right)->GetChild(1), gems->transform());
  EXPECT_EQ(Shown(money), "200");
  EXPECT_EQ(Shown(gems), "0");

  struct Step {
    CurrencyType type;
    uint64_t add;
    const char* money;
    const char* gems;
  };
  // The rows build on each other from the opening 200: adding 799 gives 999, still written in
  // full, and 1 more gives 1000, written as 1.0k. The Bill row must leave both texts alone.
  for (const Step& s : {Step{CurrencyType::BlueMoney, 799, "999", "0"}, Step{CurrencyType::BlueMoney, 1, "1.0k", "0"},
                        Step{CurrencyType::Gem, 5, "1.0k", "5"}, Step{CurrencyType::Bill, 7, "1.0k", "5"}}) {
    currency.Add(s.type, s.add, "test");
    EXPECT_EQ(Shown(money), s.money);
    EXPECT_EQ(Shown(gems), s.gems);
  }
}

TEST_F(CurrencyUITest, DespawnUnregistersAndDestroysAndADestroyedCounterStopsListening) {
  CurrencyUIProvider::MoneyBar_Despawn();  // none yet: nothing
  CurrencyUIProvider::MoneyBar_Create();
  // A separate pointer to the object is needed because the provider's field is emptied at once,
  // while the object itself is gone after the next frame.
  Engine::Ptr<Engine::GameObject> bar(provider->spawnedMoneyBar->gameObject());
  const size_t registered = root->registeredUI.size();
  CurrencyUIProvider::MoneyBar_Despawn();
  EXPECT_FALSE(provider->spawnedMoneyBar);
  EXPECT_EQ(root->registeredUI.size(), registered - 1);
  Step();
  EXPECT_FALSE(bar);
  currency.Add(CurrencyType::BlueMoney, 1, "test");  // reaches no destroyed counter
  CurrencyUIProvider::MoneyBar_Create();
  // The new bar reads the balance when it is made: 200 plus the 1 added while no bar existed.
  EXPECT_EQ(Shown(provider->spawnedMoneyBar), "201");
}

TEST_F(CurrencyUITest, ThePiggyBankCounterShowsOnlyWhatItsWindowWrites) {
  auto piggy = Engine::Instantiate<Core::UI::PiggyBank_CurrencyUI>(
      CounterTemplate<Core::UI::PiggyBank_CurrencyUI>("piggy_bar", CurrencyType::BlueMoney, 0));
  // The dash marks text the counter has not touched. It must survive both waking and a change of
  // 50 in the currency; the direct call with 1500 then replaces it with 1.5k.
  piggy->valueText->SetText("-");
  piggy->ManualAwake();
  currency.Add(CurrencyType::BlueMoney, 50, "test");
  EXPECT_EQ(piggy->valueText->text(), "-");
  piggy->UpdateCurrencyValueText(1500);
  EXPECT_EQ(piggy->valueText->text(), "1.5k");
}

}  // namespace
