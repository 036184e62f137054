/*
 * Builds the leaderboard's main window, reward window and HUD button in code, with a contest for
 * them to show. SetUp makes the templates, whose builders reach the fixture's fields through a
 * captured pointer, so flags and data must be set before an object is instantiated. Dress fills
 * both the scrolling bars and the pinned player bar, and both draw on one league service.
 * MakeContest fills the work, MainWindow opens the window, ScrollTo moves its list, and Held
 * reports which positions have a bar, in a form that Range can match. The windows point into the
 * fixture and must not be used after it is gone.
 */
#pragma once
// The leaderboard's windows built as their templates are: a main window with a 600 x 1000 viewport
// over bars of 500 x 100 (spacing 10, margin 20, so position i has its centre 70 + 110 i below the
// content's top and positions 0 to 8 show at the top), the pinned player bar, a reward window and
// the HUD button; and a hand-made contest for them to show.
#include <memory>
#include <string>
#include <vector>

#include "LeaderboardFixture.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "game/Core/UI/Items/ConsumableItemUI.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/ConsumableItemCharacterBar.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/Helpers/PlayerOnScreenBar.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/LeaderboardButtonUI.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/LeaderboardCondumableItem_MainUI.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/LeaderboardConsumableItem_RewardUI.h"
#include "game/Features/LeaderBoard/Foundation/UI/CharacterBarLinkHelper.h"
#include "game/Features/LeaderBoard/Foundation/UI/Helpers/EffectOwners.h"

namespace LeaderboardTests {

using namespace Features::Leaderboard::ConsumableItems;
using namespace Features::Leaderboard::ConsumableItems::UI;
using Character = Features::Leaderboard::Foundation::Data::IconLeaderboardCharacterData;
namespace LBHelpers = Features::Leaderboard::ConsumableItems::UI::Helpers;
using Engine::Ptr;
using Engine::UI::RectOf;
using Engine::UI::RectTransform;

// Use does nothing, so using an item has no side effect; SetUp gives the fixture's two items their
// ids and icon templates.
class Item : public Core::ConsumableItems::ConsumableItem {
 public:
  void Use() override {}
};

// Makes a UI object under the parent and hands back its rect. The size is zero by default because
// parts such as labels only have to exist; here the scroll area and the pinned bar pass a real
// one.
inline Ptr<RectTransform> UIChild(const char* name, Engine::Transform* parent, Engine::Vector2 size = {0.0f, 0.0f}) {
  auto go = Engine::UI::CreateUIObject(name, parent);
  RectOf(*go)->SetSizeDelta(size);
  return Ptr<RectTransform>(RectOf(*go));
}
inline Ptr<Engine::UI::Text> TextChild(const char* name, Engine::Transform* parent) {
  return UIChild(name, parent)->gameObject()->AddComponent<Engine::UI::Text>();
}
inline Ptr<Engine::UI::Image> ImageChild(const char* name, Engine::Transform* parent) {
  return UIChild(name, parent)->gameObject()->AddComponent<Engine::UI::Image>();
}

// Seven sprites per league, named after the league and the part.
struct LeagueSprites {
  // The service points at the data member of the same object, so a copied LeagueSprites would
  // still read the leagues of the one it was copied from. Keep the object in place for as long as
  // a bar uses the service.
  explicit LeagueSprites(int leagues) {
    for (int i = 0; i < leagues; ++i) {
      Features::Leaderboard::Foundation::Data::LeagueDataPart part;
      part.leagueName = "L" + std::to_string(i);
      part.leagueIndex = i;
      // Captures part by reference and reads its leagueName, so the name has to be set before the
      // first call. League 2 gives "L2mark", "L2iconBG" and so on, which lets a test tell from the
      // name alone which league and part an image shows.
      auto sprite = [&](const char* what) {
        auto s = std::make_shared<Engine::Rendering::Sprite>();
        s->name = part.leagueName + what;
        return s;
      };
      part.leagueMarkIcon = sprite("mark");
      part.leagueIconBG = sprite("iconBG");
      part.leagueIconFG = sprite("iconFG");
      part.leagueBarBG = sprite("bar");
      part.playerLeagueBarBG = sprite("playerBar");
      part.leagueGoalBG = sprite("goal");
      part.leagueRewardBG = sprite("reward");
      data.leagueData.push_back(part);
    }
    service.leaderboardLeagueData = Engine::Ptr<Features::Leaderboard::Foundation::Data::LeagueData>(&data);
  }
  // Declared before the service that points at it, so it is destroyed after the service.
  Features::Leaderboard::Foundation::Data::LeagueData data;
  Features::Leaderboard::Foundation::Core::LeaderboardService service;
};

class WindowTest : public LeaderboardTest {
 protected:
  // The base set-up comes first. The builders capture the fixture and not the templates
  // themselves, so rewardView, for example, reads card only when its builder runs.
  void SetUp() override {
    LeaderboardTest::SetUp();
    card = Engine::UI::UITemplate("Card", [](Engine::GameObject& root) {
      root.AddComponent<Core::UI::ConsumableItems::ConsumableItemView>();
      root.AddComponent<Engine::UI::CanvasGroup>();
    });
    for (Item* item : {&itemA, &itemB}) item->iconTemplate = Engine::UI::UITemplate("ItemIcon", [](Engine::GameObject& root) { root.AddComponent<Core::UI::ConsumableItems::ConsumableItemUI>(); });
    itemA.uniqueID = "a";
    itemB.uniqueID = "b";
    rewardView = Engine::UI::UITemplate("RewardView", [this](Engine::GameObject& root) {
      root.AddComponent<CharacterBarRewardView>()->consumableItemViewTemplate = card;
    });
    separator = Engine::UI::UITemplate("Separator", [](Engine::GameObject& root) {
      auto s = root.AddComponent<Features::Leaderboard::Foundation::UI::Helpers::RewardBarSeparator>();
      s->targetImage = root.AddComponent<Engine::UI::Image>();
    });
    mainTemplate = Engine::UI::UITemplate("LeaderboardWindow", [this](Engine::GameObject& root) { BuildMain(root); });
    rewardTemplate = Engine::UI::UITemplate("LeaderboardReward", [this](Engine::GameObject& root) { BuildReward(root); });
    buttonTemplate = Engine::UI::UITemplate("LeaderboardButton", [this](Engine::GameObject& root) { BuildButton(root); });
    bar = Engine::UI::UITemplate("Bar", [this](Engine::GameObject& root) {
      // The height of 100 and the window's spacing of 10 make the step of 110 from one bar to the
      // next.
      RectOf(root)->SetSizeDelta({500.0f, 100.0f});
      auto b = root.AddComponent<ConsumableItemCharacterBar>();
      Dress(*b, root);
      // Off by default; set withLinks before bars are made. The move animation sits on a child of
      // its own, while the fade sits on the bar's root.
      if (withLinks) {
        auto link = root.AddComponent<Features::Leaderboard::Foundation::UI::CharacterBarLinkHelper>();
        link->onEnableMoveAnimation = UIChild("Move", root.transform())->gameObject()->AddComponent<OnEnableMoveAnim>();
        link->onEnableGroupFadeAnimation = root.AddComponent<::Helpers::OnEnableAnimations::OnEnableGroupFadeAnim>();
        link->onEnableGroupFadeAnimation->manualStart = true;
        link->onEnableMoveAnimation->manualStart = true;
      }
      // The shine starts with an effect factor of zero on an inactive object, so it shows nothing
      // until something activates it.
      if (withShine) {
        auto shine = UIChild("Shine", root.transform());
        shine->gameObject()->AddComponent<Engine::UI::UITransitionEffect>()->SetEffectFactor(0.0f);
        shine->gameObject()->AddComponent<Features::Leaderboard::Foundation::UI::Helpers::UITransitionOwner>();
        shine->gameObject()->SetActive(false);
      }
    });
  }

  // The parts every bar draws, under the bar's object.
  void Dress(ConsumableItemCharacterBar& b, Engine::GameObject& root) {
    auto* t = root.transform();
    b.placeText = TextChild("Place", t);
    b.characterNick = TextChild("Nick", t);
    b.goalValueText = TextChild("Goal", t);
    b.characterIcon = ImageChild("Icon", t);
    b.barMark = ImageChild("Mark", t);
    b.characterIconBG = ImageChild("IconBG", t);
    b.characterIconFG = ImageChild("IconFG", t);
    b.barBG = ImageChild("BarBG", t);
    b.playerBarBG = ImageChild("PlayerBarBG", t);
    b.goalBG = ImageChild("GoalBG", t);
    b.rewardBG = ImageChild("RewardBG", t);
    // One marker object for each side of the switch between player and others, enough to tell from
    // its active state which way a bar was set up.
    b.onPlayerBarEnableObjects = {UIChild("PlayerOnly", t)};
    b.onPlayerBarDisableObjects = {UIChild("OthersOnly", t)};
    b.rewardParrent = UIChild("Rewards", t);
    b.rewardBarTemplate = rewardView;
    b.separatorTemplate = separator;
    b.leaderboardService = &sprites.service;
  }

  // A contest of `count` characters, goals falling by 10 from 10 * count; the player at `playerAt`.
  void MakeContest(int count, int playerAt) {
    // Starting from an empty work lets a test call this again for a second contest. playerAt must
    // lie in 0 to count - 1, because the index at the end is not checked; a count of 0 is
    // therefore not allowed.
    work = {};
    for (int i = 0; i < count; ++i) {
      Character c("C" + std::to_string(i), i % 3);
      work.leaderboardCharacterData.push_back(c);
      // With a count of 12 the goals run 120, 110 and so on down to 10, so the list is in falling
      // order and no two characters tie.
      work.goalProgress.push_back({c, static_cast<uint64_t>(10 * (count - i))});
      // Position 0 has two rewards, positions 1 and 2 have one, and the rest have none. An empty
      // list is still added for those, which keeps the rewards parallel to the characters.
      work.rewardsList.push_back(i == 0 ? ConsumableItemList{&itemA, &itemB} : i < 3 ? ConsumableItemList{&itemB} : ConsumableItemList{});
      // The league changes at positions 3 and 10, so a contest of 12 has 3, 7 and 2 characters in
      // leagues 0, 1 and 2. These are the three leagues that sprites is built with; a higher index
      // here needs a higher number there.
      work.leagueList.push_back(i < 3 ? 0 : i < 10 ? 1 : 2);
    }
    work.playerData = work.leaderboardCharacterData[static_cast<size_t>(playerAt)];
  }

  Ptr<LeaderboardCondumableItem_MainUI> MainWindow(bool pinned = true) {
    // Has to be set first, because BuildMain reads it while the template is instantiated. Without
    // a pinned bar, playerBar is not touched and keeps the bar of an earlier window, if there was
    // one.
    withPinnedBar = pinned;
    return Engine::Instantiate<LeaderboardCondumableItem_MainUI>(mainTemplate);
  }
  void BuildMain(Engine::GameObject& rootObject) {
    auto* root = &rootObject;
    RectOf(*root)->SetSizeDelta({600.0f, 1400.0f});
    auto w = root->AddComponent<LeaderboardCondumableItem_MainUI>();
    auto content = UIChild("Content", root->transform());
    w->content = content->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    // Content starts inactive, so the window is hidden at first. The click catcher further down
    // hangs from the root, so whether it shows does not depend on Content.
    content->gameObject()->SetActive(false);
    auto scroll = UIChild("Scroll", content.get(), {600.0f, 1000.0f});
    w->scrollRect = scroll->gameObject()->AddComponent<Engine::UI::ScrollRect>();
    // Without inertia or clamping the list stays exactly at the offset a test gives it, even
    // beyond its ends.
    w->scrollRect->horizontal = false;
    w->scrollRect->inertia = false;
    w->scrollRect->movementType = Engine::UI::ScrollRect::MovementType::Unrestricted;
    auto list = UIChild("List", scroll.get());
    // The list is anchored to the viewport's top edge and has its pivot at its top left. Growing
    // it therefore extends it downwards, and its anchored y is the distance scrolled: 0 at the
    // top, 110 after one bar.
    list->SetPlacement({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    list->SetPivot({0.0f, 1.0f});
    w->scrollRect->content = list;
    w->spacing = {0.0f, 10.0f};
    // With these numbers position 8 spans 900 to 1000 and ends exactly at the viewport's lower
    // edge, while position 9 starts at 1010, just out of sight. Changing the spacing, the margin
    // or a size shifts which positions count as visible.
    w->yOffset = 20.0f;
    w->characterBarTemplate = bar;
    w->closeButton = UIChild("Close", content.get())->gameObject()->AddComponent<Engine::UI::Button>();
    w->leaderboardNameHeaderText = TextChild("Name", content.get());
    w->leaderboardInfoHeaderText = TextChild("Info", content.get());
    w->fullScreenClickCatcher = UIChild("Catcher", root->transform())->gameObject()->AddComponent<Engine::UI::Button>();
    w->fullScreenClickCatcher->gameObject()->SetActive(false);
    auto timerObject = UIChild("Timer", content.get());
    w->timerUI = timerObject->gameObject()->AddComponent<Core::Helpers::TimerUI>();
    w->timerUI->timerText = TextChild("TimerText", timerObject.get());
    // Comes after timerText is set, so that it runs with the label in place.
    w->timerUI->OnValidate();
    if (withPinnedBar) {
      auto pinnedObject = UIChild("PlayerBar", content.get(), {500.0f, 100.0f});
      playerBar = pinnedObject->gameObject()->AddComponent<LBHelpers::PlayerOnScreenBar>();
      // The pinned bar gets the same parts as a list bar, and then a link back to the window and a
      // click catcher of its own.
      Dress(*playerBar, *pinnedObject->gameObject());
      playerBar->consumableItemMainUI = w;
      playerBar->clickCatcher = pinnedObject->gameObject()->AddComponent<Engine::UI::Button>();
      auto queue = root->AddComponent<Infrastructure::InitializationQueue>();
      // The pinned bar lies under the inactive Content, so the window is given a queue that names
      // it for a manual awake.
      queue->manualAwakeOwners = {playerBar.get()};
      w->initializationQueue_Before = queue;
    }
  }
  // Collect and continue buttons, avatar, texts and a reward area of item cards.
  void BuildReward(Engine::GameObject& root) {
    auto w = root.AddComponent<LeaderboardConsumableItem_RewardUI>();
    auto content = UIChild("Content", root.transform());
    w->canvasGroup = content->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    content->gameObject()->SetActive(false);
    w->collectButton = UIChild("Collect", content.get())->gameObject()->AddComponent<Engine::UI::Button>();
    w->continueButton = UIChild("Continue", content.get())->gameObject()->AddComponent<Engine::UI::Button>();
    w->characterImage = ImageChild("Avatar", content.get());
    w->placeText = TextChild("Place", content.get());
    w->nicknameText = TextChild("Nick", content.get());
    w->rewardContent = UIChild("Rewards", content.get());
    // Nested inside the reward area, so hiding the area hides the views as well.
    w->rewardViewParent = UIChild("Views", w->rewardContent.get());
    w->rewardViewTemplate = Engine::UI::UITemplate("RewardWindowView", [this](Engine::GameObject& view) {
      view.AddComponent<RewardView>()->consumableItemViewTemplate = card;
    });
  }
  void BuildButton(Engine::GameObject& root) {
    auto b = root.AddComponent<LeaderboardButtonUI>();
    b->button = root.AddComponent<Engine::UI::Button>();
    b->playerPlaceText = TextChild("Place", root.transform());
    b->playerPlaceTextFormat = "#{0}";
  }
  static float ScrollY(const LeaderboardCondumableItem_MainUI& w) { return w.scrollRect->content->anchoredPosition().y; }
  static void ScrollTo(LeaderboardCondumableItem_MainUI& w, float y) {
    w.scrollRect->content->SetAnchoredPosition({0.0f, y});
    // Raises the event by hand so that listeners learn of the new offset. Its value is a fixed
    // zero, so a listener has to read the offset from the content. At y = 110 the viewport covers
    // 110 to 1110: the last 10 units of position 0 and the whole of position 9.
    w.scrollRect->onValueChanged.Invoke({0.0f, 0.0f});
  }
  // Positions whose slot holds a bar.
  static std::vector<int> Held(const LeaderboardCondumableItem_MainUI& w) {
    std::vector<int> out;
    // An empty slot is a position without a bar. The walk goes from front to back, so the
    // positions come out in rising order, ready to compare with Range.
    for (size_t i = 0; i < w.characterVisualBarList.size(); ++i)
      if (w.characterVisualBarList[i]) out.push_back(static_cast<int>(i));
    return out;
  }
  // The end is left out: Range(0, 9) gives 0 to 8. If last is not above first, the result is
  // empty.
  static std::vector<int> Range(int first, int last) {
    std::vector<int> out;
    for (int i = first; i < last; ++i) out.push_back(i);
    return out;
  }

  Features::Leaderboard::Foundation::Core::Settings settings;
  ConsumableItemsWork work;
  // The contest's reward lists hold the addresses of these two, so they are fields and last for
  // the whole test.
  Item itemA, itemB;
  LeagueSprites sprites{3};
  Engine::Template bar, rewardView, separator, card, mainTemplate, rewardTemplate, buttonTemplate;
  Ptr<LBHelpers::PlayerOnScreenBar> playerBar;
  // Read by the builders, so changing one does nothing to an object that is already made.
  // MainWindow overwrites withPinnedBar on each call.
  bool withLinks = false, withShine = false, withPinnedBar = true;
};

}  // namespace LeaderboardTests
