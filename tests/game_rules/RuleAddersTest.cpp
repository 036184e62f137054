/*
 * Checks that components which add rules to a weighted generator do so at the right game event and
 * take them back when destroyed. Builder and stuff adders apply a close rule on waking and an open
 * rule once the thing they follow reports; the shelf's adder adds rules on item events. Rules
 * apply in the order they were added, so a resulting weight shows both which rules are present and
 * their order. The generator belongs to the fixture and lives on while adders and shelves are
 * destroyed and rebuilt.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Core/Businesses/RoomBuilder.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Generation/Helpers/ItemHolderRuleAdder_ItemType.h"
#include "game/Core/Generation/Helpers/ItemHolderRuleAdder_String.h"
#include "game/Core/Generation/Helpers/OnRoomBuilded_RuleAdder_String.h"
#include "game/Core/Generation/Helpers/OnStuffBuilt_RuleAdder_ItemType.h"
#include "game/Core/Generation/Helpers/OnStuffBuilt_RuleAdder_String.h"
#include "game/Core/Generation/Helpers/OnStuffDisplayedRuleAdder_ItemType.h"
#include "game/Core/Generation/Helpers/OnStuffDisplayedRuleAdder_String.h"
#include "game/Core/Generation/Helpers/OnUpgradeStuffDisplayedRuleAdder_ItemData.h"
#include "game/Core/Generation/Helpers/OnUpgradeStuffDisplayedRuleAdder_ItemType.h"
#include "game/Core/Generation/Helpers/OnUpgradeStuffDisplayedRuleAdder_String.h"
#include "game/Core/Generation/Helpers/OnUpgradeStuffDisplayedRuleChanger_String.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "test_support/WorldFixture.h"

using namespace Core;
using namespace Core::Generation;
using namespace Core::Interactable;
using Engine::GameObject;
using Engine::Ptr;
using Kind = GenerationRuleCalculateType;

namespace {

using Rule = WeightedGeneratorRuleBase<std::string>;
// Makes a rule with a single part. Set replaces the running weight, Constant adds to it, and
// Percent adds that share of the authored weight: 50 on an authored 20 adds 10, whatever the
// weight is by then.
std::shared_ptr<Rule> R(const std::string& value, float weight, Kind kind) {
  return std::make_shared<Rule>(Rule::PartList{{value, weight, kind}});
}

class AdderTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    gen.default_DataToGeneration->emplace_back("a", 20);
    gen.default_DataToGeneration->emplace_back("b", 50);
  }
  // Index 0 is a and 1 is b, in the order SetUp lists them. The weights are asked for anew on each
  // call, so a rule change shows at once.
  float W(size_t i = 0) { return gen.GetGeneratedValues().at(i).second; }

  // Built inactive, so that its fields are set before it wakes up.
  template <class T>
  Ptr<T> Make(const std::function<void(T&)>& setup, GameObject* on = nullptr) {
    // With on given, the component joins an existing object, which is switched off and on around
    // it. An adder that looks for a holder on its own object needs this.
    auto go = on ? Ptr<GameObject>(on) : GameObject::Create("Adder");
    go->SetActive(false);
    auto c = go->AddComponent<T>();
    setup(*c);
    go->SetActive(true);
    return c;
  }

  String_WeightedGenerator gen;
  // The close rule shuts "a"; the open rule comes after it and adds 30, so order shows in the weight.
  std::shared_ptr<Rule> closeRule = R("a", 0, Kind::Set);
  // In this order 20 becomes 0, then 30. The other way round it would become 50, then 0.
  std::shared_ptr<Rule> openRule = R("a", 30, Kind::Constant);
};

TEST_F(AdderTest, StuffBuiltInAnEarlierRunOpensWhileLoadingAndHearsOneEventOnly) {
  auto builder = GameObject::Create("Stuff")->AddComponent<StuffBuilder>();
  builder->isBuilded = true;  // the save says built
  auto adder = Make<OnStuffBuilt_RuleAdder_String>([&](auto& a) {
    a.stuffBuilder = builder;
    a.targetGenerator = &gen;
    a.closeRule = closeRule;
    a.openRule = openRule;
  });
  // The adder closed a on waking; the builder has not reported yet.
  EXPECT_FLOAT_EQ(W(), 0);
  builder->ManualStart();
  // ManualStart reports the saved building, and the open rule turns 0 into 30.
  EXPECT_FLOAT_EQ(W(), 30);
  builder->OnBuildComplete().Invoke(builder.get());
  builder->OnBuildImmediately().Invoke(builder.get());
  // Hearing either repeated event would have added 30 again and given 60.
  EXPECT_FLOAT_EQ(W(), 30);
  Engine::Object::DestroyImmediate(adder->gameObject());
  // Both rules are taken back, so the authored 20 returns.
  EXPECT_FLOAT_EQ(W(), 20);
  EXPECT_FLOAT_EQ(W(1), 50);
}

TEST_F(AdderTest, StuffBuiltDuringPlayOpensAndCopyMakesANewRule) {
  auto builder = GameObject::Create("Stuff")->AddComponent<StuffBuilder>();
  builder->ManualStart();
  auto adder = Make<OnStuffBuilt_RuleAdder_String>([&](auto& a) {
    a.stuffBuilder = builder;
    a.targetGenerator = &gen;
    a.closeRule = closeRule;
    a.openRule = openRule;
  });
  EXPECT_FLOAT_EQ(W(), 0);
  builder->Build();
  EXPECT_FLOAT_EQ(W(), 30);

  adder->CopyCloseRuleToOpenRule();
  // Compares pointers: the open rule is a new object, not the close rule shared. The next check
  // shows that it acts alike, turning 20 into 0.
  EXPECT_NE(adder->openRule, closeRule);
  EXPECT_FLOAT_EQ(adder->openRule->AddRuleWeightToValue("a", 20, 20), 0);
}

TEST_F(AdderTest, RoomAdderFollowsTheRoomBuilder) {
  auto earlier = GameObject::Create("Old room")->AddComponent<RoomBuilder>();
  auto fresh = GameObject::Create("New room")->AddComponent<RoomBuilder>();
  // The second adder works on b, so the two rooms can be told apart on one generator.
  auto open2 = R("b", 10, Kind::Constant);
  Make<OnRoomBuilded_RuleAdder_String>([&](auto& a) {
    a.targetRoom = earlier;
    a.targetGenerator = &gen;
    a.closeRule = closeRule;
    a.openRule = openRule;
  });
  Make<OnRoomBuilded_RuleAdder_String>([&](auto& a) {
    a.targetRoom = fresh;
    a.targetGenerator = &gen;
    a.closeRule = R("b", 0, Kind::Set);
    a.openRule = open2;
  });
  // Init(true) marks the room as built earlier, which ManualStart then reports; Init(false) leaves
  // it waiting for Build and the animation. The adders were made beforehand, so they hear both
  // rooms.
  earlier->Init(true);
  earlier->ManualStart();
  fresh->Init(false);
  fresh->ManualStart();
  EXPECT_FLOAT_EQ(W(0), 30);
  EXPECT_FLOAT_EQ(W(1), 0);
  fresh->Build();
  Advance(1.0);
  EXPECT_FLOAT_EQ(W(1), 0);  // the walls are still flying in
  Advance(1.5);
  EXPECT_FLOAT_EQ(W(1), 10);
}

TEST_F(AdderTest, AuthoringFindsTheBuildersInTheHierarchy) {
  auto roomGo = GameObject::Create("Room");
  auto room = roomGo->AddComponent<RoomBuilder>();
  auto adderGo = GameObject::Create("Adders");
  adderGo->transform()->SetParent(roomGo->transform(), false);
  auto stuffGo = GameObject::Create("Stuff");
  stuffGo->transform()->SetParent(adderGo->transform(), false);
  stuffGo->SetActive(false);
  auto stuff = stuffGo->AddComponent<StuffBuilder>();
  auto roomAdder = adderGo->AddComponent<OnRoomBuilded_RuleAdder_String>();
  auto stuffAdder = adderGo->AddComponent<OnStuffBuilt_RuleAdder_String>();
  // The room is found on the parent object and the stuff on a child, although that child is
  // inactive.
  roomAdder->OnValidate();
  stuffAdder->OnValidate();
  EXPECT_EQ(roomAdder->targetRoom, room);
  EXPECT_EQ(stuffAdder->stuffBuilder, stuff);
}

TEST_F(AdderTest, ItemDataStuffAdderWorksOnItemGenerators) {
  ItemData_WeightedGenerator items;
  ItemData bun, cake;
  items.default_DataToGeneration->emplace_back(&bun, 10);
  items.default_DataToGeneration->emplace_back(&cake, 10);
  using ItemRule = WeightedGeneratorRuleBase<Ptr<ItemData>>;
  auto builder = GameObject::Create("Oven")->AddComponent<StuffBuilder>();
  auto adder = Make<OnStuffBuilt_RuleAdder_ItemType>([&](auto& a) {
    a.stuffBuilder = builder;
    a.targetGenerator = &items;
    a.closeRuleData = std::make_shared<ItemRule>(ItemRule::PartList{{&cake, 0, Kind::Set}});
    // A Set of -1 brings back the authored weight of 10 and does not make it negative.
    a.openRuleData = std::make_shared<ItemRule>(ItemRule::PartList{{&cake, -1, Kind::Set}});
  });
  EXPECT_FLOAT_EQ(items.GetGeneratedValues()[1].second, 0);
  builder->Build();
  EXPECT_FLOAT_EQ(items.GetGeneratedValues()[1].second, 10);
  Engine::Object::DestroyImmediate(adder->gameObject());
  EXPECT_FLOAT_EQ(items.GetGeneratedValues()[1].second, 10);
}

// Equipment with two levels; level 1 offers two styles.
class StuffTest : public AdderTest {
 protected:
  void SetUp() override {
    AdderTest::SetUp();
    stuffGo = GameObject::Create("Counter");
    stuff = stuffGo->AddComponent<UpgradableStuff>();
    // Levels 1 to 3 each offer Style_1 to Style_3, so a test can display a real style for which
    // its rule table has no entry.
    for (int level = 1; level <= 3; ++level) {
      auto u = std::make_shared<StuffUpgrade>();
      u->level = level;
      u->settings = {StuffSettings{StyleType::Style_1, 100, 1, nullptr}, StuffSettings{StyleType::Style_2, 150, 2, nullptr},
                     StuffSettings{StyleType::Style_3, 200, 3, nullptr}};
      stuff->upgrades.push_back(u);
    }
  }
  // The saved state is written first, because Init reads it and Build then displays it. Level 0
  // counts as not built, so the display event carries false.
  void ShowAt(int level, StyleType style) {
    stuff->saveData.level = level;
    stuff->saveData.stuffStyle = style;
    stuff->Init();
    stuff->Build();
  }

  Ptr<GameObject> stuffGo;
  Ptr<UpgradableStuff> stuff;
};

TEST_F(StuffTest, DisplayedOnceOpensOnTheFirstShownDisplayOnly) {
  auto adder = Make<OnStuffDisplayedRuleAdder_String>([&](auto& a) {
    a.targetUpgradableStuff = stuff;
    a.targetGenerator = &gen;
    a.closeRule = closeRule;
    a.openRule = openRule;
  });
  ShowAt(0, StyleType::Style_1);  // not built: displayed with false
  EXPECT_FLOAT_EQ(W(), 0);
  stuff->StartUpgrade();
  stuff->CompleteUpgrade(StyleType::Style_2);
  EXPECT_FLOAT_EQ(W(), 30);
  stuff->StartUpgrade();
  stuff->CompleteUpgrade(StyleType::Style_1);
  // Level 2 was displayed too, but the open rule is not added again; that would give 60.
  EXPECT_FLOAT_EQ(W(), 30);
  Engine::Object::DestroyImmediate(adder->gameObject());
  EXPECT_FLOAT_EQ(W(), 20);
}

TEST_F(StuffTest, DisplayedOnceDestroyedBeforeAnyDisplayTakesOnlyItsCloseRule) {
  auto other = R("a", 5, Kind::Constant);
  // Added ahead of the adder's rule: 20 + 5 = 25, which the close rule then sets to 0. Once the
  // adder is destroyed 25 returns, so it took back its own rule and did not clear the generator.
  gen.AddRule(other);
  auto adder = Make<OnStuffDisplayedRuleAdder_String>([&](auto& a) {
    a.targetUpgradableStuff = stuff;
    a.targetGenerator = &gen;
    a.closeRule = closeRule;
    a.openRule = openRule;
  });
  EXPECT_FLOAT_EQ(W(), 0);
  Engine::Object::DestroyImmediate(adder->gameObject());
  EXPECT_FLOAT_EQ(W(), 25);
  ShowAt(1, StyleType::Style_1);  // no longer heard
  EXPECT_FLOAT_EQ(W(), 25);
}

TEST_F(StuffTest, DisplayedOnceOverItemData) {
  ItemData_WeightedGenerator items;
  ItemData tea;
  items.default_DataToGeneration->emplace_back(&tea, 40);
  using ItemRule = WeightedGeneratorRuleBase<Ptr<ItemData>>;
  Make<OnStuffDisplayedRuleAdder_ItemType>([&](auto& a) {
    a.targetUpgradableStuff = stuff;
    a.targetGenerator = &items;
    a.closeRuleData = std::make_shared<ItemRule>(ItemRule::PartList{{&tea, 0, Kind::Set}});
    a.openRuleData = std::make_shared<ItemRule>(ItemRule::PartList{{&tea, 50, Kind::Percent}});
  });
  ShowAt(2, StyleType::Style_3);
  // The close rule set 0, yet 50 percent gives 20, as it is taken from the authored 40. Taken from
  // the running weight, it would leave 0.
  EXPECT_FLOAT_EQ(items.GetGeneratedValues()[0].second, 20);
}

using StyleRule = OnUpgradeStuffDisplayedRuleAdder_String::UpgradeStuffRuleStyle;
using RuleNode = UpgradableNode<StyleRule>;

TEST_F(StuffTest, PerUpgradeAddsTheRuleOfEachDisplayedLevelAndStyleAfterTheOthers) {
  auto l1any = R("a", 10, Kind::Constant);
  // Would give 99 if it were picked, but the None entry ahead of it takes Style_2 first.
  auto l1s2 = R("a", 99, Kind::Constant);
  auto l2s1 = R("a", 50, Kind::Percent);
  auto adder = Make<OnUpgradeStuffDisplayedRuleAdder_String>([&](auto& a) {
    a.targetUpgradableStuff = stuff;
    a.targetGenerator = &gen;
    a.closeRule = closeRule;
    // A None entry listed first matches every style.
    a.openRules = {RuleNode(1, {std::make_shared<StyleRule>(StyleType::None, l1any),
                                std::make_shared<StyleRule>(StyleType::Style_2, l1s2)}),
                   RuleNode(2, {std::make_shared<StyleRule>(StyleType::Style_1, l2s1)}),
                   RuleNode(3, {std::make_shared<StyleRule>(StyleType::Style_1, l2s1)})};
  });
  ShowAt(0, StyleType::Style_1);
  EXPECT_FLOAT_EQ(W(), 0);
  EXPECT_TRUE(adder->cachedOpenRules.empty());

  stuff->StartUpgrade();
  stuff->CompleteUpgrade(StyleType::Style_2);
  EXPECT_FLOAT_EQ(W(), 10);
  stuff->StartUpgrade();
  stuff->CompleteUpgrade(StyleType::Style_1);
  EXPECT_FLOAT_EQ(W(), 20);  // 0, + 10, + 50 % of 20
  stuff->Build();            // the same level and style once more
  EXPECT_FLOAT_EQ(W(), 30);
  // l2s1 is listed twice because a display adds its rule again even when level and style are
  // unchanged.
  EXPECT_EQ(adder->cachedOpenRules, (std::vector<std::shared_ptr<Rule>>{l1any, l2s1, l2s1}));

  // Level 3 in a style without an entry and without a None entry adds nothing.
  stuff->StartUpgrade();
  stuff->CompleteUpgrade(StyleType::Style_3);
  EXPECT_EQ(adder->cachedOpenRules.size(), 3u);
  EXPECT_FLOAT_EQ(W(), 30);

  // Takes back the close rule and the three recorded additions, repeats included; one l2s1 left
  // behind would read 30.
  Engine::Object::DestroyImmediate(adder->gameObject());
  EXPECT_FLOAT_EQ(W(), 20);
}

TEST_F(StuffTest, PerUpgradeClosedFormsOverItemKindsAndData) {
  // The empty setup leaves no stuff to follow, so waking logs an error and caches no rule.
  auto kinds = Make<OnUpgradeStuffDisplayedRuleAdder_ItemType>([&](auto&) {});
  auto datas = Make<OnUpgradeStuffDisplayedRuleAdder_ItemData>([&](auto&) {});
  EXPECT_TRUE(kinds->cachedOpenRules.empty());
  EXPECT_TRUE(datas->cachedOpenRules.empty());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "has no upgradable stuff to follow"));
}

TEST_F(StuffTest, RuleChangerSwapsTheStepsRuleForItsNextRunOnly) {
  auto step = GameObject::Create("Step")->AddComponent<InteractionBehavior::StringRuleAdder_InteractionBehavior>();
  step->targetGenerator = &gen;
  step->addRule = openRule;
  auto setTo5 = R("a", 5, Kind::Set);
  Make<OnUpgradeStuffDisplayedRuleChanger_String>([&](auto& c) {
    c.targetUpgradableStuff = stuff;
    c.stringRuleAdder = step;
    c.rules = {RuleNode(1, {std::make_shared<StyleRule>(StyleType::Style_1, setTo5)})};
  });
  step->DoNeedInteraction();
  EXPECT_FLOAT_EQ(W(), 50);
  ShowAt(1, StyleType::Style_2);  // no entry for this style
  EXPECT_EQ(step->addRule, openRule);
  ShowAt(1, StyleType::Style_1);
  // The rule is swapped at once, but the weight stays at 50 until the step runs.
  EXPECT_EQ(step->addRule, setTo5);
  EXPECT_FLOAT_EQ(W(), 50);
  step->DoNeedInteraction();
  EXPECT_FLOAT_EQ(W(), 5);
  step->ChangeRule(openRule);
  step->DoNeedInteraction();
  // Three rules now apply in order: 20 + 30 = 50, set to 5, then + 30 = 35.
  EXPECT_FLOAT_EQ(W(), 35);  // the rule added before stays
}

class HolderAdderTest : public AdderTest {
 protected:
  void SetUp() override {
    AdderTest::SetUp();
    BuildShelf();
  }
  // The shelf of one location load: a holder and its rule adder.
  void BuildShelf() {
    // Overwrites the fixture's handles without destroying what they pointed to, so a test that
    // still needs the earlier shelf must save them first. The rule objects are fixture members,
    // and shelves built in turn share them.
    holderGo = GameObject::Create("Shelf");
    holder = holderGo->AddComponent<InteractableItems::ItemHolder>();
    for (int i = 0; i < 3; ++i) {
      auto slot = GameObject::Create("Slot");
      slot->transform()->SetParent(holderGo->transform(), false);
      holder->slots.push_back(slot->AddComponent<InteractableItems::ItemSlot>());
    }
    adder = Make<ItemHolderRuleAdder_String>(
        [&](auto& a) {
          a.onItemAdded_Rules = {{&gen, {addA, setB}}};
          a.onFirstItemAdded_Rules = {{&gen, {plusB}}};
          a.onItemAvailable_Rules = {{&gen, {}}};
          a.onItemRemoved_Rules = {{&gen, {addA2}}};
          a.onLastItemRemoved_Rules = {{&gen, {plusB}}};
        },
        holderGo.get());
  }
  Ptr<InteractableItems::Items::Item> NewItem() {
    auto item = GameObject::Create("Item")->AddComponent<InteractableItems::Items::Item>();
    item->SetItemData(&data);
    item->SetType(data.type);
    item->Init();
    return item;
  }

  ItemData data;
  std::shared_ptr<Rule> addA = R("a", 1, Kind::Constant);
  std::shared_ptr<Rule> addA2 = R("a", 2, Kind::Constant);
  std::shared_ptr<Rule> setB = R("b", 10, Kind::Set);
  std::shared_ptr<Rule> plusB = R("b", 2, Kind::Constant);
  Ptr<GameObject> holderGo;
  Ptr<InteractableItems::ItemHolder> holder;
  Ptr<ItemHolderRuleAdder_String> adder;
};

TEST_F(HolderAdderTest, EveryEventAddsItsRulesAgainAndDestroyTakesBackEveryAddition) {
  std::vector<Ptr<InteractableItems::Items::Item>> items = {NewItem(), NewItem(), NewItem()};
  holder->AddItem(items[0].get());
  // Set to 10, then + 2. In the other order, 52 would be replaced by 10.
  EXPECT_FLOAT_EQ(W(1), 12);  // the item-added rules come before the first-item rules
  for (size_t i = 1; i < items.size(); ++i) holder->AddItem(items[i].get());
  for (auto& item : items) holder->RemoveItem(item.get());
  EXPECT_EQ(adder->AddedCount(&gen, addA), 3);
  EXPECT_EQ(adder->AddedCount(&gen, setB), 3);
  EXPECT_EQ(adder->AddedCount(&gen, addA2), 3);
  EXPECT_EQ(adder->AddedCount(&gen, plusB), 2);  // first added once, last removed once
  // 20, + 3 x 1 for the items added, + 3 x 2 for those removed.
  EXPECT_FLOAT_EQ(W(0), 29);
  // Each later item set b to 10 again and wiped out the first + 2; the last removal put 2 on top
  // once more.
  EXPECT_FLOAT_EQ(W(1), 12);

  // Destroys the component alone, so the shelf can still take the item added below.
  Engine::Object::DestroyImmediate(adder.get());
  EXPECT_FLOAT_EQ(W(0), 20);
  EXPECT_FLOAT_EQ(W(1), 50);
  holder->AddItem(items[0].get());  // no longer heard
  EXPECT_FLOAT_EQ(W(0), 20);
}

TEST_F(HolderAdderTest, StaticRemoveTakesOneOccurrencePerListedRule) {
  holder->AddItem(NewItem().get());
  holder->AddItem(NewItem().get());
  EXPECT_FLOAT_EQ(W(0), 22);
  // One addA goes although two were added, so 22 becomes 21.
  ItemHolderRuleAdder_String::RemoveRule(adder->onItemAdded_Rules);
  EXPECT_FLOAT_EQ(W(0), 21);
}

// The static removal takes back an adder's own addition, so that adder does not take it a second
// time, at another adder's expense, when it is destroyed.
TEST_F(HolderAdderTest, StaticRemoveGoesThroughTheAddersRecord) {
  // BuildShelf reassigns the fixture's handles, so the first shelf and its adder are kept here.
  auto firstShelf = holderGo;
  auto firstAdder = adder;
  holder->AddItem(NewItem().get());
  BuildShelf();
  holder->AddItem(NewItem().get());
  EXPECT_FLOAT_EQ(W(0), 22);
  // Both adders added the same addA object, so the generator's weights cannot show whose addition
  // went. The adders' own counts do: the first falls to 0 and the second stays at 1.
  ItemHolderRuleAdder_String::RemoveRule(firstAdder->onItemAdded_Rules);
  EXPECT_FLOAT_EQ(W(0), 21);
  EXPECT_EQ(firstAdder->AddedCount(&gen, addA), 0);
  EXPECT_EQ(adder->AddedCount(&gen, addA), 1);
  // Its count for addA is already 0, so destroying it takes away no more of that rule.
  Engine::Object::DestroyImmediate(firstShelf.get());
  EXPECT_FLOAT_EQ(W(0), 21) << "the second shelf's addition stays";
  Engine::Object::DestroyImmediate(holderGo.get());
  EXPECT_FLOAT_EQ(W(0), 20);
}

TEST_F(HolderAdderTest, WithoutAHolderOnItsObjectItReportsAndAddsNothing) {
  // Placed on a new object without a holder: the adder logs the problem and its holder reference
  // stays null.
  auto lone = Make<ItemHolderRuleAdder_ItemType>([](auto&) {});
  EXPECT_FALSE(lone->itemsHolderBase);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "has no item holder on its object"));
}

// Shared generators outlive location loads: after any number of loads the odds are the authored ones.
TEST_F(HolderAdderTest, ReloadingTheLocationDoesNotDriftTheOdds) {
  for (int load = 0; load < 3; ++load) {
    holder->AddItem(NewItem().get());
    holder->AddItem(NewItem().get());
    // The adder goes with the object and takes back its rules. Were the two addA additions kept,
    // the weight would read 22, then 24, then 26.
    Engine::Object::DestroyImmediate(holderGo.get());
    EXPECT_FLOAT_EQ(W(0), 20) << "load " << load;
    EXPECT_FLOAT_EQ(W(1), 50) << "load " << load;
    BuildShelf();
  }
}

}  // namespace
