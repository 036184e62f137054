/*
 * Drives five window providers through one shared popup chain and checks which window has the
 * turn, what is blocked meanwhile and which events are raised. A provider's static init call hands
 * over the data, and Show queues an entry identified by the address of the provider's template.
 * The entry with the highest order gets the turn, and a window it interrupts is hidden but stays
 * queued. When a window hides, its entry leaves and the next in order is shown. The tests read the
 * chain's list and current entry directly, and the blocking through the fixture's probes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/ui/InputField.h"
#include "engine/core/Template.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/UI/Businesses/BusinessCompleteUI.h"
#include "game/Core/UI/Businesses/BusinessCompleteUIProvider.h"
#include "game/Core/UI/Businesses/BusinessNameUI.h"
#include "game/Core/UI/Businesses/BusinessNameUIProvider.h"
#include "game/Core/UI/Businesses/BusinessUnlockUI.h"
#include "game/Core/UI/Businesses/BusinessUnlockUIProvider.h"
#include "game/Core/UI/Businesses/LevelUpsUIProvider.h"
#include "game/Core/UI/BusinessVisualSelection/BusinessVisualSelectionUI.h"
#include "game/Core/UI/BusinessVisualSelection/BusinessVisualSelectionUIProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Core/UI/LevelUp/LevelUpModifierUI.h"
#include "game/Core/UI/LevelUp/LevelUpSelectBar.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifierBase.h"
#include "sdk/Orvanta.h"
#include "game/Core/UI/LevelUp/LevelUpUI.h"
#include "engine/core/Time.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "test_support/StyleWindow.h"

namespace {

using Core::UI::Providers::BusinessCompleteUIProvider;
using Core::UI::Providers::BusinessNameUIProvider;
using Core::UI::Providers::BusinessUnlockUIProvider;
using Core::UI::Providers::BusinessVisualSelectionUIProvider;
using Core::UI::Providers::LevelUpsUIProvider;
using Core::UI::Providers::UIChainProvider;
using Engine::GameObject;

// Each window with a hidden content, its data text and its button, as content authors them.
template <typename Window>
Engine::Template WindowTemplate(const char* name) {
  // The prefab is only described here; the provider makes the actual window from it when it needs
  // one.
  return Engine::UI::UITemplate(name, [](GameObject& root) {
    auto window = root.AddComponent<Window>();
    Engine::Ptr<GameObject> content = Engine::UI::CreateUIObject("Content", root.transform());
    auto text = Engine::UI::CreateUIObject("Text", content->transform())->AddComponent<Engine::UI::Text>();
    // The choice has to be made at compile time because the window classes have different members.
    // The naming window takes the content object itself and has an input field, while the other
    // two take its CanvasGroup; the unlock banner gets no button, as it closes by time. An
    // ordinary if would have to compile every branch for every class.
    if constexpr (std::is_same_v<Window, Core::UI::BusinessNameUI>) {
      window->content = content;
      window->inputField = Engine::UI::CreateUIObject("Field", content->transform())->AddComponent<Engine::UI::InputField>();
      window->inputField->textComponent = text;
      window->applyButton = Engine::UI::CreateUIObject("Button", content->transform())->AddComponent<Engine::UI::Button>();
    } else if constexpr (std::is_same_v<Window, Core::UI::BusinessUnlockUI>) {
      window->content = content->AddComponent<Engine::UI::CanvasGroup>();
      window->businessName = text;
    } else {
      window->content = content->AddComponent<Engine::UI::CanvasGroup>();
      window->completedBusinessNameText = text;
      window->applyButton = Engine::UI::CreateUIObject("Button", content->transform())->AddComponent<Engine::UI::Button>();
    }
    // Authored inactive, so nothing is visible until the chain gives the window its turn.
    content->SetActive(false);
  });
}

// The four window providers with their default orders, listed in the popup chain over a UI root
// and the joystick area.
class WindowProvidersChainTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    // The block checks read the joystick area and the mixer, so these services must exist before
    // any window opens.
    MakeServices();
    names.businessNameUIPrefab = WindowTemplate<Core::UI::BusinessNameUI>("BusinessNameUI");
    unlock.businessUnlockUIPrefab = WindowTemplate<Core::UI::BusinessUnlockUI>("BusinessUnlockUI");
    complete.mainUIPrefab = WindowTemplate<Core::UI::BusinessCompleteUI>("BusinessCompleteUI");
    // One card: a window with nothing to choose closes itself.
    levelUps.levelUpModifierUIPrefab = Engine::UI::UITemplate("LevelUpModifierUI", [](GameObject& root) {
      auto window = root.AddComponent<Core::UI::LevelUpModifierUI>();
      window->content = Engine::UI::CreateUIObject("Content", root.transform())->AddComponent<Engine::UI::CanvasGroup>();
      auto card = Engine::UI::CreateUIObject("Card", window->content->transform())->AddComponent<Core::UI::LevelUpSelectBar>();
      card->content = Engine::UI::CreateUIObject("CardContent", card->transform())->AddComponent<Engine::UI::CanvasGroup>();
      window->modifierSelectBars = {card};
    });
    levelUps.levelUpUIPrefab = Engine::UI::UITemplate("LevelUpUI", [](GameObject& root) {
      auto banner = root.AddComponent<Core::UI::LevelUpUI>();
      banner->content = Engine::UI::CreateUIObject("Content", root.transform())->AddComponent<Engine::UI::CanvasGroup>();
      banner->content->gameObject()->SetActive(false);
      banner->levelNumberTextBg = Engine::UI::CreateUIObject("LevelBg", banner->content->transform())->AddComponent<Engine::UI::Text>();
      banner->levelNumberText = Engine::UI::CreateUIObject("Level", banner->content->transform())->AddComponent<Engine::UI::Text>();
      // The timing of the banner test is worked out from these two seconds.
      banner->displayTime = 2.0f;
    });
    // The first argument is the number of bars; the look test finds three, whatever number of
    // styles it offers.
    looks.businessVisualSelectionUIPrefab = TestSupport::BusinessStyleWindowTemplate(3, false);
    for (Infrastructure::IManualAwakeOwner* p :
         std::vector<Infrastructure::IManualAwakeOwner*>{&names, &unlock, &complete, &levelUps, &looks})
      p->ManualAwake();
    // The list is filled before the chain awakes. It holds plain addresses of fixture members, and
    // tests can act on the chain through any member in it, as names and levelUps do below.
    chain.allUIChainProviders_Editor = {&names, &unlock, &complete, &levelUps, &looks};
    previews = BusinessVisualSelectionUIProvider::OnBusinessVisualSelectionUpdate.Add([this](StyleType style) {
      heardStyles.push_back("preview " + std::to_string(static_cast<int>(style)));
    });
    choices = BusinessVisualSelectionUIProvider::OnBusinessVisualSelectionComplete.Add([this](StyleType style) {
      // The suffix would turn up in heardStyles if the window were still shown when the choice is
      // raised, so an expected plain "chosen 3" also proves that hiding comes first.
      heardStyles.push_back("chosen " + std::to_string(static_cast<int>(style)) +
                            (LooksWindow() && LooksWindow()->IsShown() ? " (window shown)" : ""));
    });
    chain.ManualAwake();
    truck.businessTitle = "Hot Dog Truck";
    coffee.businessTitle = "Coffee House";
    nameShows = BusinessNameUIProvider::OnBusinessNameShow.Add([this] { ++namesShown; });
    despawns = BusinessCompleteUIProvider::OnDespawn.Add([this] { ++despawned; });
  }
  void TearDown() override {
    // The events are static and the handlers capture this fixture, so they have to go before it is
    // destroyed.
    BusinessNameUIProvider::OnBusinessNameShow.Remove(nameShows);
    BusinessCompleteUIProvider::OnDespawn.Remove(despawns);
    BusinessVisualSelectionUIProvider::OnBusinessVisualSelectionUpdate.Remove(previews);
    BusinessVisualSelectionUIProvider::OnBusinessVisualSelectionComplete.Remove(choices);
    // A static switch that one test turns on; left on, it would keep the look window from showing
    // in later tests.
    Infrastructure::Services::GlobalData::autoStyleSelect = false;
    UIFixture::TearDown();
  }
  void OpenNaming() {
    // Init comes before Show because the window is filled from the names handed over here.
    BusinessNameUIProvider::Init({"Dogs & Co", "Bun Voyage"}, "H1_sign");
    BusinessNameUIProvider::Show();
  }
  void OpenCompleted() {
    Core::Businesses::CompletedBusinessData data;
    // The handle is made from the address of a fixture member, so truck stays owned by the test
    // and must outlive the window that shows its title.
    data.completedBusiness = Engine::Ptr<Core::Businesses::BusinessData>(&truck);
    BusinessCompleteUIProvider::Initialize(data);
    BusinessCompleteUIProvider::Show();
  }
  // The choice window: the remote flag on.
  void OpenLevelUp(int level) {
    // The flag decides between the choice window and the plain banner, so it is set before Init.
    // The modifier is passed by address and belongs to the fixture.
    Orvanta::remoteConfig().IsLevelUpModifiersEnabled = true;
    LevelUpsUIProvider::Init(level, {&oneChoice});
    LevelUpsUIProvider::Show();
  }
  // The plain banner: the remote flag off.
  void OpenBanner(int level) {
    Orvanta::remoteConfig().IsLevelUpModifiersEnabled = false;
    // The empty list is fine here, since the banner offers nothing to choose.
    LevelUpsUIProvider::Init(level, {});
    LevelUpsUIProvider::Show();
  }
  // The choice window closes over its fixed hide time.
  void HideLevelUp() {
    LevelUpsUIProvider::Hide();
    // The entry leaves the chain at the Hide call, but the window object lives until its hide time
    // is over; the extra 0.05 s carries the clock safely past that moment.
    Advance(Core::UI::LevelUpModifierUI::kHideTime + 0.05);
  }
  // Null when no entry has the turn. Otherwise it is a template address, to be compared with the
  // address of a provider's prefab member and not by content.
  const Engine::Template* Current() const { return chain.curActionData ? chain.curActionData->chainUI : nullptr; }
  static std::string LayerOf(const Core::UI::Providers::IUIElement* window) {
    // The parent of a registered window is its layer, so this gives a name such as "--- 3 ---".
    // The window must already have a parent.
    return Core::UI::Providers::HandleOf(window)->parent()->gameObject()->name();
  }

  Core::UI::BusinessVisualSelection::BusinessVisualSelectionUI* LooksWindow() const {
    // Null until the provider has made the window.
    return looks.spawnedBusinessVisualSelectionUI.get();
  }
  void OpenLooks(std::vector<StyleType> styles) {
    std::vector<Core::VisualStyleData> offered;
    for (StyleType style : styles) offered.push_back({style, nullptr});
    BusinessVisualSelectionUIProvider::Init(offered);
    BusinessVisualSelectionUIProvider::Show();
  }

  BusinessNameUIProvider names;
  BusinessUnlockUIProvider unlock;
  BusinessCompleteUIProvider complete;
  LevelUpsUIProvider levelUps;
  BusinessVisualSelectionUIProvider looks;
  // Declared after the providers, so it is destroyed before them and its list does not outlive
  // what it points to.
  UIChainProvider chain;
  Engine::SubscriptionId previews = 0, choices = 0;
  std::vector<std::string> heardStyles;
  Core::Businesses::BusinessData truck, coffee;
  Core::StatsSystem::LevelModifiers::LevelModifierBase oneChoice;
  Engine::SubscriptionId nameShows = 0, despawns = 0;
  int namesShown = 0, despawned = 0;
};

TEST_F(WindowProvidersChainTest, EachWindowQueuesUnderItsTemplateWithItsPriorityAndSitsInItsOrdersLayer) {
  struct Case {
    const char* name;
    std::function<void()> open;
    const Engine::Template* chainUI;
    float order;
    // A function instead of a pointer, because the window does not exist yet when the table is
    // built; it is asked for after open has run.
    std::function<const Core::UI::Providers::IUIElement*()> window;
    const char* layer;
  };
  // The queue priority and the drawing layer are separate numbers. Naming queues at 3.9 and sits
  // in layer 3, level-up has 6.9 and 6, but completed has 11 and 10, so one cannot be computed
  // from the other by a fixed step.
  const Case cases[] = {
      {"naming", [this] { OpenNaming(); }, &names.businessNameUIPrefab, 3.9f,
       [this] { return static_cast<const Core::UI::Providers::IUIElement*>(names.spawnedBusinessNameUI.get()); },
       "--- 3 ---"},
      {"unlocked",
       [this] {
         BusinessUnlockUIProvider::Init(&coffee);
         BusinessUnlockUIProvider::Show();
       },
       &unlock.businessUnlockUIPrefab, 2.9f,
       [this] { return static_cast<const Core::UI::Providers::IUIElement*>(unlock.spawnedBusinessUnlockUI.get()); },
       "--- 2 ---"},
      {"completed", [this] { OpenCompleted(); }, &complete.mainUIPrefab, 11.0f,
       [this] { return static_cast<const Core::UI::Providers::IUIElement*>(complete.spawnedUI.get()); },
       "--- 10 ---"},
      {"level-up", [this] { OpenLevelUp(2); }, &levelUps.levelUpModifierUIPrefab, 6.9f,
       [this] { return static_cast<const Core::UI::Providers::IUIElement*>(levelUps.spawnedLevelUpModifierUI.get()); },
       "--- 6 ---"},
      {"business look", [this] { OpenLooks({StyleType::Style_1, StyleType::Style_2}); }, &looks.businessVisualSelectionUIPrefab,
       2.9f, [this] { return static_cast<const Core::UI::Providers::IUIElement*>(LooksWindow()); }, "--- 2 ---"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Awaking the chain again empties it, so each case finds its own entry alone at the front
    // although the earlier windows were never hidden.
    chain.ManualAwake();
    c.open();
    ASSERT_EQ(chain.uiChain.size(), 1u);
    EXPECT_EQ(chain.uiChain.front()->chainUI, c.chainUI);
    EXPECT_FLOAT_EQ(chain.uiChain.front()->order, c.order);
    ASSERT_NE(c.window(), nullptr);
    EXPECT_EQ(LayerOf(c.window()), c.layer);
  }
}

TEST_F(WindowProvidersChainTest, AMoreUrgentWindowPushesTheNamingWindowAsideAndItComesBackWhenThatOneHides) {
  OpenNaming();
  ASSERT_EQ(Current(), &names.businessNameUIPrefab);
  EXPECT_TRUE(names.spawnedBusinessNameUI->IsShown());
  const std::string offered = names.spawnedBusinessNameUI->Name();
  EXPECT_TRUE(offered == "Dogs & Co" || offered == "Bun Voyage") << "a random name is filled in: " << offered;
  EXPECT_FALSE(InputOn());
  EXPECT_TRUE(InterstitialBlocked());
  EXPECT_EQ(namesShown, 1);

  OpenCompleted();
  EXPECT_EQ(Current(), &complete.mainUIPrefab) << "11 interrupts 3.9 at once";
  EXPECT_FALSE(names.spawnedBusinessNameUI->IsShown());
  EXPECT_TRUE(complete.spawnedUI->IsShown());
  EXPECT_EQ(complete.spawnedUI->completedBusinessNameText->text(), "Hot Dog Truck");
  EXPECT_TRUE(BusinessCompleteUIProvider::IsSpawned());

  // A level-up (6.9) waits behind the completed window (11) and ahead of the naming one (3.9).
  OpenLevelUp(4);
  // The new entry is queued without disturbing the current one, because 6.9 is less than 11.
  EXPECT_EQ(Current(), &complete.mainUIPrefab);
  EXPECT_FALSE(LevelUpsUIProvider::IsChoiceWindowShowed());

  complete.spawnedUI->applyButton->Press();
  EXPECT_TRUE(BusinessCompleteUIProvider::IsSpawned()) << "it fades out first";
  // The wait is for the fade of the completed window, at whose end it is despawned and OnDespawn
  // is raised once. The turn itself does not wait for it.
  Advance(0.45);
  EXPECT_FALSE(BusinessCompleteUIProvider::IsSpawned());
  EXPECT_EQ(despawned, 1);
  EXPECT_EQ(Current(), &levelUps.levelUpModifierUIPrefab);
  EXPECT_TRUE(LevelUpsUIProvider::IsChoiceWindowShowed());
  EXPECT_FALSE(InputOn()) << "the level-up window blocks in turn";

  HideLevelUp();
  EXPECT_EQ(Current(), &names.businessNameUIPrefab);
  EXPECT_TRUE(names.spawnedBusinessNameUI->IsShown());
  EXPECT_EQ(namesShown, 2) << "its turn comes again and it announces itself again";
  // Both windows work the same input switch. If the release ran after the next window's block,
  // input would be on here beneath a shown window.
  EXPECT_FALSE(InputOn()) << "the level-up window's release comes before the naming window blocks again";
  EXPECT_TRUE(InterstitialBlocked());

  // A level-up authored below the naming window waits for it, and blocks when its turn comes.
  levelUps.generalOrder = 1;
  // The order changed after SetUp still counts for an entry queued now, so this one goes behind
  // the naming window's 3.9.
  OpenLevelUp(5);
  EXPECT_EQ(Current(), &names.businessNameUIPrefab);
  std::vector<std::string> heard;
  // The handlers write to a local vector by reference, so they are removed straight after the
  // press.
  auto input = BusinessNameUIProvider::OnBusinessNameInput.Add([&] { heard.push_back("input"); });
  auto hide = BusinessNameUIProvider::OnBusinessNameHide.Add([&](const std::string& n) { heard.push_back("hide " + n); });
  // Read before the press, because the naming window is destroyed by it.
  const std::string applied = names.spawnedBusinessNameUI->Name();
  names.spawnedBusinessNameUI->applyButton->Press();
  BusinessNameUIProvider::OnBusinessNameInput.Remove(input);
  BusinessNameUIProvider::OnBusinessNameHide.Remove(hide);
  EXPECT_EQ(heard, (std::vector<std::string>{"input", "hide " + applied}));
  // Unlike the completed window, this one is gone at once, with no fade to wait for.
  EXPECT_FALSE(names.spawnedBusinessNameUI);
  EXPECT_EQ(Current(), &levelUps.levelUpModifierUIPrefab);
  EXPECT_FALSE(InputOn()) << "the naming window's release comes before the level-up window blocks";
  EXPECT_TRUE(InterstitialBlocked());

  HideLevelUp();
  // With the last entry gone nothing takes over, so the final release stays in force.
  EXPECT_TRUE(chain.uiChain.empty());
  EXPECT_FALSE(chain.curActionData);
  EXPECT_TRUE(InputOn());
  EXPECT_FALSE(InterstitialBlocked());
}

TEST_F(WindowProvidersChainTest, TheProviderBaseBlocksInputAndInterstitialsOnlyWhileItsWindowHasItsTurn) {
  struct Case {
    const char* name;
    std::function<void()> open, close;
  };
  const Case cases[] = {
      {"completed", [this] { OpenCompleted(); }, [] { BusinessCompleteUIProvider::Hide(); }},
      {"level-up", [this] { OpenLevelUp(2); }, [this] { HideLevelUp(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Queued behind a more urgent entry: nothing is blocked yet.
    Engine::Template urgent("urgent", [](GameObject&) {});
    // An entry with order 50 and empty callbacks holds the turn without showing or blocking
    // anything. Here names only lends its connection to the chain; the entry is identified by the
    // address of the local template.
    names.AddToChain().Invoke(Core::UI::Providers::IUIChainProvider::AddToChainData(&names, &urgent, 50.0f, {}, {}, {}));
    c.open();
    EXPECT_TRUE(InputOn());
    EXPECT_FALSE(InterstitialBlocked());
    // Removal goes by that same address and must happen before the template goes out of scope. It
    // passes the turn to the waiting window, and the blocking starts with that turn, not with
    // Show.
    names.ClearFromChain().Invoke(&urgent);
    EXPECT_FALSE(InputOn());
    EXPECT_TRUE(InterstitialBlocked());
    EXPECT_TRUE(SoundsOn()) << "game sounds stay by default";
    c.close();
    // For the completed window no time has passed since the hide, so the release belongs to the
    // hide itself and does not wait for the window object to go.
    EXPECT_TRUE(InputOn());
    EXPECT_FALSE(InterstitialBlocked());
    EXPECT_TRUE(chain.uiChain.empty()) << "the window leaves the chain when it hides";
    c.close();  // nothing left to hide
    EXPECT_TRUE(InputOn());
  }
}

TEST_F(WindowProvidersChainTest, TheLevelUpHideWaitsForTheChoiceWindowsCloseAndWithoutALiveWindowOnlyForTheFrame) {
  int hidden = 0;
  // Counts how often the provider reports a hide; the count carries through the whole test and
  // should stop at 1.
  auto onHide = LevelUpsUIProvider::OnLevelUpModifierUI_Hide.Add([&] { ++hidden; });

  OpenLevelUp(3);
  auto window = levelUps.spawnedLevelUpModifierUI;
  ASSERT_TRUE(window);
  // Hide works in two stages. The chain entry and the block go during this call, while the event,
  // the returned completion and the removal of the window wait for the hide time.
  Engine::Completion closed = LevelUpsUIProvider::Hide();
  EXPECT_TRUE(chain.uiChain.empty()) << "it leaves the chain at once";
  EXPECT_FALSE(LevelUpsUIProvider::IsChoiceWindowShowed()) << "closing";
  EXPECT_TRUE(InputOn()) << "released before the chain moves on, so a window taking the turn keeps its block";
  // This stops 0.1 s before the end, and the 0.15 s further down goes 0.05 s beyond it, so the
  // completion has to arrive between the two checks.
  Advance(Core::UI::LevelUpModifierUI::kHideTime - 0.1);
  EXPECT_FALSE(closed.IsDone());
  EXPECT_EQ(hidden, 0);
  EXPECT_TRUE(levelUps.spawnedLevelUpModifierUI);
  Advance(0.15);
  EXPECT_TRUE(closed.IsDone());
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(InputOn());
  EXPECT_FALSE(levelUps.spawnedLevelUpModifierUI);

  // No live window of the active kind: another window's entry stays, nothing is raised.
  struct Case {
    const char* name;
    std::function<void()> before;
  };
  const Case cases[] = {
      {"none made", [] {}},
      {"only a choice window while the flag is off",
       [this] {
         // The choice window stays alive, but awaking the chain again drops its entry. With the
         // flag then off, Hide looks for the plain banner and finds none.
         OpenLevelUp(4);
         chain.ManualAwake();
         Orvanta::remoteConfig().IsLevelUpModifiersEnabled = false;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    // Gives the chain a current entry, so a Hide that wrongly removed something would change
    // Current.
    OpenCompleted();
    ASSERT_EQ(Current(), &complete.mainUIPrefab);
    Engine::Completion frame = LevelUpsUIProvider::Hide();
    EXPECT_FALSE(frame.IsDone()) << "it ends with the frame, not at once";
    Advance(0.02);
    EXPECT_TRUE(frame.IsDone());
    EXPECT_EQ(Current(), &complete.mainUIPrefab);
    // Still the 1 from the first half of the test: a Hide without a window raises nothing.
    EXPECT_EQ(hidden, 1);
    BusinessCompleteUIProvider::Hide();
  }
  LevelUpsUIProvider::OnLevelUpModifierUI_Hide.Remove(onHide);
}

TEST_F(WindowProvidersChainTest, BusinessesUnlockedTogetherShareOneBannerThatLeavesTheChainAfterItsDisplayTime) {
  BusinessUnlockUIProvider::Init(&truck);
  BusinessUnlockUIProvider::Show();
  BusinessUnlockUIProvider::Init(&coffee);
  BusinessUnlockUIProvider::Show();
  // Each Show adds an entry, but both belong to the same template and share one window object,
  // whose text the later Init replaces.
  ASSERT_EQ(chain.uiChain.size(), 2u);
  auto* banner = unlock.spawnedBusinessUnlockUI.get();
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->IsShown());
  EXPECT_EQ(banner->businessName->text(), "Coffee House") << "the last business handed over";
  EXPECT_TRUE(InputOn()) << "the banner blocks nothing";

  // The two steps add up to one and a half display times: the banner must be up after the first
  // half and gone by the end.
  Advance(banner->displayTime * 0.5);
  EXPECT_TRUE(banner->IsShown());
  Advance(banner->displayTime);
  EXPECT_FALSE(unlock.spawnedBusinessUnlockUI);
  EXPECT_TRUE(chain.uiChain.empty()) << "every entry of the banner goes: it shows once";
  EXPECT_FALSE(chain.curActionData);

  // A continue from any member finishes the shown entry too.
  BusinessUnlockUIProvider::Init(&truck);
  BusinessUnlockUIProvider::Show();
  // levelUps has queued nothing in this test, so the entry it ends is the unlock banner's.
  levelUps.InvokeContinueChain();
  EXPECT_TRUE(chain.uiChain.empty());
}

TEST_F(WindowProvidersChainTest, TheBusinessLookWindowHighlightsTheFirstStyleHoldsTheHeroAndHandsOverTheAppliedOneAfterHiding) {
  MakeHud();
  Core::UI::Providers::OnScreenUIProvider::Show();
  OpenLooks({StyleType::Style_2, StyleType::Style_3});
  auto* window = LooksWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Current(), &looks.businessVisualSelectionUIPrefab);
  EXPECT_TRUE(window->IsShown());
  // The bars come from the template, so there are three although two styles are offered.
  ASSERT_EQ(window->visualBars.size(), 3u);
  EXPECT_FALSE(InputOn());
  EXPECT_TRUE(window->visualBars[0]->selectionOutline->gameObject()->activeSelf()) << "the first bar is highlighted";
  EXPECT_TRUE(window->IsStyleAlreadySelected(StyleType::None)) << "but not chosen";

  // A more urgent window pushes it aside and gives the hero back; its turn shows it again.
  OpenCompleted();
  EXPECT_FALSE(window->IsShown());
  // The turn comes back at the press, with no time passing, even though the completed window still
  // has its fade ahead.
  complete.spawnedUI->applyButton->Press();
  EXPECT_TRUE(window->IsShown());
  EXPECT_FALSE(InputOn());

  // The offer was Style_2 and Style_3, so bar 1 carries Style_3 and is reported as "preview 3".
  // The repeated press must not add a second preview.
  window->visualBars[1]->selectButton->Press();
  window->visualBars[1]->selectButton->Press();  // already previewed
  window->visualBars[1]->applyButton->Press();
  EXPECT_EQ(heardStyles, (std::vector<std::string>{"preview 3", "chosen 3"}))
      << "the choice comes after the window has hidden";
  EXPECT_TRUE(chain.uiChain.empty());
  EXPECT_TRUE(InputOn());

  // The window is kept and the next offer redraws its bars.
  OpenLooks({StyleType::Style_1, StyleType::Style_2, StyleType::Style_3});
  // The same object as before: this provider keeps its window after hiding, so state from the last
  // choice has to be cleared at each opening.
  EXPECT_EQ(LooksWindow(), window);
  EXPECT_EQ(window->visualBars[2]->currentStyle, StyleType::Style_3);
  EXPECT_TRUE(window->IsShown());
  EXPECT_TRUE(window->IsStyleAlreadySelected(StyleType::None)) << "each opening forgets the last choice";
}

TEST_F(WindowProvidersChainTest, WithAutomaticStyleChoiceTheBusinessLookWindowIsNeverShownAndStyle1IsChosenAfterATenthOfRealTime) {
  // Set before the window is opened, since it changes what opening does; TearDown switches it off
  // again.
  Infrastructure::Services::GlobalData::autoStyleSelect = true;
  OpenLooks({StyleType::Style_3});
  ASSERT_NE(LooksWindow(), nullptr) << "still made";
  EXPECT_FALSE(LooksWindow()->IsShown());
  EXPECT_TRUE(chain.uiChain.empty());
  // With game time stopped only a real-time wait can run out. The first step reaches 0.05 s, short
  // of the tenth, and the second reaches 0.15 s, past it.
  Engine::Time::SetTimeScale(0.0f);
  Advance(0.05);
  EXPECT_TRUE(heardStyles.empty());
  Advance(0.1);
  Engine::Time::SetTimeScale(1.0f);
  // Style_1 is chosen although only Style_3 was offered: the automatic choice does not depend on
  // the offer.
  EXPECT_EQ(heardStyles, std::vector<std::string>{"chosen 1"});
  EXPECT_TRUE(InputOn());
}

TEST_F(WindowProvidersChainTest, ThePlainLevelUpBannerShowsTheLevelBlocksNothingAndHidesItselfAfterItsDisplayTimeOfRealTime) {
  // Two separate signals are counted: one raised by the provider, the other by the banner class
  // itself.
  int hidden = 0, hided = 0;
  auto onHide = LevelUpsUIProvider::OnLevelUpModifierUI_Hide.Add([&] { ++hidden; });
  auto onHided = Core::UI::LevelUpUI::OnHided.Add([&] { ++hided; });
  OpenBanner(11);
  // A second Init before it hides re-initialises the same banner.
  auto banner = levelUps.spawnedLevelUpUI;
  // The level passed here replaces the 11. Init by itself queues nothing, so the chain still holds
  // the single entry from OpenBanner.
  LevelUpsUIProvider::Init(12, {});
  ASSERT_TRUE(banner);
  EXPECT_EQ(levelUps.spawnedLevelUpUI, banner);
  EXPECT_EQ(banner->levelNumberText->text(), "12");
  EXPECT_EQ(banner->levelNumberTextBg->text(), "12");
  EXPECT_EQ(LayerOf(banner.get()), "--- 6 ---");
  ASSERT_EQ(chain.uiChain.size(), 1u);
  EXPECT_EQ(Current(), &levelUps.levelUpUIPrefab);
  EXPECT_FLOAT_EQ(chain.uiChain.front()->order, 6.9f);
  EXPECT_TRUE(banner->IsShown());
  EXPECT_TRUE(InputOn()) << "the banner blocks nothing";
  EXPECT_FALSE(InterstitialBlocked());
  EXPECT_FALSE(LevelUpsUIProvider::IsChoiceWindowShowed());
  Advance(Core::UI::LevelUpUI::kShowFadeTime + 0.05);
  EXPECT_FLOAT_EQ(banner->content->alpha(), 1.0f);

  // A stopped game still closes it on time: it leaves the chain at once and goes after its fade.
  Engine::Time::SetTimeScale(0.0f);
  // The fade time cancels out: with the wait above, the banner has been up for 2.0 - 0.2 + 0.05 =
  // 1.85 s, still within its display time. The next 0.3 s bring it to 2.15 s, past the end.
  Advance(banner->displayTime - Core::UI::LevelUpUI::kShowFadeTime - 0.2);
  EXPECT_EQ(Current(), &levelUps.levelUpUIPrefab);
  Advance(0.3);
  EXPECT_TRUE(chain.uiChain.empty());
  EXPECT_FALSE(chain.curActionData);
  EXPECT_EQ(hidden, 0) << "raised when the fade ends";
  Engine::Time::SetTimeScale(1.0f);
  Advance(Core::UI::LevelUpUI::kHideFadeTime + 0.1);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(hided, 1);
  EXPECT_FALSE(levelUps.spawnedLevelUpUI);

  // Nothing to hide: nothing raised, the chain untouched.
  LevelUpsUIProvider::Hide();
  Advance(1.0);
  EXPECT_EQ(hidden, 1);
  // Both handlers refer to local counters, so they must be removed before the test returns.
  LevelUpsUIProvider::OnLevelUpModifierUI_Hide.Remove(onHide);
  Core::UI::LevelUpUI::OnHided.Remove(onHided);
}

TEST_F(WindowProvidersChainTest, ALevelUpBannerWaitsBehindAMoreUrgentWindowAndAShowDuringAFadeStartsAgainFromClear) {
  OpenCompleted();
  OpenBanner(3);
  auto banner = levelUps.spawnedLevelUpUI;
  ASSERT_TRUE(banner);
  EXPECT_EQ(Current(), &complete.mainUIPrefab) << "6.9 waits behind 11";
  EXPECT_FALSE(banner->IsShown());
  complete.spawnedUI->applyButton->Press();
  // No time passes between the press and this check: the banner takes its turn while the completed
  // window is still on its way out.
  EXPECT_EQ(Current(), &levelUps.levelUpUIPrefab);
  EXPECT_TRUE(banner->IsShown());

  // Pushed aside by a more urgent window it goes at once, and shows again from clear on its turn.
  Advance(0.1);
  // The banner is 0.1 s into its fade-in, so this interruption catches a fade that is still
  // running.
  OpenCompleted();
  EXPECT_FALSE(banner->IsShown());
  complete.spawnedUI->applyButton->Press();
  EXPECT_TRUE(banner->IsShown());
  // The interrupted fade is not continued; the new turn starts again at zero.
  EXPECT_FLOAT_EQ(banner->content->alpha(), 0.0f);
  Advance(0.1);
  const float midFade = banner->content->alpha();
  EXPECT_GT(midFade, 0.0f);
  EXPECT_LT(midFade, 1.0f);
  // Called on the banner directly, past the provider and the chain, to test the restart of a fade
  // by itself.
  banner->Show();
  EXPECT_FLOAT_EQ(banner->content->alpha(), 0.0f) << "the running fade is dropped, not finished";
  // One complete fade measured from the restart, with a small margin, must again end at full
  // opacity.
  Advance(Core::UI::LevelUpUI::kShowFadeTime + 0.05);
  EXPECT_FLOAT_EQ(banner->content->alpha(), 1.0f);
}

}  // namespace
