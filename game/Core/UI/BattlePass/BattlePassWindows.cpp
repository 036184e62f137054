#include "game/Core/UI/BattlePass/BattlePassWindows.h"

#include "engine/core/Log.h"
#include "engine/dotnet/Format.h"
#include "engine/core/Template.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/BattlePass/BattlePass_Service.h"
#include "game/Core/BattlePass/Tasks/BattlePass_Task.h"
#include "game/Core/BattlePass/Tasks/BattlePass_TaskService.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/BattlePass/BattlePassUIProvider.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::BattlePass {

using ::Core::BattlePass::BattlePass_ItemState;
using ::Core::BattlePass::BattlePassType;
using ::Core::UI::Providers::BattlePassUIProvider;
using ::Infrastructure::Currencies::CurrencyDataStore;
using ::Infrastructure::Currencies::CurrencyType;
using ::Infrastructure::Services::AdsProvider;
using ::Infrastructure::Services::Service;
using ::Core::UI::Providers::NoInternetWarningUIProvider;

namespace {
Engine::Ptr<Engine::UI::Button> MakeButton(const std::string& name, Engine::Transform* parent) {
  return Engine::UI::CreateUIObject(name, parent)->AddComponent<Engine::UI::Button>();
}
Engine::Ptr<Engine::UI::Text> MakeText(const std::string& name, Engine::Transform* parent) {
  return Engine::UI::CreateUIObject(name, parent)->AddComponent<Engine::UI::Text>();
}
void PlayClick() {
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
  Engine::Haptics::Light();
}
const char* StateName(BattlePass_ItemState state) {
  switch (state) {
    case BattlePass_ItemState::Available: return "Get";
    case BattlePass_ItemState::Completed: return "Collected";
    case BattlePass_ItemState::Locked: return "Locked";
    default: return "";
  }
}
}  // namespace

// ---- the common window ----

void BattlePassWindowBase::BindClose(std::function<void()> onClose) {
  if (closeButton && closeSubscription_ == 0) closeSubscription_ = closeButton->onClick.AddListener(std::move(onClose), this);
}

void BattlePassWindowBase::OnDestroy() {
  if (closeButton) closeButton->onClick.RemoveListener(closeSubscription_);
}

// ---- the pass window ----

void BattlePassCellUI::Refresh() {
  const bool claimable = itemData.itemState == BattlePass_ItemState::Available;
  if (getButton) getButton->SetInteractable(claimable);
  if (stateText) stateText->SetText(StateName(itemData.itemState));
}

void BattlePassCellUI::GetButton_OnClick() {
  ::Core::BattlePass::BattlePass_RewardRequestData request;
  request.level = level;
  request.item = item;
  request.itemData = itemData;
  Engine::Ptr<BattlePassCellUI> self(this);
  request.onRequestApproved = [self](bool approved) {
    if (!self || !approved) return;
    self->itemData.itemState = BattlePass_ItemState::Completed;
    self->Refresh();
  };
  BattlePassUIProvider::RequestReward(request);
}

void BattlePassCellUI::OnDestroy() {
  if (getButton) getButton->onClick.RemoveListener(subscription_);
}

void BattlePass_UI::ManualAwake() {
  FadingWindow::ManualAwake();
  BindClose([] { BattlePassUIProvider::HidePassUI(); });
}

void BattlePass_UI::Init() {
  auto* found = Service::Find<::Core::BattlePass::BattlePass_Service>();
  if (!found) return;
  const auto& service = *found;
  for (auto& row : rows)
    for (auto& cell : row)
      if (cell) Engine::Object::Destroy(cell->gameObject());
  rows.clear();
  Engine::Transform* parent = rowsParent ? rowsParent.get() : (content ? content->transform() : transform());
  auto* season = service.CurrentData();
  if (!season) return;
  for (const auto& levelData : season->levelsData) {
    std::vector<Engine::Ptr<BattlePassCellUI>> row;
    for (size_t i = 0; i < std::size(::Core::BattlePass::kCellOrder); ++i) {
      auto object = Engine::UI::CreateUIObject(Engine::Format("Level_{0}_{1}", levelData.level,
                                                              ::Core::BattlePass::ToString(::Core::BattlePass::kCellOrder[i])),
                                               parent);
      auto cell = object->AddComponent<BattlePassCellUI>();
      cell->level = levelData.level;
      // Item i belongs to cell i: both are in Premium, Elite, Free order.
      if (i < levelData.items.size()) cell->item = levelData.items[i];
      cell->getButton = MakeButton("Get", object->transform());
      cell->stateText = MakeText("State", object->transform());
      Engine::Ptr<BattlePassCellUI> alive(cell);
      cell->subscription_ = cell->getButton->onClick.AddListener(
          [alive] {
            if (alive) alive->GetButton_OnClick();
          },
          cell.get());
      row.push_back(cell);
    }
    rows.push_back(std::move(row));
  }
  RefreshCells(service);
}

void BattlePass_UI::RefreshCells(const ::Core::BattlePass::BattlePass_Service& service) {
  for (auto& row : rows) {
    if (row.empty() || !row.front()) continue;
    const auto saved = service.GetLevelSaveData(row.front()->level);
    for (size_t i = 0; i < row.size() && i < saved.itemsData.size(); ++i) {
      if (!row[i]) continue;
      row[i]->itemData = saved.itemsData[i];
      row[i]->Refresh();
    }
  }
}

int BattlePass_UI::CurrentLevel() const {
  auto* service = Service::Find<::Core::BattlePass::BattlePass_Service>();
  return service ? service->CurrentLevel() : 0;
}

void BattlePass_UI::Show() {
  if (auto* service = Service::Find<::Core::BattlePass::BattlePass_Service>()) RefreshCells(*service);
  FadeIn();
  scrolledLevel = CurrentLevel();
}

// The rows run from the last level back to the current one; headless, only the end stays.
void BattlePass_UI::FirstShow() {
  firstShown = true;
  scrolledLevel = CurrentLevel();
}

BattlePassCellUI* BattlePass_UI::Cell(int level, BattlePassType type) const {
  for (const auto& row : rows)
    for (const auto& cell : row)
      if (cell && cell->level == level && cell->itemData.passType == type) return cell.get();
  return nullptr;
}

// ---- the tasks window ----

void BattlePassTaskBarUI::Bind(::Core::BattlePass::Tasks::BattlePass_Task* target) {
  Unbind();
  task = Engine::Ptr<::Core::BattlePass::Tasks::BattlePass_Task>(target);
  if (!task) return;
  Engine::Ptr<BattlePassTaskBarUI> self(this);
  auto refresh = [self](::Core::BattlePass::Tasks::BattlePass_Task*) {
    if (self) self->Refresh();
  };
  task->OnProgressChanged.Add(refresh, this);
  task->OnTaskComplete.Add(refresh, this);
  task->OnTaskCollected.Add(refresh, this);
  if (collectButton && clickSubscription_ == 0)
    clickSubscription_ = collectButton->onClick.AddListener(
        [self] {
          if (self && self->task &&
              self->task->GetStatus() == ::Core::BattlePass::Tasks::BattlePass_TaskState::Completed)
            self->task->InvokeTaskCollected();
        },
        this);
  Refresh();
}

void BattlePassTaskBarUI::Refresh() {
  if (!task) return;
  if (descriptionText) descriptionText->SetText(task->GetDescriptionText(descriptionText.get(), {}));
  if (progressText) progressText->SetText(task->GetProgressText());
  if (collectButton)
    collectButton->SetInteractable(task->GetStatus() == ::Core::BattlePass::Tasks::BattlePass_TaskState::Completed);
}

void BattlePassTaskBarUI::Unbind() {
  if (task) {
    task->OnProgressChanged.RemoveAll(this);
    task->OnTaskComplete.RemoveAll(this);
    task->OnTaskCollected.RemoveAll(this);
  }
  task = {};
}

void BattlePassTaskBarUI::OnDestroy() {
  Unbind();
  if (collectButton) collectButton->onClick.RemoveListener(clickSubscription_);
}

void BattlePass_TaskUI::ManualAwake() {
  FadingWindow::ManualAwake();
  BindClose([] { BattlePassUIProvider::HideTaskUI(); });
  if (refreshButton && refreshSubscription_ == 0)
    refreshSubscription_ = refreshButton->onClick.AddListener([this] { RefreshButton_OnClick(); }, this);
  // The all-tasks bonus banner listens while the window exists.
  BattlePassUIProvider::OnTaskCompleteBonusShow.Add(this, &BattlePass_TaskUI::ShowBonus);
}

void BattlePass_TaskUI::Init() {
  auto* service = Service::Find<::Core::BattlePass::Tasks::BattlePass_TaskService>();
  const auto tasks = service ? service->CurrentTasks() : std::vector<::Core::BattlePass::Tasks::BattlePass_Task*>{};
  for (auto& bar : bars)
    if (bar) {
      bar->Bind(nullptr);
      Engine::Object::Destroy(bar->gameObject());
    }
  bars.clear();
  Engine::Transform* parent = barsParent ? barsParent.get() : (content ? content->transform() : transform());
  for (auto* task : tasks) {
    auto object = Engine::UI::CreateUIObject("Task_" + task->uniqueID, parent);
    auto bar = object->AddComponent<BattlePassTaskBarUI>();
    bar->descriptionText = MakeText("Description", object->transform());
    bar->progressText = MakeText("Progress", object->transform());
    bar->collectButton = MakeButton("Collect", object->transform());
    bar->Bind(task);
    bars.push_back(bar);
  }
  StartRefresher();
}

void BattlePass_TaskUI::Show() {
  for (auto& bar : bars)
    if (bar) bar->Refresh();
  SetPassButtonAlert(BattlePassUIProvider::IsPassAlertEnabled);
  FadeIn();
}

void BattlePass_TaskUI::SetPassButtonAlert(bool on) {
  if (passButtonAlert) passButtonAlert->SetActive(on);
}

void BattlePass_TaskUI::ShowBonus(int bonus) {
  if (bonusText) bonusText->SetText(Engine::Format("+{0}", bonus));
}

int BattlePass_TaskUI::IntervalSeconds() const {
  auto* pass = Service::Find<::Core::BattlePass::BattlePass_Service>();
  const int minutes = pass ? pass->RemoteData().refreshTaskIntervalInMinutes : ::Core::BattlePass::BattlePass_RemoteData{}.refreshTaskIntervalInMinutes;
  return minutes * 60;
}

void BattlePass_TaskUI::StartRefresher() {
  if (refreshTimer) return;
  refreshTimer = std::make_unique<::Core::Helpers::SavableTimer>(this, std::string(kRefreshTimerKey) + "_timer");
  refreshTimer->OnComplete.Add([this](::Core::Helpers::Timer*, Engine::TimeSpan) { RefreshTimer_OnComplete(); }, this);
  if (refreshTimer->HasSavedTimer())
    refreshTimer->StartSavedTimer();
  else
    refreshTimer->Start(IntervalSeconds(), true);
}

void BattlePass_TaskUI::RefreshTimer_OnComplete() {
  refreshTimer->Start(IntervalSeconds(), true);
  BattlePassUIProvider::TaskUI_Refresh();
}

void BattlePass_TaskUI::RefreshButton_OnClick() {
  auto* pass = Service::Find<::Core::BattlePass::BattlePass_Service>();
  auto* currency = Service::Find<CurrencyDataStore>();
  const uint64_t cost = static_cast<uint64_t>(pass ? pass->RemoteData().refreshTasksCost : 0);
  if (!currency || !refreshTimer) return;
  if (!currency->HasValue(CurrencyType::Gem, cost)) {
    Engine::Log::Info("BattlePass tasks: not enough gems to refresh the tasks.");
    return;
  }
  currency->Remove(CurrencyType::Gem, cost, kRefreshPlace);
  refreshTimer->Complete();
}

void BattlePass_TaskUI::OnDestroy() {
  if (refreshButton) refreshButton->onClick.RemoveListener(refreshSubscription_);
  BattlePassUIProvider::OnTaskCompleteBonusShow.Remove(this, &BattlePass_TaskUI::ShowBonus);
  for (auto& bar : bars)
    if (bar) bar->Bind(nullptr);
  refreshTimer.reset();
  BattlePassWindowBase::OnDestroy();
}

// ---- the offer window ----

void BattlePass_OfferUI::ManualAwake() {
  FadingWindow::ManualAwake();
  iAPProvider = ::Core::IAP::IAPProvider::Instance;
  BindClose([this] {
    BattlePassUIProvider::HideOfferUI(currentOfferType);
    PlayClick();
  });
  if (purchaseButton && purchaseSubscription_ == 0)
    purchaseSubscription_ = purchaseButton->onClick.AddListener([this] { PurchaseButton_OnClick(); }, this);
  CreateDictionary();
}

void BattlePass_OfferUI::CreateDictionary() {
  offerDataDictionary.clear();
  for (const auto& offer : offersData)
    if (offer) offerDataDictionary[offer->type] = offer;
}

const BattlePass_OfferData* BattlePass_OfferUI::CurrentOffer() const {
  auto it = offerDataDictionary.find(currentOfferType);
  return it != offerDataDictionary.end() && it->second ? it->second.get() : nullptr;
}

void BattlePass_OfferUI::Init(BattlePassType type) {
  if (type == currentOfferType) return;
  currentOfferType = type;
  Redraw(type);
}

void BattlePass_OfferUI::Redraw(BattlePassType type) {
  auto it = offerDataDictionary.find(type);
  if (it == offerDataDictionary.end() || !it->second) {
    Engine::Log::Error(Engine::Format("Something went wrong.. BattlePass_OfferUI has no offer for pass type {0}.",
                                      static_cast<int>(type)),
                       this);
    return;
  }
  auto& offer = *it->second;
  if (background) {
    background->SetSprite(offer.backgroundSprite);
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(background->transform())) {
      rect->SetSizeDelta(offer.Size);
      rect->SetAnchoredPosition(offer.Position);
    }
  }
  if (worthText) worthText->SetText(offer.worthFormat);
  if (headerText) offer.LocalizationHeader.SetupText(*headerText);
  for (size_t i = 0; i < rewardBarsParents.size(); ++i) {
    auto* parent = rewardBarsParents[i].get();
    if (!parent) continue;
    for (int c = parent->childCount() - 1; c >= 0; --c) Engine::Object::Destroy(parent->GetChild(c)->gameObject());
    if (i < offer.rewardBarPrefabs.size()) Engine::Instantiate(offer.rewardBarPrefabs[i], parent);
  }
  TryUpdatePriceText();
}

// Before the store is up the price keeps its template text; the first report tries again.
void BattlePass_OfferUI::TryUpdatePriceText() {
  if (::Core::IAP::IAPProvider::IsInitialized()) {
    SetPriceText();
    return;
  }
  if (!iAPProvider) iAPProvider = ::Core::IAP::IAPProvider::Instance;
  if (!iAPProvider || initSubscription_ != 0) return;
  initSubscription_ = iAPProvider->OnInitComplete.Add(
      [this] {
        iAPProvider->OnInitComplete.Remove(initSubscription_);
        initSubscription_ = 0;
        TryUpdatePriceText();
      },
      this);
}

void BattlePass_OfferUI::SetPriceText() {
  const auto* offer = CurrentOffer();
  if (!offer || !offer->productData || !iAPProvider) return;
  const auto product = iAPProvider->GetProductById(offer->productData->id);
  if (!product) {
    Engine::Log::Error("Something went wrong.. No product with id: " + offer->productData->id, this);
    return;
  }
  if (priceText) priceText->SetText(::Core::IAP::IAPProvider::GetFormattedPriceForProduct(*product));
}

// The window does not wait for the answer: a bought pass closes it through the pass service.
void BattlePass_OfferUI::PurchaseButton_OnClick() {
  if (!::Infrastructure::Services::InternetStatus::IsConnected()) {
    NoInternetWarningUIProvider::Show(purchaseButton->transform()->position());
  } else if (const auto* offer = CurrentOffer(); offer && offer->productData && iAPProvider) {
    iAPProvider->BuyProductById(offer->productData->id);
  }
  PlayClick();
}

void BattlePass_OfferUI::Show() {
  if (isDisplayed) return;
  isDisplayed = true;
  FadeIn();
  AdsProvider::IsInterstitialForceDisabled = true;
}

// Interstitials may come back as soon as the fade-out starts.
void BattlePass_OfferUI::Hide(std::function<void()> onEnd) {
  if (!isDisplayed) return;
  Engine::Ptr<BattlePass_OfferUI> self(this);
  FadeOut([self, onEnd = std::move(onEnd)] {
    if (self) self->isDisplayed = false;
    if (onEnd) onEnd();
  });
  AdsProvider::IsInterstitialForceDisabled = false;
}

void BattlePass_OfferUI::OnDestroy() {
  if (purchaseButton) purchaseButton->onClick.RemoveListener(purchaseSubscription_);
  if (iAPProvider && initSubscription_ != 0) iAPProvider->OnInitComplete.Remove(initSubscription_);
  BattlePassWindowBase::OnDestroy();
}

// ---- the total gems label ----

void BattlePass_TotalGemsReward::OnEnable() {
  if (!gemsText) gemsText = gameObject()->GetComponentInChildren<Engine::UI::Text>(true);
  auto* pass = Service::Find<::Core::BattlePass::BattlePass_Service>();
  if (gemsText && pass) gemsText->SetText(Engine::Format(gemsTextFormat, pass->GetGemsRewardsTotalValue(passType)));
}

}  // namespace Core::UI::BattlePass
