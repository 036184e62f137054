// The reward cards every screen shows for a consumable item, and the card frame that holds one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Factory.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/ConsumableItems/GemCurrencyConsumableItem.h"
#include "game/Core/ConsumableItems/MonowheelConsumableItem.h"
#include "game/Core/ConsumableItems/UpdatableMoneyConsumableItem.h"
#include "game/Core/UI/Items/ConsumableItemParticleHelper.h"
#include "game/Core/UI/Items/ConsumableItemView.h"
#include "game/Core/UI/Items/ConsumableItemViewBuilder.h"
#include "game/Core/UI/Items/CurrencyConsumableItemUI.h"
#include "game/Core/UI/Items/TimeBasedConsumableItemUI.h"
#include "game/Core/UI/Items/UpdatableMoneyConsumableItemUI.h"
#include "game/Infrastructure/Currency/AllCurrenciesData.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/WorldFixture.h"

namespace {

namespace CI = Core::ConsumableItems;
namespace Cards = Core::UI::ConsumableItems;
using Engine::Ptr;
using Infrastructure::Currencies::CurrencyType;
using TimeCard = Cards::TimeBasedConsumableItemUI;

// Wraps a single card component in a template, the form in which a consumable item names the card
// to show for it. The key identifies the template, so each card type needs its own.
template <class Card>
Engine::Template CardTemplate(const char* key) {
  return Engine::UI::UITemplate(key, [](Engine::GameObject& root) { root.AddComponent<Card>(); });
}

// Sets up the services the cards look up and one gem pack to show. A test either makes a bare card
// with MakeCard and calls Init on it, or lets the builder create whole frames from ViewTemplate.
// In both cases the card writes into widgets it is handed and doesn't own.
class RewardCardsTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    // The locator is set up before anything is registered with it.
    locator->Init();
    gemSprite = std::make_shared<Engine::Rendering::Sprite>();
    // Gem is the only currency with an icon here, so a card that shows this sprite must have
    // looked it up by its currency.
    currencies.currenciesData = {{CurrencyType::Gem, gemSprite}};
    locator->Register(&globalData);
    locator->Register(&currency);
    locator->Register(&currencies);
    gems.uniqueID = "gems";
    gems.currency = {CurrencyType::Gem, 1500};
    gems.descriptionFormat = "{0}";
    gems.iconTemplate = CardTemplate<Cards::CurrencyConsumableItemUI>("test_currency_card");
  }
  void TearDown() override {
    // The locator is given the addresses of fixture members, so it is dropped while they are still
    // alive, and before the world goes down.
    locator.reset();
    WorldTest::TearDown();
  }
  // A card of `T` on its own, under a slot, with the widgets a screen would hand it.
  template <class T>
  Ptr<T> MakeCard(Cards::Context& context, bool withIcon = true) {
    // Fills the caller's context but doesn't run Init, so a test can still change the card or the
    // widgets first. The widgets hang under the slot beside the card and not under it, and so they
    // outlive a destroyed card.
    auto slot = Engine::UI::CreateUIObject("Slot");
    context.infoText = Engine::UI::CreateUIObject("Info", slot->transform())->AddComponent<Engine::UI::Text>();
    if (withIcon) context.currencyIcon = Engine::UI::CreateUIObject("Currency", slot->transform())->AddComponent<Engine::UI::Image>();
    context.timerIcon = Engine::UI::CreateUIObject("Timer", slot->transform())->AddComponent<Engine::UI::Image>();
    context.skinIcon = Engine::UI::CreateUIObject("Skin", slot->transform())->AddComponent<Engine::UI::Image>();
    return Engine::UI::CreateUIObject("Card", slot->transform())->AddComponent<T>();
  }
  // The frame of the card views, with the three icons.
  Engine::Template ViewTemplate() {
    // Holds no card of its own, just an empty parent for one; the card comes from the item's
    // iconTemplate when a view is built.
    return Engine::UI::UITemplate("test_item_view", [](Engine::GameObject& frame) {
      auto view = frame.AddComponent<Cards::ConsumableItemView>();
      view->iconParent = Engine::UI::CreateUIObject("Icon", frame.transform())->transform();
      view->descriptionText = Engine::UI::CreateUIObject("Amount", frame.transform())->AddComponent<Engine::UI::Text>();
      view->currencyIcon = Engine::UI::CreateUIObject("Currency", frame.transform())->AddComponent<Engine::UI::Image>();
    });
  }
  // A widget that was never handed over counts as not shown, so the checks also work for a context
  // without a currency icon.
  static bool Active(const Ptr<Engine::UI::Image>& widget) { return widget && widget->gameObject()->activeSelf(); }

  Infrastructure::Services::GlobalData globalData;
  Infrastructure::Currencies::CurrencyDataStore currency;
  Infrastructure::Currencies::AllCurrenciesData currencies;
  std::shared_ptr<Engine::Rendering::Sprite> gemSprite;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  CI::GemCurrencyConsumableItem gems;
};

// The cases cover the edges of each format: 90 seconds in minutes alone keeps a fraction (90 / 60
// = 1.5), and hours don't wrap into days. 90061 is 25 × 3600 + 60 + 1, hence 25:01:01, and 360000
// gives three digits of hours.
TEST_F(RewardCardsTest, TimeCardsWriteTheDurationInTheirFormat) {
  struct Case {
    float seconds;
    TimeCard::TimerFormat format;
    const char* text;
  };
  for (const Case& c : {Case{59, TimeCard::TimerFormat::Format_00_00_00, "00:00:59"},
                        Case{59, TimeCard::TimerFormat::Format_0h_0m_0s, "0h 0m 59s"},
                        Case{90, TimeCard::TimerFormat::Format_0m, "1.5m"},
                        Case{5400, TimeCard::TimerFormat::Format_0h_0m, "1h 30m"},
                        Case{90061, TimeCard::TimerFormat::Format_00_00_00, "25:01:01"},
                        Case{360000, TimeCard::TimerFormat::Format_00_00_00, "100:00:00"}}) {
    CI::MonowheelConsumableItem ride;
    ride.descriptionFormat = "{0}";
    ride.SetDuration_seconds(c.seconds);
    Cards::Context context;
    auto card = MakeCard<TimeCard>(context);
    // Has to come before Init, which writes the text.
    card->SetTimerFormat(c.format);
    card->Init(&ride, context);
    EXPECT_EQ(context.infoText->text(), c.text) << c.seconds;
    EXPECT_TRUE(Active(context.timerIcon));
    EXPECT_FALSE(Active(context.currencyIcon));
    EXPECT_FALSE(Active(context.skinIcon));
  }
}

TEST_F(RewardCardsTest, ATimeCardWithoutAFormatLogsAndWritesNothing) {
  CI::MonowheelConsumableItem ride;
  ride.descriptionFormat = "{0}";
  ride.SetDuration_seconds(60);
  Cards::Context context;
  auto card = MakeCard<TimeCard>(context);
  card->SetTimerFormat(TimeCard::TimerFormat::None);
  // Clears the text, so an empty result afterwards means the card added nothing.
  context.infoText->SetText("");
  // Starts before Init, because it can only hold what is logged while it exists.
  Engine::LogCapture capture;
  card->Init(&ride, context);
  EXPECT_EQ(context.infoText->text(), "");
  EXPECT_TRUE(capture.Contains("<color=red>Timer text format not selected."));
}

TEST_F(RewardCardsTest, ACurrencyCardShowsItsAmountAndTheCurrencysIconWhenGivenOne) {
  for (bool withIcon : {false, true}) {
    Cards::Context context;
    auto card = MakeCard<Cards::CurrencyConsumableItemUI>(context, withIcon);
    // The card has a format of its own besides the item's. The amount 1500 is shortened to 1.5k
    // and the x shows that the card's format was used.
    card->descriptionTextFormat = "x{0}";
    card->Init(&gems, context);
    EXPECT_EQ(context.infoText->text(), "x1.5k") << withIcon;
    EXPECT_FALSE(Active(context.timerIcon));
    EXPECT_FALSE(Active(context.skinIcon));
    if (withIcon) {
      EXPECT_TRUE(Active(context.currencyIcon));
      EXPECT_EQ(context.currencyIcon->sprite(), gemSprite);
    }
    // The card fills its slot.
    auto* rect = Engine::UI::RectOf(*card->gameObject());
    EXPECT_EQ(rect->anchorMin(), Engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect->anchorMax(), Engine::Vector2(1.0f, 1.0f));
    // With the anchors on opposite corners, a size delta of zero means exactly the size of the
    // slot, whatever that size is.
    EXPECT_EQ(rect->sizeDelta(), Engine::Vector2(0.0f, 0.0f));
  }
}

TEST_F(RewardCardsTest, TheUpdatableMoneyCardFollowsItsPackUntilDestroyed) {
  CI::UpdatableMoneyConsumableItem pack;
  pack.uniqueID = "pack";
  pack.descriptionFormat = "{0}";
  pack.currency = {CurrencyType::BlueMoney, 0};
  // Half of the next area's cost is the size of the pack, so 3000 gives 1500 and 5000 gives 2500.
  pack.spendAreaCostMultiplier = 0.5f;
  auto& cost = globalData.saveData->nextSpendAreaCost;
  cost.SetValue({CurrencyType::BlueMoney, 1000});
  pack.Init();
  cost.currentValue = {CurrencyType::BlueMoney, 3000};  // changed without a report: only a forced update sees it
  Cards::Context context;
  auto card = MakeCard<Cards::UpdatableMoneyConsumableItemUI>(context, false);
  // Init forces the update, which is why the text already follows 3000 and not the 1000 that was
  // reported before.
  card->Init(&pack, context);
  EXPECT_EQ(context.infoText->text(), "1.5k") << "sized again at once";

  // Waits out the pack's update interval with a second to spare, so the next reported cost is
  // taken up.
  Advance(pack.updateIntervalInSeconds + 1.0);
  cost.SetValue({CurrencyType::BlueMoney, 5000});
  EXPECT_EQ(context.infoText->text(), "2.5k");

  Engine::Ptr<Engine::UI::Text> info = context.infoText;
  Engine::Object::Destroy(card->gameObject());
  // Gives the destruction a frame to take effect before the cost changes again.
  Step();
  // A mark that no card would write, so any later update from the card would be seen.
  info->SetText("-");
  Advance(pack.updateIntervalInSeconds + 1.0);
  cost.SetValue({CurrencyType::BlueMoney, 8000});
  // The pack itself still follows the cost, 8000 × 0.5 = 4000, so the text stays put because the
  // card let go and not because nothing changed.
  EXPECT_EQ(pack.currency.value, 4000u);
  EXPECT_EQ(info->text(), "-") << "a destroyed card no longer follows";
}

TEST_F(RewardCardsTest, OneBuilderMakesIndependentViewsAndParticlesMatchTheExactKind) {
  CI::CurrencyConsumableItem money;
  money.currency = {CurrencyType::BlueMoney, 250000};
  money.descriptionFormat = "{0}";
  // Both packs use the same card template, which makes a card shared between the two views show up
  // as a wrong amount.
  money.iconTemplate = gems.iconTemplate;
  auto parent = Engine::UI::CreateUIObject("List");
  std::vector<Ptr<Cards::ConsumableItemView>> views;
  Cards::ConsumableItemViewBuilder builder;
  const Engine::Template view = ViewTemplate();
  builder.Construct(&gems, view, parent->transform()).AddToList(views);
  // The builder is used again for a second view. Leaving out the icon must touch only the view
  // under construction, not the one already in the list.
  builder.Construct(&money, view, parent->transform()).WithoutCurrencyIcon().AddToList(views);
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0]->descriptionText->text(), "1.5k");
  EXPECT_EQ(views[1]->descriptionText->text(), "250k");
  EXPECT_TRUE(Active(views[0]->currencyIcon)) << "the first view keeps its icon";
  EXPECT_FALSE(Active(views[1]->currencyIcon));
  // Get returns the view from the latest Construct, so it has to be read before the next one
  // starts.
  EXPECT_EQ(builder.Get(), views[1].get());
  EXPECT_TRUE(views[0]->consumableItemUI) << "each view holds its own card";

  // Effects set up for plain currency packs only: a gem pack (a derived kind) plays nothing.
  for (const auto& shown : views) {
    auto helper = shown->gameObject()->AddComponent<Cards::ConsumableItemParticleHelper>();
    auto sparks = Engine::GameObject::Create("Sparks")->AddComponent<Engine::ParticleSystem>();
    // Makes sure the effect is silent beforehand, so that playing can only come from Enable.
    sparks->Stop();
    helper->particleSettings = {{typeid(CI::CurrencyConsumableItem), {sparks}}};
    helper->Enable();
    // Expected true for the money view and false for the gem view, although both have the same
    // effect configured.
    EXPECT_EQ(sparks->isPlaying(), shown->WorkItem() == &money) << shown->WorkItem()->GetDescription();
  }
}

}  // namespace
