/*
 * Builds the pass window's rows and cells, keeps them in step with the pass service and routes
 * claims. The window's ManualAwake finds the service, spawns rows and subscribes; Init then fills
 * the rows, lays the list out once, hands the rows to the scroller and sets up the track objects
 * and the timer. A press travels from cell to row to window to BattlePassUIProvider, and the
 * answer returns through the callback carried along with it. The side bars listen to the service
 * on their own and recompute from its level and the measured heights. Handlers are registered with
 * their owner as the key, so each owner has to unregister before it goes away.
 */
#include "game/Core/UI/BattlePass/BattlePass_UI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/dotnet/Format.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITweens.h"
#include "game/Core/BattlePass/BattlePass_Service.h"
#include "game/Core/UI/BattlePass/BattlePassUIProvider.h"
#include "game/Core/UI/Currency/CurrencyUI.h"
#include "game/Core/UI/Foundation/CustomSlider.h"
#include "game/Core/UI/Items/ConsumableItemGrayscaleHelper.h"
#include "game/Core/UI/Items/ConsumableItemUI.h"
#include "game/Extensions/ExtensionsUI.h"
#include "game/Helpers/Timer/TimerUI.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::BattlePass {

using ::Core::BattlePass::BattlePass_ItemData;
using ::Core::BattlePass::BattlePass_ItemState;
using ::Core::BattlePass::BattlePass_Service;
using ::Core::BattlePass::BattlePassType;
using ::Core::ConsumableItems::ConsumableItem;
using ::Core::UI::Providers::BattlePassUIProvider;

namespace {

// Null entries are skipped, so a list with unassigned slots still works.
void SetAll(const std::vector<Engine::Ptr<Engine::GameObject>>& objects, bool active) {
  for (const auto& object : objects)
    if (object) object->SetActive(active);
}

Engine::Ptr<BattlePass_Service> FindPassService() {
  return Engine::Ptr<BattlePass_Service>(::Infrastructure::Services::Service::Find<BattlePass_Service>());
}

Engine::UI::RectTransform* RectOf(const Engine::Component& component) {
  return dynamic_cast<Engine::UI::RectTransform*>(component.transform());
}

// Runs the layout pass at once, so sizes can be read right after the call instead of on a later
// frame.
void ForceRebuild(Engine::Component* layout) {
  if (layout) Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(*layout));
}

void SwitchOn(Engine::Behaviour* behaviour, bool enabled) {
  if (behaviour) behaviour->SetEnabled(enabled);
}

// The cell's layout runs once: its size settles over a frame, a tenth of a second and a frame.
Engine::Routine RebuildCell(Engine::Ptr<BattlePass_ItemUI> cell) {
  // Set before the first wait, so a cell that is switched off and on while this routine is pending
  // does not start a second one from OnEnable.
  cell->isRebuilt = true;
  SwitchOn(cell->horizontalLayoutGroup.get(), true);
  SwitchOn(cell->contentSizeFitter.get(), true);
  co_await Engine::NextFrame();
  // The cell may be destroyed during a wait, so the pointer is tested again after every resume,
  // before any of its members is touched.
  if (!cell) co_return;
  ForceRebuild(cell->horizontalLayoutGroup.get());
  co_await Engine::WaitForSeconds(0.1f);
  if (!cell) co_return;
  ForceRebuild(cell->horizontalLayoutGroup.get());
  co_await Engine::NextFrame();
  if (!cell) co_return;
  SwitchOn(cell->horizontalLayoutGroup.get(), false);
  SwitchOn(cell->contentSizeFitter.get(), false);
}

// The row height h and the list height H that both bars beside the rows are measured in; false
// while the list has no height.
bool RowAndListHeights(const Engine::Ptr<Engine::UI::RectTransform>& row, const Engine::Ptr<Engine::UI::RectTransform>& list,
                       float& h, float& H) {
  // On a false return the heights may be unset or zero, so callers must not divide by H. The bars
  // return early and leave their sliders as they were.
  if (!row || !list) return false;
  h = row->rect().height;
  H = list->rect().height;
  return H > 0.0f;
}

}  // namespace

// ---- the reward cell ----

void BattlePass_ItemUI::Init(ConsumableItem* item, const BattlePass_ItemData& data) {
  itemData = data;
  consumableItem = Engine::Ptr<ConsumableItem>(item);
  // An id of 0 means not subscribed yet. Init runs again whenever the window is filled anew, and
  // without this test one press would raise the claim several times.
  if (getButton && getSubscription_ == 0)
    getSubscription_ = getButton->onClick.AddListener([this] { GetButton_OnClick(); }, this);
  // The card has to be replaced before Setup, because Setup looks for the grayscale helper on the
  // current card.
  Redraw(item);
  Setup(data.itemState);
  // Clearing the flag makes the next OnEnable lay the cell out again, since the new card may have
  // a different size.
  isRebuilt = false;
  isInitialized = true;
}

// The old card is destroyed first, even when there is no new item, so a null item leaves the cell
// without a card. If the template yields nothing, or an object lacking a ConsumableItemUI, the
// error is logged, the stray object is destroyed and the cell likewise stays without a card.
void BattlePass_ItemUI::Redraw(ConsumableItem* item) {
  if (consumableItemIconUI) Engine::Object::Destroy(consumableItemIconUI->gameObject());
  consumableItemIconUI = {};
  if (!item) return;
  auto card = Engine::Instantiate(item->IconTemplate(), iconParent ? iconParent.get() : transform());
  consumableItemIconUI = card ? card->GetComponent<ConsumableItems::ConsumableItemUI>() : Engine::Ptr<ConsumableItems::ConsumableItemUI>();
  if (!consumableItemIconUI) {
    Engine::Log::Error("Something went wrong.. BattlePass reward " + item->uniqueID + " has no card template.", this);
    if (card) Engine::Object::Destroy(card.get());
    return;
  }
  consumableItemIconUI->Init(item, ConsumableItems::Context(descriptionText, currencyIcon, timerIcon, skinItem, {}));
}

// In each handled state the matching list is switched on first and the other two are switched off
// after it, so an object listed for two states ends up off. None changes only the stored data and
// leaves the objects as they are.
void BattlePass_ItemUI::Setup(BattlePass_ItemState state) {
  itemData.itemState = state;
  // Looked up on each call rather than cached, because Redraw replaces the card that carries it. A
  // cell without a card gets a null helper, and the cases below test for that.
  auto grayscale = consumableItemIconUI ? consumableItemIconUI->GetComponent<ConsumableItems::ConsumableItemGrayscaleHelper>()
                                        : Engine::Ptr<ConsumableItems::ConsumableItemGrayscaleHelper>();
  switch (state) {
    case BattlePass_ItemState::Available:
      SetAll(showOnAvailable, true);
      SetAll(showOnComplete, false);
      SetAll(showWhileLocked, false);
      if (grayscale) grayscale->Disable();
      break;
    case BattlePass_ItemState::Completed:
      SetAll(showOnComplete, true);
      SetAll(showOnAvailable, false);
      SetAll(showWhileLocked, false);
      if (grayscale) grayscale->Disable();
      break;
    case BattlePass_ItemState::Locked:
      SetAll(showWhileLocked, true);
      SetAll(showOnAvailable, false);
      SetAll(showOnComplete, false);
      break;
    case BattlePass_ItemState::None:
      break;
  }
}

void BattlePass_ItemUI::Rebuild() {
  ::Core::Infrastructure::CoroutineRunner::StartRoutine(RebuildCell(Engine::Ptr<BattlePass_ItemUI>(this)));
}

void BattlePass_ItemUI::OnEnable() {
  // Rows are switched on and off while the list scrolls, which enables their cells again and
  // again; the flag limits the layout work to the first time after Init.
  if (!isRebuilt) Rebuild();
}

void BattlePass_ItemUI::GetButton_OnClick() {
  PlayButtonFeedback();
  // The answer may come after the cell is gone, so the callback holds a Ptr and tests it instead
  // of capturing the raw this.
  Engine::Ptr<BattlePass_ItemUI> self(this);
  OnGetButtonPressed.Invoke(consumableItem.get(), itemData, [self](bool approved) {
    if (self) self->RequestAnswered(approved);
  });
}

// A refusal leaves the cell exactly as it was. An approval moves only this cell to Completed; the
// other cells of the row keep their state.
void BattlePass_ItemUI::RequestAnswered(bool approved) {
  if (!approved) return;
  Setup(BattlePass_ItemState::Completed);
  if (completeVfx) completeVfx->Play();
}

void BattlePass_ItemUI::OnDestroy() {
  if (getButton) getButton->onClick.RemoveListener(getSubscription_);
}

// ---- the level row ----

void BattlePass_ItemsBar::Init(int newLevel, bool isUnlocked, const std::vector<Engine::Ptr<ConsumableItem>>& items,
                               const std::vector<BattlePass_ItemData>& states) {
  // The scroller reads this stored rectangle in TargetOf, and a row that has not been through Init
  // counts as missing there.
  SetRectTransform(RectOf(*this));
  level = newLevel;
  if (levelText) levelText->SetText(std::to_string(level));
  SetUnlockedLook(isUnlocked);
  if (itemsUI.empty()) itemsUI = GetComponentsInChildren<BattlePass_ItemUI>(true);
  for (size_t i = 0; i < itemsUI.size(); ++i) {
    auto& cell = itemsUI[i];
    if (!cell) continue;
    // Cells beyond the end of either list are still initialised, which clears what they showed
    // before. With three cells and two items, the third gets a null item and so no card.
    cell->Init(i < items.size() ? items[i].get() : nullptr, i < states.size() ? states[i] : BattlePass_ItemData{});
    // Removing the row's own handler first keeps exactly one forwarder per cell however often Init
    // runs.
    cell->OnGetButtonPressed.RemoveAll(this);
    // The cell does not know its level, so the row adds it here and passes the answer callback on
    // untouched.
    cell->OnGetButtonPressed.Add(
        [this](ConsumableItem* item, BattlePass_ItemData data, BattlePass_ItemUI::ResultCallback onResult) {
          OnGetButtonPressed.Invoke(level, item, data, std::move(onResult));
        },
        this);
  }
}

void BattlePass_ItemsBar::SetUnlockedLook(bool unlocked) {
  // The window reads this flag through IsUnlocked to decide whether a level change still has to
  // open the row.
  unlocked_ = unlocked;
  if (levelBar_Locked) levelBar_Locked->gameObject()->SetActive(!unlocked);
  if (levelBar_Unlocked) levelBar_Unlocked->gameObject()->SetActive(unlocked);
}

// Sets every cell to Available whatever its state, so calling it on an open row would turn
// Completed cells back. The window calls it only for rows that are still locked.
void BattlePass_ItemsBar::Unlock() {
  SetUnlockedLook(true);
  for (auto& cell : itemsUI)
    if (cell) cell->Setup(BattlePass_ItemState::Available);
}

void BattlePass_ItemsBar::OnDestroy() {
  for (auto& cell : itemsUI)
    if (cell) cell->OnGetButtonPressed.RemoveAll(this);
}

// ---- the scroller ----

Engine::UI::RectTransform* BattlePass_AutoScroll::Content() const { return scrollRect ? scrollRect->content.get() : nullptr; }

void BattlePass_AutoScroll::Init(const std::map<int, Engine::Ptr<BattlePass_ItemsBar>>& bars) {
  battlePassService = FindPassService();
  // This is a copy of the window's map: rows added there later are unknown to the scroller until
  // the next Init.
  itemsBarsDictionary = bars;
  ResetScrollPosition();
}

void BattlePass_AutoScroll::ResetScrollPosition() {
  if (auto* content = Content()) content->SetAnchoredPosition({content->anchoredPosition().x, 0.0f});
}

// The distance the list can travel: content 3000 high in a viewport 1200 high gives 1800. The
// result is negative when the content is shorter than the viewport.
float BattlePass_AutoScroll::GetMaxScrollPosition() const {
  auto* content = Content();
  auto* viewport = scrollRect ? scrollRect->viewRect() : nullptr;
  if (!content || !viewport) return 0.0f;
  return content->rect().height - viewport->rect().height;
}

float BattlePass_AutoScroll::TargetOf(int level) const {
  auto it = itemsBarsDictionary.find(level);
  if (it == itemsBarsDictionary.end() || !it->second || !it->second->RectTransform()) {
    Engine::Log::Error(Engine::Format("Something went wrong.. BattlePass has no row for level {0}.", level), this);
    return 0.0f;
  }
  const float y = it->second->RectTransform()->anchoredPosition().y;
  // Keeps the row offsetFromTop below the top edge. With the default 425, a row at y = -1000 gives
  // |-1000 + 425| = 575, while a row at y = -300 is already within the offset and gives 0.
  return std::fabs(y) > offsetFromTop ? std::fabs(y + offsetFromTop) : 0.0f;
}

void BattlePass_AutoScroll::ScrollToCurrentLevel() {
  if (battlePassService) ScrollToLevel(battlePassService->CurrentLevel());
}

void BattlePass_AutoScroll::ScrollToLevel(int level) {
  // The upper cap is applied before the floor at 0. A target of 2500 with a maximum of 1800 stops
  // at 1800, and a list shorter than its viewport, with a negative maximum, stays at 0.
  const float target = std::max(std::min(TargetOf(level), GetMaxScrollPosition()), 0.0f);
  AnimatedScroll(target, nullptr);
}

void BattlePass_AutoScroll::ScrollImmediately(int level) {
  auto* content = Content();
  if (!content) return;
  content->SetAnchoredPosition({content->anchoredPosition().x, std::min(TargetOf(level), GetMaxScrollPosition())});
}

void BattlePass_AutoScroll::AnimatedScroll(float targetHeight, std::function<void()> onEnd) {
  // Two tweens must not drive the same position, so the running one is stopped before a new one
  // starts. Without content nothing starts and onEnd is not called.
  scrollTween.Kill();
  auto* content = Content();
  if (!content) return;
  // Because the tween is speed based, scrollSpeed is a rate and not a duration: at 1500, a
  // distance of 3000 takes about two seconds.
  scrollTween = Engine::UI::DOAnchorPosY(*content, targetHeight, scrollSpeed)
                    .SetSpeedBased()
                    .SetEase(scrollCurve)
                    .OnComplete([onEnd = std::move(onEnd)] {
                      if (onEnd) onEnd();
                    });
}

void BattlePass_AutoScroll::OnDisable() { scrollTween.Kill(); }

// ---- the bars beside the rows ----

void BattlePass_VerticalProgressBar::Awake() { battlePassService = FindPassService(); }

void BattlePass_VerticalProgressBar::Start() {
  if (battlePassService) battlePassService->OnProgressChanged.Add([this](int) { UpdateValue(); }, this);
  // The heights may still be zero when the service reports progress, so the value is computed
  // again each time the pass is shown.
  BattlePassUIProvider::OnPassShow.Add([this] { UpdateValue(); }, this);
  if (battlePassService && battlePassService->IsAvailable()) UpdateValue();
}

void BattlePass_VerticalProgressBar::UpdateValue() {
  float h = 0.0f, H = 0.0f;
  if (!customSlider || !battlePassService || !RowAndListHeights(itemsBarRect, scrollContent, h, H)) return;
  // Half a row as a share of the list. A row of 200 in a list of 2000 gives 0.05.
  const float s = h * 0.5f / H;
  const int L = battlePassService->CurrentLevel();
  const int need = battlePassService->GetMaxProgressPerLevel(L);
  // A level the season lacks needs nothing: it reads no progress.
  const float p = need > 0 ? static_cast<float>(battlePassService->CurrentProgress()) / static_cast<float>(need) : 0.0f;
  const float withinLevel = p > 0.0f ? maxFillValueOnLevel * p * 2.0f * s : 0.0f;
  // The last two terms add up to s * (2L - 1), the middle of row L when rows are packed from the
  // top. With s = 0.05, level 3 and half the points, that is 0.25 plus 0.85 * 0.5 * 2 * 0.05 =
  // 0.0425, so 0.2925. Full points add 0.085 of the 0.1 between two middles, which keeps the bar
  // short of the next row.
  customSlider->SetValue(withinLevel + s * static_cast<float>(L) + s * static_cast<float>(L - 1));
}

void BattlePass_VerticalProgressBar::OnDestroy() {
  if (battlePassService) battlePassService->OnProgressChanged.RemoveAll(this);
  BattlePassUIProvider::OnPassShow.RemoveAll(this);
}

void BattlePass_VerticalBarsLocker::Awake() { battlePassService = FindPassService(); }

void BattlePass_VerticalBarsLocker::Start() {
  if (battlePassService) battlePassService->OnLevelChanged.Add([this](int) { UpdateValue(); }, this);
  BattlePassUIProvider::OnPassShow.Add([this] { UpdateValue(); }, this);
  if (battlePassService && battlePassService->IsAvailable()) UpdateValue();
}

void BattlePass_VerticalBarsLocker::UpdateValue() {
  float h = 0.0f, H = 0.0f;
  if (!battlePassService || !RowAndListHeights(itemsBarRect, scrollContent, h, H)) return;
  // The share of the list not yet reached: with rows of 200, a list of 2000 and level 3, the value
  // is 1 - 600 / 2000 = 0.7. Level 0 gives 1, the whole list.
  SetSliderValue(1.0f - h * static_cast<float>(battlePassService->CurrentLevel()) / H);
}

void BattlePass_VerticalBarsLocker::SetSliderValue(float value) {
  if (customSlider) customSlider->SetValue(value);
}

void BattlePass_VerticalBarsLocker::OnDestroy() {
  if (battlePassService) battlePassService->OnLevelChanged.RemoveAll(this);
  BattlePassUIProvider::OnPassShow.RemoveAll(this);
}

// ---- what follows the bought tracks ----

BattlePass_OffersRelativeObjects::~BattlePass_OffersRelativeObjects() {
  // The handler captures this, so it must be gone from the service before the object is.
  if (battlePassService) battlePassService->OnOfferPurchased.RemoveAll(this);
}

void BattlePass_OffersRelativeObjects::ManualAwake() {
  if (awake_) return;
  awake_ = true;
  relativeObjectsMap.clear();
  // The map points into relativeObjects, so that vector must not be resized or reassigned after
  // this. For a repeated passType emplace keeps the first entry, and only that one is reached by
  // the lookups below.
  for (auto& entry : relativeObjects) relativeObjectsMap.emplace(entry.passType, &entry);
  battlePassService = FindPassService();
  if (battlePassService)
    battlePassService->OnOfferPurchased.Add([this](BattlePassType type) { SetupForPurchasedOffer(type); }, this);
}

void BattlePass_OffersRelativeObjects::Init(bool isPassAvailable) {
  // The service is found in ManualAwake, so an Init that comes earlier does nothing.
  if (!isPassAvailable || !battlePassService) return;
  for (auto& entry : relativeObjects) {
    if (battlePassService->HasPurchasedOffer(entry.passType))
      SetupForPurchasedOffer(entry.passType);
    else
      SetupForNotPurchasedOffer(entry.passType);
  }
}

// Hiding comes before showing, so an object in both lists ends up on after a purchase; the
// counterpart below leaves the same object off. A track without an entry is ignored.
void BattlePass_OffersRelativeObjects::SetupForPurchasedOffer(BattlePassType type) {
  auto it = relativeObjectsMap.find(type);
  if (it == relativeObjectsMap.end()) return;
  SetAll(it->second->hideOnPurchased, false);
  SetAll(it->second->showOnPurchased, true);
}

void BattlePass_OffersRelativeObjects::SetupForNotPurchasedOffer(BattlePassType type) {
  auto it = relativeObjectsMap.find(type);
  if (it == relativeObjectsMap.end()) return;
  SetAll(it->second->hideOnPurchased, true);
  SetAll(it->second->showOnPurchased, false);
}

// ---- the offer buttons ----

void BattlePass_OfferButton::Awake() {
  if (button) button->onClick.AddListener(this, &BattlePass_OfferButton::Button_OnClick);
}

void BattlePass_OfferButton::Button_OnClick() {
  // The offer is filled for this track before it is shown.
  BattlePassUIProvider::InitOfferUI(type);
  BattlePassUIProvider::ShowOfferUI(type);
}

void BattlePass_OfferButton::OnDestroy() {
  if (button) button->onClick.RemoveListener(this, &BattlePass_OfferButton::Button_OnClick);
}

// ---- the window ----

BattlePass_UI::~BattlePass_UI() {
  if (battlePassService) battlePassService->OnLevelChanged.RemoveAll(this);
}

Engine::UI::RectTransform* BattlePass_UI::Viewport() const { return scrollRect ? scrollRect->viewRect() : nullptr; }

::Core::UI::BattlePass::BattlePass_OffersRelativeObjects* BattlePass_UI::BattlePass_OffersRelativeObjects() {
  // Looked up on first use and kept, so both ManualAwake and Init can ask for it. The result may
  // be null, and callers test it.
  if (!battlePass_OffersRelativeObjects)
    battlePass_OffersRelativeObjects = GetComponent<::Core::UI::BattlePass::BattlePass_OffersRelativeObjects>();
  return battlePass_OffersRelativeObjects.get();
}

void BattlePass_UI::ManualAwake() {
  if (awake_) return;
  awake_ = true;
  FadingWindow::ManualAwake();
  myRectTransform = Engine::Ptr<Engine::UI::RectTransform>(RectTransform());
  battlePassService = FindPassService();
  // CullRows tests every row against this stored rectangle, not against one measured on each
  // scroll step.
  if (auto* viewport = Viewport()) viewPortRect = viewport->rect();
  for (auto& counter : currencyUIs)
    if (counter) counter->ManualAwake();
  // Comes before anything that walks itemsBars, since Init, culling and the level handler only see
  // rows that are in that list.
  SpawnRows();
  // Closing goes through the provider rather than straight to Hide, so the provider takes part in
  // it.
  BindClose([] {
    BattlePassUIProvider::HidePassUI();
    PlayButtonFeedback();
  });
  if (scrollRect)
    scrollSubscription_ = scrollRect->onValueChanged.AddListener([this](Engine::Vector2) { CullRows(); }, this);
  if (battlePassService) battlePassService->OnLevelChanged.Add(this, &BattlePass_UI::Service_OnLevelChanged);
  // Must precede Init, which relies on the service and the map prepared there.
  if (auto* offers = BattlePass_OffersRelativeObjects()) offers->ManualAwake();
}

void BattlePass_UI::SpawnRows() {
  if (itemsBars.empty()) itemsBars = GetComponentsInChildren<BattlePass_ItemsBar>(true);
  // The size is cast to int so that the difference can go negative: a template with more rows than
  // levels, or no service at all, spawns nothing. With 30 levels and 5 authored rows, 25 are
  // added.
  const int missing = (battlePassService ? battlePassService->MaxLevel() : 0) - static_cast<int>(itemsBars.size());
  Engine::Transform* parent = scrollRect && scrollRect->content ? scrollRect->content.get() : transform();
  for (int i = 0; i < missing; ++i) {
    auto row = Engine::Instantiate<BattlePass_ItemsBar>(itemsBarPrefab, parent);
    if (!row) {
      Engine::Log::Error("Something went wrong.. BattlePass row template has no BattlePass_ItemsBar.", this);
      return;
    }
    const auto& previous = itemsBars.empty() ? Engine::Ptr<BattlePass_ItemsBar>() : itemsBars.back();
    // Placing each new row right after the previous one keeps the hierarchy in level order, even
    // if the parent has other children behind the rows. An authored row under a different parent
    // gives no usable index.
    if (previous && previous->transform()->parent() == row->transform()->parent())
      row->transform()->SetSiblingIndex(previous->transform()->GetSiblingIndex() + 1);
    itemsBars.push_back(row);
  }
}

void BattlePass_UI::Init() {
  if (!battlePassService) battlePassService = FindPassService();
  if (!battlePassService) return;
  auto& service = *battlePassService;
  // Layout runs only in an active hierarchy; a shown window stays as it is.
  const bool contentWasActive = content && content->activeSelf();
  if (content) content->SetActive(true);
  for (size_t i = 0; i < itemsBars.size(); ++i) {
    auto& row = itemsBars[i];
    if (!row) continue;
    // Levels count from 1 and rows from 0, so the row at index i is open when i is below the
    // current level: at level 3, indices 0 to 2 open levels 1 to 3.
    const int level = static_cast<int>(i) + 1;
    const auto* levelData = service.GetLevelData(level);
    const auto saved = service.GetLevelSaveData(level);
    row->Init(level, static_cast<int>(i) < service.CurrentLevel(), levelData ? levelData->items : std::vector<Engine::Ptr<ConsumableItem>>{},
              saved.itemsData);
    if (itemsBarsDictionary.count(level))
      Engine::Log::Info(Engine::Format("<color=#FF0000>Something went wrong.. BattlePass ItemsBarsDictionary has key for level {0}.</color>", level),
                        this);
    else
      itemsBarsDictionary.emplace(level, row);
    // Removed before it is added, so repeated Init calls leave one handler and one press sends one
    // request.
    row->OnGetButtonPressed.Remove(this, &BattlePass_UI::ItemsBar_OnGetButtonPressed);
    row->OnGetButtonPressed.Add(this, &BattlePass_UI::ItemsBar_OnGetButtonPressed);
  }
  RebuildLayout();
  if (content) content->SetActive(contentWasActive);
  // Runs after the rows are initialised and laid out, because the scroller needs their stored
  // rectangles. It also puts the list back to its top.
  if (autoScroll) autoScroll->Init(itemsBarsDictionary);
  if (auto* offers = BattlePass_OffersRelativeObjects()) offers->Init(true);
  if (timerUI) timerUI->Init(service.Timer());
}

// Rows culled on an earlier showing are switched on first: the layout skips inactive rows.
void BattlePass_UI::RebuildLayout() {
  for (auto& row : itemsBars)
    if (row) row->gameObject()->SetActive(true);
  SwitchOn(verticalLayoutGroup.get(), true);
  SwitchOn(contentSizeFitter.get(), true);
  if (scrollRect && scrollRect->content) Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(scrollRect->content.get());
  // The layout must be off before culling: an inactive row drops out of an active layout group,
  // and the rows after it would move up. With it off, hidden rows keep their positions and can be
  // tested again on the next scroll step.
  SwitchOn(verticalLayoutGroup.get(), false);
  SwitchOn(contentSizeFitter.get(), false);
  CullRows();
}

void BattlePass_UI::CullRows() {
  auto* viewport = Viewport();
  if (!viewport) return;
  for (auto& row : itemsBars) {
    if (!row) continue;
    // A row without a RectTransform cannot be tested and keeps its current active state.
    auto* rect = RectOf(*row);
    if (rect) row->gameObject()->SetActive(::Extensions::Contains(viewPortRect, *viewport, *rect));
  }
}

void BattlePass_UI::Show() {
  FadeIn();
  if (autoScroll) autoScroll->ScrollToCurrentLevel();
  // Culls for the position at which the scroll starts; later steps are handled by the scroll
  // view's value listener.
  CullRows();
}

void BattlePass_UI::FirstShow() {
  if (!autoScroll) return;
  // Jumps to the last level without a tween, so the animated scroll that follows runs back through
  // the list to the current level.
  autoScroll->ScrollImmediately(battlePassService ? battlePassService->MaxLevel() : 0);
  autoScroll->ScrollToCurrentLevel();
}

void BattlePass_UI::EnableContentRebuild() {
  if (content) content->SetActive(true);
}

void BattlePass_UI::DisableContentRebuild() {
  if (content) content->SetActive(false);
}

void BattlePass_UI::ItemsBar_OnGetButtonPressed(int level, ConsumableItem* item, const BattlePass_ItemData& data,
                                                const BattlePass_ItemUI::ResultCallback& onResult) {
  ::Core::BattlePass::BattlePass_RewardRequestData request;
  request.level = level;
  request.item = Engine::Ptr<ConsumableItem>(item);
  request.itemData = data;
  // The cell's own callback travels inside the request, so the answer reaches the pressed cell
  // directly without passing back through the window or the row.
  request.onRequestApproved = onResult;
  BattlePassUIProvider::RequestReward(request);
}

// One addition may pass several levels: every row up to the reached one that is still locked
// opens, so each reached level can be claimed in this run. Rows already open keep their cells.
void BattlePass_UI::Service_OnLevelChanged(int level) {
  for (int reached = 1; reached <= level; ++reached) {
    auto it = itemsBarsDictionary.find(reached);
    if (it == itemsBarsDictionary.end() || !it->second) {
      // Only a missing row for the reached level itself is reported; gaps below it are skipped
      // silently, and the loop goes on with the remaining levels.
      if (reached == level)
        Engine::Log::Error(Engine::Format("Something went wrong.. BattlePass has no row for level {0}.", level), this);
      continue;
    }
    // Skipping open rows protects claimed cells, since Unlock would set them to Available again.
    if (!it->second->IsUnlocked()) it->second->Unlock();
  }
}

void BattlePass_UI::OnDestroy() {
  if (scrollRect) scrollRect->onValueChanged.RemoveListener(scrollSubscription_);
  if (battlePassService) battlePassService->OnLevelChanged.RemoveAll(this);
  for (auto& row : itemsBars)
    if (row) row->OnGetButtonPressed.RemoveAll(this);
  // The base class is torn down last, after the window's own handlers are gone.
  BattlePassWindowBase::OnDestroy();
}

}  // namespace Core::UI::BattlePass
