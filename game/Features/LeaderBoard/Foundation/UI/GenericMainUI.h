/*
 * Init measures the content, viewport and bar template, builds one entry per character, and then
 * draws, scrolls to the player and raises OnInited. From then on scroll events and the delayed
 * call after a show lead to the same redraw, which reads the scroll offset, picks a range and
 * fills or empties the slots in it. The entry, slot and corner lists share one index, the display
 * position, and must keep equal lengths. SortBarMap reorders the entries alone; the new order
 * reaches the screen with the next redraw.
 */
#pragma once
// The leaderboard window: the whole ranking as a vertical list of bars, best first, of which only
// the positions near the viewport hold bar objects. Every position's reference points are computed
// once; each scroll step finds the visible block by a binary search and processes it with a margin
// of 15 positions on each side, taking bars from the pool for visible positions and returning the
// others. Bars belong to positions: after a re-ranking position i shows whoever holds place i + 1.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/core/Template.h"
#include "engine/math/Rect.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/UIProvider/IUIElement.h"
#include "game/Extensions/ExtensionsUI.h"
#include "game/Features/LeaderBoard/Foundation/Core/Settings.h"
#include "game/Features/LeaderBoard/Foundation/Data/WorkLeaderboardData.h"
#include "game/Features/LeaderBoard/Foundation/UI/CharacterBarData.h"
#include "game/Infrastructure/EntryPoint/InitializationQueue.h"

namespace Features::Leaderboard::Foundation::UI {

// T_CharacterData needs equality and a nickname, T_GoalType needs operator>, and the bar type
// needs Init and Reinit that take shared BarData.
template <typename T_CharacterBarUITemplate, typename T_RewardType, typename T_RewardUITemplate, typename T_CharacterData, typename T_GoalType>
class GenericMainUI : public Engine::Behaviour, public ::Core::UI::Providers::IUIElement {
 public:
  using Work = Data::WorkLeaderboardData<T_CharacterData, T_RewardType, T_GoalType>;
  using BarData = CharacterBarData<T_RewardType, T_CharacterData, T_GoalType>;
  using Corners = std::array<Engine::Vector3, 7>;
  // Lets a redraw reach bars that have just left the viewport, so that it can return them to the
  // pool.
  static constexpr int kMargin = 15;

  // One per character; every read looks the value up in the contest data by the character's place.
  struct LocalCharacterBarData {
    T_CharacterData characterData;
    Work* workData = nullptr;

    // A linear search on every call. A character that is not listed yields the list's size, so
    // callers must check the result before indexing.
    int Index() const {
      const auto& list = workData->leaderboardCharacterData;
      return static_cast<int>(std::find(list.begin(), list.end(), characterData) - list.begin());
    }
    T_RewardType CharacterReward() const {
      const size_t i = static_cast<size_t>(Index());
      // The reward list may be shorter than the ranking: with 3 rewards, index 2 gets the last one
      // and index 5 gets an empty reward.
      return i < workData->rewardsList.size() ? workData->rewardsList[i] : T_RewardType{};
    }
    int LeagueIndex() const {
      const size_t i = static_cast<size_t>(Index());
      return i < workData->leagueList.size() ? workData->leagueList[i] : 0;
    }
    bool IsPlayer() const { return workData->playerData == characterData; }
    T_GoalType GoalProgress() const {
      const auto* part = workData->FindGoal(characterData);
      return part ? part->Value : T_GoalType{};
    }
  };

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Button> closeButton;
  Engine::Ptr<::Infrastructure::InitializationQueue> initializationQueue_Before;
  Engine::Ptr<::Infrastructure::InitializationQueue> initializationQueue_After;
  Engine::Ptr<Engine::UI::Text> leaderboardNameHeaderText;
  Engine::Ptr<Engine::UI::Text> leaderboardInfoHeaderText;
  Engine::Ptr<Engine::UI::ScrollRect> scrollRect;
  Engine::Vector2 spacing{0, 10};
  float yOffset = 20;
  // A template whose root carries a T_CharacterBarUITemplate; its rectangle gives the bar size.
  Engine::Template characterBarTemplate;
  Work* workLeaderboardData = nullptr;
  // Captured by InitScroll and not refreshed afterwards, so a change of layout size takes effect
  // with the next Init.
  Engine::Rect contentRect, viewportRect, characterBarTemplateRect;
  bool isInited = false;
  // In display order.
  std::vector<std::pair<T_CharacterData, LocalCharacterBarData>> characterBarMap;
  // Copies of the map's entries in the same order, which the redraw reads. A change to the map's
  // order must be followed by a rebuild, as SortBarMap does.
  std::vector<LocalCharacterBarData> characterBarList;
  // An empty slot means that no bar object is held for that position.
  std::vector<Engine::Ptr<T_CharacterBarUITemplate>> characterVisualBarList;
  // In the content's local space. Element 0 is the centre, which placement, the binary search and
  // the scroll target all use.
  std::vector<Corners> localBarCorners;
  // The window's identity in the popup chain.
  Engine::Template chainIdentity;

  Engine::Event<GenericMainUI*, const Core::Settings&, Work*> OnInited;
  Engine::Event<GenericMainUI*, Work*> OnRedrawedCharacterBars;
  Engine::Event<GenericMainUI*> OnCloseButtonClick;

  ~GenericMainUI() override { StopListening(); }

  Engine::UI::RectTransform* RectTransform() const override {
    if (!rectTransform_) rectTransform_ = dynamic_cast<Engine::UI::RectTransform*>(transform());
    return rectTransform_;
  }

  // The order matters: InitScroll measures the data stored just before it, InitCharacterBarMap
  // needs those measurements for the corners, and the redraw needs the finished lists. Calling it
  // again rebuilds the lists but keeps the listeners.
  virtual void Init(const Core::Settings& leaderboardSettings, Work* generatedLeaderboardData) {
    if (initializationQueue_Before) {
      initializationQueue_Before->ManualAwake();
      initializationQueue_Before->ManualStart();
    }
    workLeaderboardData = generatedLeaderboardData;
    Listen();
    InitScroll();
    InitCharacterBarMap();
    RedrawCharacterBars(false);
    RedrawHeader(leaderboardSettings);
    ScrollToPlayer(0.01f, Engine::Tweening::Ease::InOutQuart);
    OnInited.Invoke(this, leaderboardSettings, workLeaderboardData);
    if (initializationQueue_After) {
      initializationQueue_After->ManualAwake();
      initializationQueue_After->ManualStart();
    }
    // Set last, so during the first Init the OnInited handlers and the second queue still see
    // false.
    isInited = true;
  }

  // Unlike Show, this leaves the scroll position as it is.
  virtual void FirstShow() {
    ShowContent();
    RedrawLater();
  }
  virtual void Show() {
    ShowContent();
    ScrollToPlayer(0.01f, Engine::Tweening::Ease::InOutQuart);
    RedrawLater();
  }
  virtual void FirstHide() { HideContent(nullptr); }
  virtual void Hide(std::function<void()> callback) { HideContent(std::move(callback)); }
  virtual void Interrupted() { HideContent(nullptr); }
  bool IsOpen() const { return content && content->gameObject()->activeSelf(); }

  // The scroll tween, or none without the player's entry.
  virtual Engine::Tweening::Tween ScrollToPlayer(float time, Engine::Tweening::Ease ease) {
    const int position = PlayerPosition();
    // The position is used as an index by ScrollTargetOf, so -1 has to stop here.
    if (!scrollRect || position < 0) return {};
    return Extensions::ScrollTo(*scrollRect, ScrollTargetOf(position), time, ease);
  }
  // The scroll target that brings a position to the middle of the viewport, within the list.
  float ScrollTargetOf(int position) {
    // With bars 100 high, spacing 10, offset 20, a captured content height of 0 and a viewport of
    // 400, position 5 has its centre at -620 and gives 620 - 200 = 420. Position 0 has it at -70
    // and gives -130, which becomes 0. The upper limit stops the scroll at the end of the list.
    const float a = std::abs(localBarCorners[static_cast<size_t>(position)][0].y) - viewportRect.height / 2.0f;
    return a < 0 ? 0.0f : std::min(a, Extensions::GetMaxScrollPosition(*scrollRect));
  }
  int PlayerPosition() const {
    if (!workLeaderboardData) return -1;
    for (size_t i = 0; i < characterBarMap.size(); ++i)
      if (characterBarMap[i].first == workLeaderboardData->playerData) return static_cast<int>(i);
    return -1;
  }

  // Neither adds nor removes characters, so the slots and corners stay valid for their positions.
  // The data pointer must not be null.
  void SortBarMap(Work* leaderboardData) {
    workLeaderboardData = leaderboardData;
    auto goalOf = [leaderboardData](const T_CharacterData& c) {
      const auto* part = leaderboardData->FindGoal(c);
      // A character without a goal entry ranks as if it had the default value.
      return part ? part->Value : T_GoalType{};
    };
    // Stable, so characters with equal goals keep their previous order and do not swap places at
    // each update.
    std::stable_sort(characterBarMap.begin(), characterBarMap.end(),
                     [&](const auto& a, const auto& b) { return goalOf(a.first) > goalOf(b.first); });
    characterBarList.clear();
    for (auto& entry : characterBarMap) {
      // The entry holds its own data pointer; without this line reward, league and goal would
      // still be read from the previous data object.
      entry.second.workData = leaderboardData;
      characterBarList.push_back(entry.second);
    }
  }

  // The flag is accepted and not used: bars follow the ranking whether the window is open or not.
  void RedrawCharacterBars(bool /*checkIfUIOpen*/) {
    const auto [first, last] = CalculateIndexesToCheck();
    RedrawCharacterBars(first, last);
  }
  // Positions first (inclusive) to last (exclusive).
  void RedrawCharacterBars(int first, int last) {
    // Clamping both ends lets callers pass a range that runs past the list; an empty range skips
    // the loop but still raises the event.
    last = std::min(last, static_cast<int>(characterBarList.size()));
    for (int i = std::max(first, 0); i < last; ++i) {
      const auto& entry = characterBarList[static_cast<size_t>(i)];
      auto& slot = characterVisualBarList[static_cast<size_t>(i)];
      if (IsPositionVisible(i)) {
        if (!slot) {
          // Init runs once when a bar is taken from the pool, whereas Reinit below runs on every
          // pass, because another character may now hold this position.
          slot = TakeBar();
          if (slot) slot->Init(MakeBarData(entry, i));
        }
        // No bar could be taken; the slot stays empty and a later pass tries again.
        if (!slot) continue;
        slot->transform()->SetLocalPosition(localBarCorners[static_cast<size_t>(i)][0]);
        slot->Reinit(MakeBarData(entry, i));
      } else if (slot) {
        Engine::Pool::Despawn(slot.get());
        // The slot must be emptied along with the despawn, or the next pass would keep using a bar
        // the pool may have handed out elsewhere.
        slot = {};
      }
    }
    // Raised on each pass, scroll steps included, so handlers run often.
    OnRedrawedCharacterBars.Invoke(this, workLeaderboardData);
  }

  bool IsPlayerBarVisible() const {
    const int position = PlayerPosition();
    return position >= 0 && IsPositionVisible(position);
  }

  // A position is visible when one of its seven points lies in the captured viewport rectangle.
  bool IsPositionVisible(int position) const {
    // The position must be a valid index into localBarCorners; it is not checked here.
    if (!scrollRect || !scrollRect->content) return false;
    auto* viewport = scrollRect->viewRect();
    if (!viewport) return false;
    for (const auto& point : localBarCorners[static_cast<size_t>(position)]) {
      // Goes from content space through world space to viewport space, so the current scroll
      // offset is taken into account.
      const Engine::Vector3 world = scrollRect->content->TransformPoint(point);
      const Engine::Vector3 local = viewport->InverseTransformPoint(world);
      // The left and bottom edges count as inside, the right and top edges as outside.
      if (local.x >= viewportRect.xMin() && local.x < viewportRect.xMin() + viewportRect.width && local.y >= viewportRect.yMin() &&
          local.y < viewportRect.yMin() + viewportRect.height)
        return true;
    }
    return false;
  }

  // The range to redraw: the visible block found by a binary search, widened by the margin.
  std::pair<int, int> CalculateIndexesToCheck() const {
    const int n = static_cast<int>(characterBarList.size());
    if (n == 0 || !scrollRect || !scrollRect->content) return {0, 0};
    const float p = scrollRect->content->anchoredPosition().y;
    const float v = viewportRect.height;
    int low = 0, high = n - 1, middle = 0, found = -1;
    // The search relies on the centre's distance growing with the position. With the sizes above,
    // 20 bars, p = 500 and v = 400, it accepts 100 to 900: middle 9 lies at 1060, so high becomes
    // 8, and middle 4 lies at 510 and is taken.
    while (low <= high) {
      middle = low + (high - low) / 2;
      const float y = std::abs(localBarCorners[static_cast<size_t>(middle)][0].y);
      if (y >= p - v && y <= p + v) {
        found = middle;
        break;
      }
      if (y > p)
        high = middle - 1;
      else
        low = middle + 1;
    }
    // If no centre fell within the band, the last probed position serves as the starting point.
    if (found < 0) found = middle;
    // Both walks stop at the first position that is not visible. If the starting point itself is
    // not visible, neither moves and the range is just the margin around it.
    int up = found;
    while (up >= 0 && IsPositionVisible(up)) --up;
    int down = found;
    while (down < n && IsPositionVisible(down)) ++down;
    // The start is inclusive and the end exclusive. If 18 to 23 are visible, up is 17 and down is
    // 24, which gives 2 to 39 in a long enough list.
    return {std::max(up - kMargin, 0), std::max(std::min(down + kMargin, n), 0)};
  }

  float CalculateContentHeight() const {
    const float n = workLeaderboardData ? static_cast<float>(workLeaderboardData->leaderboardCharacterData.size()) : 0.0f;
    // Offset above and below, with gaps only between bars: three bars of 100 with spacing 10 and
    // offset 20 need 40 + 300 + 20 = 360.
    return 2 * yOffset + n * characterBarTemplateRect.height + (n - 1) * spacing.y;
  }

  // Centre, bottom-left, top-left, bottom-right, top-right, bottom centre, top centre.
  Corners CalculateBarLocalCorners(int i) const {
    const float w = characterBarTemplateRect.width, h = characterBarTemplateRect.height, s = spacing.y;
    const float x = contentRect.width / 2;
    // Positions run downwards in steps of h + s. With a captured height of 0, h = 100, s = 10 and
    // offset 20, the centres lie at -70, -180 and -290.
    const float y = contentRect.height / 2 - yOffset - i * h - h / 2 - i * s;
    return {Engine::Vector3{x, y, 0},         Engine::Vector3{x - w / 2, y - h / 2, 0}, Engine::Vector3{x - w / 2, y + h / 2, 0},
            Engine::Vector3{x + w / 2, y - h / 2, 0}, Engine::Vector3{x + w / 2, y + h / 2, 0}, Engine::Vector3{x, y - h / 2, 0},
            Engine::Vector3{x, y + h / 2, 0}};
  }

 protected:
  void ShowContent() {
    if (content) Extensions::Show(*content);
  }
  void HideContent(std::function<void()> callback) {
    // Content that is missing or already inactive has nothing to hide, so the callback runs at
    // once and whoever waits for it can go on.
    if (content && content->gameObject()->activeSelf())
      Extensions::Hide(*content, std::move(callback));
    else if (callback)
      callback();
  }
  void RedrawLater() {
    // The delayed call may fire after the window is destroyed. It holds a weak reference, so it
    // neither prolongs alive_ nor touches a dead window.
    std::weak_ptr<bool> self = alive_;
    Engine::Tweening::DOVirtual::DelayedCall(0.1f, [this, self] {
      if (!self.expired()) RedrawCharacterBars(false);
    }, true);
  }

  void InitScroll() {
    auto* contentTransform = scrollRect ? scrollRect->content.get() : nullptr;
    contentRect = contentTransform ? contentTransform->rect() : Engine::Rect{};
    auto* viewport = scrollRect ? scrollRect->viewRect() : nullptr;
    viewportRect = viewport ? viewport->rect() : Engine::Rect{};
    // Must precede CalculateContentHeight and the corner calculation, which both use the bar size.
    characterBarTemplateRect = MeasureBarTemplate();
    characterBarMap.clear();
    characterBarList.clear();
    // Bars from an earlier Init go back to the pool before their slots are dropped; afterwards
    // nothing would refer to them.
    for (auto& slot : characterVisualBarList)
      if (slot) Engine::Pool::Despawn(slot.get());
    characterVisualBarList.clear();
    localBarCorners.clear();
    if (contentTransform) {
      // The reference points use the rectangle captured before this change.
      contentTransform->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical, CalculateContentHeight());
    }
  }

  void InitCharacterBarMap() {
    if (!workLeaderboardData) return;
    for (const auto& character : workLeaderboardData->leaderboardCharacterData) {
      // Two equal characters cannot both be listed (an older or altered record): the first stays.
      if (std::any_of(characterBarMap.begin(), characterBarMap.end(), [&](const auto& e) { return e.first == character; })) {
        Engine::Log::Warning("The leaderboard lists \"" + character.nickname + "\" twice; the window shows the first.");
        continue;
      }
      LocalCharacterBarData data{character, workLeaderboardData};
      // The position is the number of entries kept so far, not the index in the source list, so a
      // skipped duplicate leaves no gap between bars.
      localBarCorners.push_back(CalculateBarLocalCorners(static_cast<int>(characterBarMap.size())));
      characterBarMap.emplace_back(character, data);
      characterBarList.push_back(data);
      characterVisualBarList.emplace_back();
    }
  }

  void RedrawHeader(const Core::Settings& settings) {
    if (leaderboardNameHeaderText) leaderboardNameHeaderText->SetText(settings.leaderboardName);
    if (leaderboardInfoHeaderText) leaderboardInfoHeaderText->SetText(settings.leaderboardInfo);
  }

  std::shared_ptr<const BarData> MakeBarData(const LocalCharacterBarData& entry, int position) const {
    // Positions count from 0 and places from 1, so position 0 is shown as place 1.
    return std::make_shared<const BarData>(entry.CharacterReward(), entry.characterData, entry.GoalProgress(), entry.LeagueIndex(),
                                           entry.IsPlayer(), position + 1);
  }

  Engine::Ptr<T_CharacterBarUITemplate> TakeBar() {
    // Bars are children of the content, so their local positions match localBarCorners and they
    // move with the scroll.
    Engine::Transform* parent = scrollRect && scrollRect->content ? static_cast<Engine::Transform*>(scrollRect->content.get()) : transform();
    auto object = Engine::Pool::Spawn(characterBarTemplate, parent);
    return object ? object->template GetComponent<T_CharacterBarUITemplate>() : Engine::Ptr<T_CharacterBarUITemplate>();
  }

  // Must have no other lasting owner, since the delayed redraw takes its expiry as the sign that
  // the window is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

 private:
  // Borrows one bar from the pool to read its rectangle. If none can be spawned the size is zero,
  // and positions are then only the spacing apart.
  Engine::Rect MeasureBarTemplate() {
    auto object = Engine::Pool::Spawn(characterBarTemplate, transform());
    if (!object) return {};
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(object->transform());
    const Engine::Rect measured = rect ? rect->rect() : Engine::Rect{};
    Engine::Pool::Despawn(object.get());
    return measured;
  }
  void Listen() {
    // Keeps a repeated Init from registering twice, which would redraw twice per scroll step and
    // raise the close event twice per click.
    if (listening_) return;
    listening_ = true;
    if (scrollRect) scrollSubscription_ = scrollRect->onValueChanged.AddListener([this](Engine::Vector2) { RedrawCharacterBars(false); });
    if (closeButton) closeSubscription_ = closeButton->onClick.AddListener([this] { OnCloseButtonClick.Invoke(this); });
  }
  void StopListening() {
    *alive_ = false;
    if (!listening_) return;
    listening_ = false;
    // Both listeners capture this, so they must be removed before the window is gone.
    if (scrollRect && scrollSubscription_) scrollRect->onValueChanged.RemoveListener(scrollSubscription_);
    if (closeButton && closeSubscription_) closeButton->onClick.RemoveListener(closeSubscription_);
  }
  mutable Engine::UI::RectTransform* rectTransform_ = nullptr;
  bool listening_ = false;
  Engine::SubscriptionId scrollSubscription_ = 0;
  Engine::SubscriptionId closeSubscription_ = 0;
};

}  // namespace Features::Leaderboard::Foundation::UI
