#include "content/StagedOffers.h"

#include <memory>
#include <string>

#include "content/ContentAssets.h"
#include "content/ItemCards.h"
#include "content/Offers.h"
#include "content/UI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/ConsumableItems/GemCurrencyConsumableItem.h"
#include "game/Core/IAP/Offers/Activators/IAPOfferSpendAreaActivator.h"
#include "game/Core/Offers/LineOffers/LineOffer.h"
#include "game/Core/Offers/LineOffers/UI/LineOfferButton.h"
#include "game/Core/Offers/LineOffers/UI/LineOfferItemsBar.h"
#include "game/Core/Offers/SnakeOffers/SnakeOffer.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Helpers/Timer/TimerFormater.h"
#include "game/Helpers/Timer/TimerUI.h"

namespace Content {

namespace IAP = Core::IAP;
namespace CI = Core::ConsumableItems;
namespace OUI = Core::Offers::UI;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Devices::StoreProductType;
using Infrastructure::Currencies::CurrencyType;

namespace {

constexpr const char* kGradePrices[] = {"0.99", "1.99", "4.99", "9.99", "19.99", "49.99"};
// What a grade's stages hold, against the first grade's.
constexpr uint64_t kGradeScale[] = {1, 2, 5, 10, 20, 50};

// One stage at the first grade: free or paid, money and gems (either may be 0).
struct StageRow {
  bool isFree;
  uint64_t money;
  uint64_t gems;
};
// Longer than the snake window's cycle offset (4) and its five places.
constexpr StageRow kSnakeStages[] = {{true, 500, 0},    {false, 0, 40}, {false, 4000, 0},  {true, 0, 10},
                                     {false, 0, 60},    {false, 8000, 20}, {false, 0, 100}};
// Longer than the line window's cycle offset (1) and its three bars.
constexpr StageRow kLineStages[] = {{true, 300, 0}, {false, 0, 30}, {false, 3000, 0}, {false, 0, 50}, {true, 1000, 0}};

struct Family {
  const char* name;  // "Snake" or "Line": the stem of ids and asset names
  const StageRow* stages;
  size_t stageCount;
};
constexpr Family kSnake{"Snake", kSnakeStages, std::size(kSnakeStages)};
constexpr Family kLine{"Line", kLineStages, std::size(kLineStages)};

std::string ProductId(const Family& family, int grade) {
  return std::string(family.name) + "_Offer_Grade_" + std::to_string(grade);
}

IAP::IAPProductData& GradeProduct(const Family& family, int grade) {
  const std::string id = ProductId(family, grade);
  return ContentAssets::Current().Get<IAP::IAPProductData>("IAPProduct_" + id, [&](IAP::IAPProductData& p) {
    p.SetName(id);
    p.id = id;
    p.type = 0;
    p.grade = static_cast<IAP::IAPGrade>(grade);
    p.hasGradeImpact = true;
  });
}

CI::ConsumableItem& StageItem(const Family& family, int grade, size_t stage, bool gems, uint64_t amount) {
  const std::string id = std::string(family.name) + "_Offer_G" + std::to_string(grade) + "_S" + std::to_string(stage) +
                         (gems ? "_Gems" : "_Money");
  auto fill = [&](CI::CurrencyConsumableItem& item) {
    item.uniqueID = id;
    item.currency = {gems ? CurrencyType::Gem : CurrencyType::BlueMoney, amount};
    item.descriptionFormat = "{0}";
    item.iconTemplate = CurrencyItemCardTemplate();
  };
  auto& assets = ContentAssets::Current();
  if (gems) return assets.Get<CI::GemCurrencyConsumableItem>(id, fill);
  return assets.Get<CI::CurrencyConsumableItem>(id, fill);
}

std::vector<Core::Offers::SnakeOfferGradeData> GradeEntries(const Family& family) {
  std::vector<Core::Offers::SnakeOfferGradeData> entries;
  for (int grade = 1; grade <= 6; ++grade) {
    Core::Offers::SnakeOfferGradeData entry;
    entry.productData = Ptr<IAP::IAPProductData>(&GradeProduct(family, grade));
    entry.grades = {static_cast<IAP::IAPGrade>(grade)};
    for (size_t s = 0; s < family.stageCount; ++s) {
      const StageRow& row = family.stages[s];
      Core::Offers::SnakeOfferData stage;
      stage.index = static_cast<int>(s);
      stage.isFree = row.isFree;
      const uint64_t scale = kGradeScale[grade - 1];
      if (row.money) stage.consumableItems.emplace_back(&StageItem(family, grade, s, false, row.money * scale));
      if (row.gems) stage.consumableItems.emplace_back(&StageItem(family, grade, s, true, row.gems * scale));
      entry.offerData.push_back(stage);
    }
    entries.push_back(entry);
  }
  return entries;
}

template <class Offer>
Offer& StagedOffer(const Family& family, const char* uniqueId, IAP::IAPOfferType type, int showAfterAreaIndex) {
  auto& assets = ContentAssets::Current();
  auto& activator = assets.Get<IAP::IAPOfferSpendAreaActivator>(std::string(family.name) + "OfferActivator", [&](auto& a) {
    a.activatorData.showAfterAreaIndex = showAfterAreaIndex;
    a.activatorData.delayInSeconds = 30;
  });
  return assets.Get<Offer>(std::string(family.name) + "Offer", [&](Offer& offer) {
    offer.uniqueID = uniqueId;
    offer.type = type;
    offer.activator = Ptr<IAP::IAPOfferActivator>(&activator);
    offer.overwriteDataFromRemote = true;
    offer.remoteData.activatorData = activator.GetData();
    offer.gradesData = GradeEntries(family);
    // The energy feature changes nothing in these stages.
    offer.gradesDataWithDemand = offer.gradesData;
  });
}

// ---- Screens

Ptr<Core::Helpers::TimerUI> Countdown(Engine::Transform* parent) {
  auto timer = Engine::UI::CreateUIObject("Timer", parent);
  auto ui = timer->AddComponent<Core::Helpers::TimerUI>();
  ui->content = timer->AddComponent<Engine::UI::CanvasGroup>();
  ui->timerText = DataText("Time", timer->transform());
  ui->timerTextFormat = Core::TimerFormater::ValidateTimerFormat(ui->timerFormat);
  return ui;
}

std::vector<OUI::Sprite> UnderlaySprites(const char* family, int count) {
  std::vector<OUI::Sprite> pool;
  for (int i = 0; i < count; ++i) {
    auto sprite = std::make_shared<Engine::UI::Sprite>();
    sprite->name = std::string(family) + "OfferUnderlay_" + std::to_string(i + 1);
    pool.push_back(sprite);
  }
  return pool;
}

// A stage bar: cards, underlay, purchase and locked buttons, the lock with its dissolve and
// presets, and the warning for taps on a locked stage.
template <class Bar>
Engine::Template StageBarTemplate(const char* name) {
  return Engine::UI::UITemplate(name, [](GameObject& root) {
    Engine::UI::RectOf(root)->SetSizeDelta({520.0f, 180.0f});
    auto bar = root.AddComponent<Bar>();
    bar->underlay = Engine::UI::CreateUIObject("Underlay", root.transform())->AddComponent<Engine::UI::Image>();
    bar->itemsLayout = Engine::UI::CreateUIObject("Items", root.transform())->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    bar->itemViewPrefab = OfferItemCardTemplate();
    bar->purchaseButton = WindowButton("Purchase", root.transform());
    bar->lockedButton = WindowButton("Locked", root.transform());
    // A free stage shows this text; a paid one its price.
    bar->priceText = DataText("Price", bar->purchaseButton->transform());
    bar->priceText->SetText("Free");
    bar->clickSounds = {Audio::AudioKey::UI_Button_Simple_1};
    auto lock = Engine::UI::CreateUIObject("Lock", root.transform())->AddComponent<Engine::UI::Image>();
    bar->locker = root.AddComponent<OUI::SnakeOfferItemsBarLocker>();
    auto& locker = *bar->locker;
    locker.priceText = bar->priceText;
    locker.purchaseButton = bar->purchaseButton;
    locker.lockedButton = bar->lockedButton;
    locker.dissolveEffect = root.AddComponent<Engine::UI::UIDissolve>();
    locker.locker = lock;
    locker.lockerMovePreset.offset = {0.0f, 60.0f, 0.0f};
    locker.lockerMovePreset.moveTargetType = Features::SimpleAnimation::Helpers::AnimateType::ToValue;
    locker.lockerMovePreset.isResetValuesOnCompleted = false;
    locker.lockerMovePreset.animationTime = 0.5f;
    locker.lockerScalePreset.startScale = Engine::Vector3(1.0f);
    locker.lockerScalePreset.targetScale = Engine::Vector3(1.4f);
    locker.lockerScalePreset.animationTime = 0.5f;
    locker.lockerRotatePreset.rotation = {0.0f, 0.0f, 30.0f};
    locker.lockerRotatePreset.duration = 0.5f;
    locker.lockerRotatePreset.easing = Engine::Tweening::Ease::OutQuad;
    locker.lockerFadePreset.startAlpha = 1.0f;
    locker.lockerFadePreset.targetAlpha = 0.0f;
    locker.lockerFadePreset.animationTime = 0.5f;
    auto warningObject = Engine::UI::CreateUIObject("Warning", root.transform());
    bar->warning = warningObject->AddComponent<OUI::SnakeOfferUIWarning>();
    auto content = Engine::UI::CreateUIObject("Content", warningObject->transform());
    bar->warning->content = content->AddComponent<Engine::UI::CanvasGroup>();
    bar->warning->duration = 1.5f;
    LocalizedLabel("Text", content->transform(), "staged_offer_locked", "Take the stages in order");
    content->SetActive(false);
  });
}

// The window's shared parts: content, title, countdown, close button, sprite pool and blocking.
void FillWindow(OUI::StagedOfferUI& window, GameObject& root, Ptr<GameObject>& panel, const char* family,
                const char* titleKey, const char* title, int sprites) {
  Ptr<GameObject> content;
  panel = WindowContent(root, content);
  window.content = content->AddComponent<Engine::UI::CanvasGroup>();
  LocalizedLabel("Title", panel->transform(), titleKey, title);
  window.timerUI = Countdown(panel->transform());
  window.spritesPool = UnderlaySprites(family, sprites);
  window.clickSounds = {Audio::AudioKey::UI_Button_Simple_1};
  window.config.disablePlayerInput = true;
  window.config.disableInterstitial = true;
  content->SetActive(false);
}

void AddCloseButton(OUI::StagedOfferUI& window, Engine::Transform* panel) {
  window.closeButton = WindowButton("Close", panel);
  LocalizedLabel("Label", window.closeButton->transform(), "offer_close", "Close");
}

template <class Button>
Engine::Template HudButtonTemplate(const char* name, const char* labelKey, const char* label, int siblingIndex) {
  return Engine::UI::UITemplate(name, [labelKey, label, siblingIndex](GameObject& root) {
    OfferHudButtonBody(root);
    auto view = root.AddComponent<Button>();
    view->button = root.AddComponent<Engine::UI::Button>();
    view->panelType = Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Middle_Left;
    view->siblingIndex = siblingIndex;
    view->timerUI = Countdown(root.transform());
    view->clickSounds = {Audio::AudioKey::UI_Button_Simple_1};
    LocalizedLabel("Label", root.transform(), labelKey, label);
    root.SetActive(true);
  });
}

void FillSnakeProvider(OUI::SnakeOfferUIProvider& provider) {
  provider.generalOrder = 2;
  provider.offerUIPrefab = Engine::UI::UITemplate("SnakeOfferUI", [](GameObject& root) {
    auto window = root.AddComponent<OUI::SnakeOfferUI>();
    Ptr<GameObject> panel;
    FillWindow(*window, root, panel, "Snake", "snake_offer_title", "Treasure trail", 5);
    // The path: five places winding down the window, an arrow between each two.
    auto path = Engine::UI::CreateUIObject("Path", panel->transform());
    const Engine::Vector3 places[] = {{-260, 300, 0}, {260, 300, 0}, {260, 0, 0}, {-260, 0, 0}, {-260, -300, 0}};
    for (size_t i = 0; i < std::size(places); ++i) {
      auto place = Engine::UI::CreateUIObject(("Place_" + std::to_string(i + 1)).c_str(), path->transform());
      place->transform()->SetLocalPosition(places[i]);
      window->barsParents.emplace_back(place->transform());
    }
    window->offerAnimator = root.AddComponent<OUI::SnakeOfferUIAnimator>();
    auto& animator = *window->offerAnimator;
    for (size_t i = 0; i + 1 < std::size(places); ++i) {
      auto arrow = Engine::UI::CreateUIObject(("Arrow_" + std::to_string(i + 1)).c_str(), path->transform());
      arrow->AddComponent<Engine::UI::Image>();
      arrow->transform()->SetLocalPosition((places[i] + places[i + 1]) * 0.5f);
      animator.arrows.emplace_back(arrow->transform());
    }
    animator.scaleArrowsPreset = {Engine::Vector3(0.0f), false, 0.2f, Engine::Tweening::Ease::InBack};
    animator.moveBarsPreset.position = {0.0f, 120.0f, 0.0f};
    animator.moveBarsPreset.isRelativeValue = true;
    animator.moveBarsPreset.duration = 0.4f;
    animator.moveBarsPreset.easing = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    animator.firstBarScalePreset = {Engine::Vector3(0.0f), false, 0.3f, Engine::Tweening::Ease::InBack};
    animator.lastBarScalePreset = {Engine::Vector3(1.0f), false, 0.3f, Engine::Tweening::Ease::OutBack};
    window->itemsBarPrefab = StageBarTemplate<OUI::SnakeOfferItemsBar>("SnakeOfferItemsBar");
    AddCloseButton(*window, panel->transform());
  });
  provider.buttonPrefab = HudButtonTemplate<OUI::SnakeOfferButton>("SnakeOfferButton", "snake_offer_open", "Trail", 2);
}

void FillLineProvider(OUI::LineOfferUIProvider& provider) {
  provider.generalOrder = 2;
  provider.offerUIPrefab = Engine::UI::UITemplate("LineOfferUI", [](GameObject& root) {
    auto window = root.AddComponent<OUI::LineOfferUI>();
    Ptr<GameObject> panel;
    FillWindow(*window, root, panel, "Line", "line_offer_title", "Daily deals", 3);
    // The bars stand where the window puts them: the column's layout stays off.
    window->itemsBarsLayout =
        Engine::UI::CreateUIObject("Column", panel->transform())->AddComponent<Engine::UI::VerticalLayoutGroup>();
    window->itemsBarsLayout->SetEnabled(false);
    window->barsMaxCount = 3;
    window->offerAnimator = root.AddComponent<OUI::LineOfferUIAnimator>();
    auto& animator = *window->offerAnimator;
    animator.content = window->itemsBarsLayout->transform();
    animator.moveBarsPreset.isRelativeValue = true;
    animator.moveBarsPreset.duration = 0.4f;
    animator.moveBarsPreset.easing = Engine::Tweening::Ease::InOutSine;
    animator.firstBarScalePreset = {Engine::Vector3(0.0f), false, 0.3f, Engine::Tweening::Ease::InBack};
    animator.lastBarScalePreset = {Engine::Vector3(1.0f), false, 0.3f, Engine::Tweening::Ease::OutBack};
    animator.contentScalePreset = {Engine::Vector3(1.05f), false, 0.2f, Engine::Tweening::Ease::OutQuad};
    animator.contentScalePreset.loopCount = 2;
    animator.contentScalePreset.loopType = Engine::Tweening::LoopType::Yoyo;
    window->itemsBarPrefab = StageBarTemplate<OUI::LineOfferItemsBar>("LineOfferItemsBar");
    AddCloseButton(*window, panel->transform());
  });
  provider.buttonPrefab = HudButtonTemplate<OUI::LineOfferButton>("LineOfferButton", "line_offer_open", "Deals", 3);
}

}  // namespace

std::vector<Engine::Devices::StoreProduct> StagedOfferListing() {
  std::vector<Engine::Devices::StoreProduct> listing;
  for (const Family* family : {&kSnake, &kLine})
    for (int grade = 1; grade <= 6; ++grade) {
      Engine::Devices::StoreProduct product;
      product.id = ProductId(*family, grade);
      product.type = StoreProductType::Consumable;
      product.available = true;
      Engine::Decimal::TryParse(kGradePrices[grade - 1], product.localizedPrice);
      product.isoCurrencyCode = "USD";
      listing.push_back(product);
    }
  return listing;
}

std::vector<Ptr<IAP::IAPProductData>> StagedOfferProducts() {
  std::vector<Ptr<IAP::IAPProductData>> products;
  for (const Family* family : {&kSnake, &kLine})
    for (int grade = 1; grade <= 6; ++grade) products.emplace_back(&GradeProduct(*family, grade));
  return products;
}

std::vector<Ptr<CI::ConsumableItem>> StagedOfferItems() {
  std::vector<Ptr<CI::ConsumableItem>> items;
  for (const auto& offer : StagedOffers())
    for (const auto& entry : static_cast<Core::Offers::StagedOffer&>(*offer).gradesData)
      for (const auto& stage : entry.offerData) items.insert(items.end(), stage.consumableItems.begin(), stage.consumableItems.end());
  return items;
}

std::vector<Ptr<IAP::IAPOffer>> StagedOffers() {
  // Armed by later truck areas than the newbie offer's first.
  return {Ptr<IAP::IAPOffer>(&StagedOffer<Core::Offers::SnakeOffer>(kSnake, kSnakeOfferUniqueId, IAP::IAPOfferType::Chained, 2)),
          Ptr<IAP::IAPOffer>(&StagedOffer<Core::Offers::LineOffer>(kLine, kLineOfferUniqueId, IAP::IAPOfferType::Pass, 3))};
}

std::vector<Ptr<Engine::DataAsset>> StagedOfferUIProviders() {
  auto& assets = ContentAssets::Current();
  return {Ptr<Engine::DataAsset>(&assets.Get<OUI::SnakeOfferUIProvider>("SnakeOfferUIProvider", FillSnakeProvider)),
          Ptr<Engine::DataAsset>(&assets.Get<OUI::LineOfferUIProvider>("LineOfferUIProvider", FillLineProvider))};
}

}  // namespace Content
