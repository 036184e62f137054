/*
 * Covers the look of machine models during an upgrade and the choice of slots that work for a
 * style. The first part runs an upgrade operation on one model and checks its entry's object
 * lists, mesh and animation. The second part drives a holder through the stuff's display, style
 * and completion signals. The holder matches the style against its records, switches slot objects
 * on or off, and passes the in-progress or finished look on to the models of its working slots.
 */
#include "MachineFixture.h"
#include "TestModel.h"
#include "game/Core/Interactions/AnimatedMachineHolder.h"
#include "game/Core/Interactable/MeshHolder.h"

using namespace AnimatedTests;
using Core::Interactions::AnimatedMachineHolder;
using Core::Interactions::AnimatedMachineSlot;
using Core::Interactions::AnimatedMachineUpgrade;
using Core::Interactions::StylizedAnimatedMachineUpgrade;

namespace {

// Same means that the object keeps the state it started with. Cases run from both inactive and
// active objects, so an operation that sets a state cannot pass as Same by luck.
enum class Want { On, Off, Same };

struct VisualCase {
  const char* operation;
  // enableOnUpgrade, showWhileUpgrade, hideWhileUpgrade, showAfterUpgrade, hideAfterUpgrade
  Want lists[5];
  // Whether the mesh filter shows the Style_2 mesh right after the operation.
  bool styleApplied;
  // Whether the mesh holder's animation sequence is running right after the operation.
  bool changeAnimation;
};

class ModelVisualTest : public MachineTest, public ::testing::WithParamInterface<VisualCase> {};

TEST_P(ModelVisualTest, UpgradeOperationsSwitchTheEntrysListsAndStyle) {
  const VisualCase& c = GetParam();
  for (bool startActive : {false, true}) {
    auto model = Engine::GameObject::Create("model")->AddComponent<TestModel>();
    auto entry = std::make_shared<Core::StuffUpgrade>();
    entry->level = 2;
    std::vector<Engine::Ptr<Engine::Transform>> objects;
    auto* lists = &entry->enableOnUpgrade;
    for (int i = 0; i < 5; ++i) {
      auto go = Engine::GameObject::Create("o" + std::to_string(i));
      go->SetActive(startActive);
      objects.push_back(go->transform());
      lists[i].push_back(go->transform());
    }
    Core::StuffVisualData style2;
    style2.style = StyleType::Style_2;
    style2.mesh = Engine::Mesh::Create("style2");
    auto visual = std::make_shared<Core::StuffVisual>();
    auto meshGo = Engine::GameObject::Create("mesh");
    meshGo->AddComponent<Engine::MeshFilter>();
    meshGo->AddComponent<Engine::MeshRenderer>();
    visual->meshHolder = meshGo->AddComponent<Core::Interactable::MeshHolder>();
    visual->visualData = {&style2};
    entry->stuffVisuals = {visual};
    entry->settings = {{StyleType::Style_2, 10, 1, nullptr}};
    model->upgrades = {entry};

    // The stuff shares the model's entry and stands at level 2 with Style_2, set before Init().
    // UpgradeVisualImmediately takes level and style from it, while the other two operations get
    // their values as arguments.
    auto stuff = Engine::GameObject::Create("stuff")->AddComponent<Core::UpgradableStuff>();
    stuff->upgrades = {entry};
    stuff->saveData.level = 2;
    stuff->saveData.stuffStyle = StyleType::Style_2;
    stuff->Init();

    const std::string op = c.operation;
    if (op == "UpgradeVisualImmediately") model->UpgradeVisualImmediately(*stuff);
    if (op == "UpgradeVisual") model->UpgradeVisual(2, StyleType::Style_2);
    if (op == "CompleteUpgrade") model->CompleteUpgrade(2);
    for (int i = 0; i < 5; ++i) {
      // For UpgradeVisual, list 2 is expected off in both passes, while list 3 is expected off in
      // the first pass and on in the second, as it started.
      bool expected = c.lists[i] == Want::On ? true : c.lists[i] == Want::Off ? false : startActive;
      EXPECT_EQ(objects[static_cast<size_t>(i)]->gameObject()->activeSelf(), expected) << op << " list " << i;
    }
    EXPECT_EQ(visual->meshHolder->MeshFilter()->sharedMesh == style2.mesh, c.styleApplied) << op;
    EXPECT_EQ(visual->meshHolder->animationSequence.IsActive(), c.changeAnimation) << op;
    model->CompleteUpgrade(7);  // no entry for the level: nothing happens
  }
}

// UpgradeVisual puts the "while" lists in force, and CompleteUpgrade reverses them before the
// "after" lists count: what was shown goes off and what was hidden comes back.
// UpgradeVisualImmediately goes straight to the finished look, so it leaves the "while" lists
// alone and swaps the mesh without an animation.
INSTANTIATE_TEST_SUITE_P(
    Operations, ModelVisualTest,
    ::testing::Values(
        VisualCase{"UpgradeVisualImmediately", {Want::On, Want::Same, Want::Same, Want::On, Want::Off}, true, false},
        VisualCase{"UpgradeVisual", {Want::On, Want::On, Want::Off, Want::Same, Want::Same}, true, true},
        VisualCase{"CompleteUpgrade", {Want::Same, Want::Off, Want::On, Want::On, Want::Off}, false, false}));

// Five slots, each with a child model, and four records over them. For Style_1 there are a (s[0],
// s[1]) and b (s[2]); for Style_2 there are b, c (s[3]) and d (s[0]), where d lists slots to
// switch off. No record names s[4], so it shows that the holder leaves foreign slots alone.
class MachineHolderTest : public MachineTest {
 protected:
  std::vector<Engine::Ptr<AnimatedMachineSlot>> s;  // s[0..4]
  std::vector<Engine::Ptr<TestModel>> models;
  std::shared_ptr<StylizedAnimatedMachineUpgrade> a, b, c, d;
  Engine::Ptr<Core::UpgradableStuff> stuff;
  Engine::Ptr<AnimatedMachineHolder> holder;
  std::shared_ptr<Core::StuffUpgrade> level1;

  void SetUp() override {
    MachineTest::SetUp();
    level1 = std::make_shared<Core::StuffUpgrade>();
    level1->level = 1;
    level1->settings = {{StyleType::Style_1, 5, 1, nullptr}, {StyleType::Style_2, 6, 1, nullptr}};
    stuff = Engine::GameObject::Create("stuff")->AddComponent<Core::UpgradableStuff>();
    stuff->upgrades = {level1};
    stuff->saveData.level = 1;
    stuff->saveData.stuffStyle = StyleType::Style_1;
    stuff->Init();
    for (int i = 0; i < 5; ++i) {
      auto go = Engine::GameObject::Create("slot" + std::to_string(i));
      auto model = Engine::GameObject::Create("model" + std::to_string(i));
      model->transform()->SetParent(go->transform(), false);
      auto m = model->AddComponent<TestModel>();
      m->manual = true;
      auto entry = std::make_shared<Core::StuffUpgrade>();
      entry->level = 1;
      // The "look" object starts inactive, so finding it active proves that a look was applied.
      // The "done" object below starts active and is hidden while an upgrade is in progress.
      entry->enableOnUpgrade = {Engine::GameObject::Create("look" + std::to_string(i))->transform()};
      entry->enableOnUpgrade[0]->gameObject()->SetActive(false);
      entry->hideWhileUpgrade = {Engine::GameObject::Create("done" + std::to_string(i))->transform()};
      m->upgrades = {entry};
      auto slot = go->AddComponent<AnimatedMachineSlot>();
      // Validation searches the slot's children, so the model must be parented and have its
      // component by now.
      slot->Validate();
      s.push_back(slot);
      models.push_back(m);
    }
    auto record = [](std::vector<StyleType> styles, std::vector<Engine::Ptr<AnimatedMachineSlot>> slots) {
      auto r = std::make_shared<StylizedAnimatedMachineUpgrade>();
      r->SupportedStyles = std::move(styles);
      r->Slots = std::move(slots);
      return r;
    };
    a = record({StyleType::Style_1}, {s[0], s[1]});
    b = record({StyleType::Style_1, StyleType::Style_2}, {s[2]});
    c = record({StyleType::Style_2}, {s[3]});
    d = record({StyleType::Style_2}, {s[0]});
    auto go = Engine::GameObject::Create("holder");
    // The object stays off while the fields are filled, so the holder wakes with its stuff and
    // records in place.
    go->SetActive(false);
    holder = go->AddComponent<AnimatedMachineHolder>();
    holder->upgradableStuff = stuff;
    // Level 1, then the records to switch off, then those to choose from. The order of the last
    // list matters, as the first record supporting the style wins: a before b for Style_1, b
    // before c for Style_2.
    holder->upgrades = {AnimatedMachineUpgrade{1, {d}, {a, b, c}}};
    go->SetActive(true);
  }

  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (const auto& slot : s) shown.push_back(slot->gameObject()->activeSelf());
    return shown;
  }
};

TEST_F(MachineHolderTest, FirstDisplayShowsTheFirstRecordOfTheStyleAndIgnoresLaterDisplays) {
  EXPECT_TRUE(s[0]->machine) << "validation finds the model among the children";
  EXPECT_EQ(holder->SlotsCount(), 0);
  stuff->onStuffDisplayed.Invoke(true);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false, true})) << "only the first Style_1 record; s4 is no record's";
  EXPECT_EQ(holder->Slots(), a->Slots);
  EXPECT_EQ(holder->slots, a->Slots) << "the public list is the working list";
  EXPECT_TRUE(models[0]->upgrades[0]->enableOnUpgrade[0]->gameObject()->activeSelf()) << "shown as finished";
  EXPECT_FALSE(models[2]->upgrades[0]->enableOnUpgrade[0]->gameObject()->activeSelf());

  // Switching the slot off by hand makes a second handling visible, since that would turn it on
  // again.
  s[0]->gameObject()->SetActive(false);
  stuff->onStuffDisplayed.Invoke(true);
  EXPECT_FALSE(s[0]->gameObject()->activeSelf()) << "later displays are not handled";
}

TEST_F(MachineHolderTest, HiddenAtFirstThenStyleChangesChooseSlotsAndCompletionFinishesTheirLook) {
  stuff->onStuffDisplayed.Invoke(false);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false, true}));
  // The first display used up the one that counts, so this one shows nothing; from here slots
  // appear through style changes.
  stuff->onStuffDisplayed.Invoke(true);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false, true}));
  EXPECT_TRUE(holder->IsEmpty());

  stuff->onVisualChanged.Invoke(StyleType::Style_1);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false, true}));
  stuff->onVisualChanged.Invoke(StyleType::Style_2);
  // Record d turns s[0] off and b turns s[2] on. s[1] belongs to a but not to d, so it stays
  // visible although it is no longer a working slot.
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true, false, true})) << "disable record off, first Style_2 record on";
  EXPECT_EQ(holder->Slots(), b->Slots);
  EXPECT_EQ(holder->slots, b->Slots);
  EXPECT_FALSE(models[2]->upgrades[0]->hideWhileUpgrade[0]->gameObject()->activeSelf()) << "in-progress look";
  stuff->onVisualChanged.Invoke(StyleType::Style_3);
  EXPECT_EQ(holder->Slots(), b->Slots) << "no record for the style keeps the working slots";

  // No entry has level 3, and the look is finished all the same, so the argument is not what
  // selects the entry.
  stuff->onUpgradeComplete.Invoke(3);
  EXPECT_TRUE(models[2]->upgrades[0]->hideWhileUpgrade[0]->gameObject()->activeSelf()) << "finished look";
  EXPECT_FALSE(models[0]->upgrades[0]->hideWhileUpgrade[0]->gameObject()->activeSelf())
      << "no longer working: keeps its in-progress look";
}

TEST_F(MachineHolderTest, BusyOrMissingModelsAreNotHandedOut) {
  stuff->onStuffDisplayed.Invoke(true);
  Engine::Ptr<Core::Interactable::AnimatedMachineBase> model;
  ASSERT_TRUE(holder->TryGetFirstAvailableMachine(model));
  EXPECT_EQ(model, models[0]);
  // A played model stays busy until the test calls Finish(), so the search moves on to the next
  // slot.
  models[0]->Play();
  ASSERT_TRUE(holder->TryGetFirstAvailableMachine(model));
  EXPECT_EQ(model, models[1]);
  s[1]->machine = nullptr;
  EXPECT_FALSE(s[1]->IsAvailable());
  // Empty means that no machine can be handed out, not that there are no slots: the first model is
  // busy and the second slot has lost its model.
  EXPECT_TRUE(holder->IsEmpty());
  EXPECT_FALSE(holder->TryGetFirstAvailableMachine(model));
  // The failed search clears the result, which still held the second model from the call before.
  EXPECT_FALSE(model);
  models[0]->Finish();
  EXPECT_FALSE(holder->IsEmpty());
}

}  // namespace
