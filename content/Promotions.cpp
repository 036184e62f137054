#include "content/Promotions.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/SdkExtensions/CrossPromo/CrossPromoRewardHandler.h"
#include "sdk_extensions/CrossPromo/CrossPromoManager.h"
#include "sdk_extensions/CrossPromo/CrossPromoResourcesSetter.h"
#include "sdk_extensions/CrossPromo/CrossPromoUI.h"
#include "sdk_extensions/CrossPromo/Rotator.h"
#include "sdk_extensions/CrossPromo/UpDownScaler.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsManager.h"
#include "sdk_extensions/CrossPromoPlacements/AdaptiveBanner.h"
#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacementsBanner.h"
#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacementsManager.h"

namespace Content {

namespace {

namespace Ads = Kestrow::OrvantaExternals::CrossPromoAds;
namespace Placements = Kestrow::OrvantaExternals::CrossPromoPlacements;
namespace Promo = Kestrow::OrvantaExternals::CrossPromo;

// The house banner covers the bottom eighth of the screen; fullscreen pages all of it.
constexpr float kBannerScreenFraction = 0.125f;
constexpr float kFullscreenScreenFraction = 1.0f;
constexpr int kPromotionWindowSortingOrder = 500;

template <class Controller>
Engine::Ptr<Controller> Display(Engine::GameObject& root, const char* name, float size) {
  auto go = Engine::GameObject::Create(name);
  go->transform()->SetParent(root.transform(), false);
  auto player = go->AddComponent<Ads::WebViewPlayer>();
  player->size = size;
  auto controller = go->AddComponent<Controller>();
  controller->_webViewPlayer = player;
  return controller;
}

void BuildCrossPromoAdsManager(Engine::GameObject& root) {
  auto manager = root.AddComponent<Ads::CrossPromoAdsManager>();
  // The authored record keeps the defaults: the remote configuration turns the module on.
  manager->_crossPromoAdsConfig = std::make_shared<Ads::CrossPromoAdsConfig>();
  manager->_crossPromoAdsItemsDatabase = std::make_shared<Ads::CrossPromoAdsItemsDatabase>();
  manager->_crossPromoAdsBanner = Display<Ads::CrossPromoAdsBanner>(root, "CrossPromoAdsBanner", kBannerScreenFraction);
  manager->_crossPromoAdsFullscreen =
      Display<Ads::CrossPromoAdsFullscreen>(root, "CrossPromoAdsFullscreen", kFullscreenScreenFraction);
}

void BuildCrossPromoPlacementsManager(Engine::GameObject& root) {
  auto manager = root.AddComponent<Placements::CrossPromoPlacementsManager>();
  manager->_crossPromoPlacementsConfig = std::make_shared<Placements::CrossPromoPlacementsConfig>();
  manager->_crossPromoPlacementsItemsDatabase = std::make_shared<Placements::CrossPromoPlacementsItemsDatabase>();
}

// The cross-promotion's manager with its two assets, the full-screen window over a canvas of its
// own, the media loader wired to the window's icon, logo and video, and the game's reward handler.
void BuildCrossPromoManager(Engine::GameObject& root) {
  auto manager = root.AddComponent<Promo::CrossPromoManager>();
  manager->crossPromoConfig = std::make_shared<Promo::CrossPromoConfig>();
  manager->crossPromoItemsDatabase = std::make_shared<Promo::CrossPromoItemsDatabase>();
  auto window = Engine::UI::CreateUIObject("CrossPromoUI", root.transform());
  // Over every game screen: it pauses the game while it is up.
  auto canvas = window->AddComponent<Engine::UI::Canvas>();
  window->AddComponent<Engine::UI::CanvasScaler>();
  window->AddComponent<Engine::UI::GraphicRaycaster>();
  canvas->SetSortingOrder(kPromotionWindowSortingOrder);
  canvas->Refit();
  auto part = [](Engine::GameObject& parent, const char* name) {
    return Engine::UI::CreateUIObject(name, parent.transform());
  };
  auto background = part(*window, "Background");
  background->AddComponent<Engine::UI::Image>();
  auto content = part(*window, "Content");
  auto panel = part(*content, "Panel");
  auto body = part(*panel, "Body");
  auto bottom = part(*panel, "Bottom");
  auto header = part(*panel, "Header");
  // A tall panel: the header with the close button on top, the video and reward in the middle,
  // the play button at the bottom; the header and bottom are drawn over the body.
  Engine::UI::RectOf(*header)->SetAnchoredPosition({0.0f, 600.0f});
  Engine::UI::RectOf(*bottom)->SetAnchoredPosition({0.0f, -600.0f});
  auto ui = window->AddComponent<Promo::CrossPromoUI>();
  auto animation = window->AddComponent<Promo::CrossPromoWindowAnimation>();
  ui->windowAnimation = animation;
  ui->content = animation->content = content->AddComponent<Engine::UI::CanvasGroup>();
  ui->background = animation->background = background->AddComponent<Engine::UI::CanvasGroup>();
  animation->panel = Engine::UI::RectOf(*panel);
  animation->header = Engine::UI::RectOf(*header);
  animation->bottom = Engine::UI::RectOf(*bottom);
  ui->titleText = part(*header, "Title")->AddComponent<Engine::UI::Text>();
  auto logo = part(*header, "Logo")->AddComponent<Engine::UI::Image>();
  auto video = part(*body, "Video");
  video->AddComponent<Engine::UI::Image>();
  ui->videoPlayer = video->AddComponent<Engine::Rendering::VideoPlayer>();
  ui->videoPlayer->isLooping = true;
  ui->videoPlayer->targetTexture = Engine::Rendering::Texture::Create("CrossPromoVideo", 16, 16);
  ui->descriptionText = part(*body, "Description")->AddComponent<Engine::UI::Text>();
  auto icon = part(*body, "Icon")->AddComponent<Engine::UI::Image>();
  icon->gameObject()->AddComponent<Promo::UpDownScaler>();
  auto reward = part(*body, "Reward");
  animation->rewardHolder = reward->AddComponent<Engine::UI::CanvasGroup>();
  ui->rewardText = part(*reward, "RewardText")->AddComponent<Engine::UI::Text>();
  ui->rewardIconHolder = part(*reward, "RewardIcon");
  ui->rewardIconHolder->AddComponent<Engine::UI::Image>();
  auto shine = part(*reward, "Shine");
  shine->AddComponent<Engine::UI::Image>();
  shine->AddComponent<Promo::Rotator>();
  ui->getRewardEffect = part(*reward, "GetRewardEffect");
  animation->bodyItems = {video->transform(), icon->transform(), reward->transform()};
  // Buttons carry a picture a tap can hit.
  auto button = [&](Engine::GameObject& parent, const char* name, Engine::Vector2 size) {
    auto go = part(parent, name);
    go->AddComponent<Engine::UI::Image>();
    Engine::UI::RectOf(*go)->SetSizeDelta(size);
    return go->AddComponent<Engine::UI::Button>();
  };
  ui->playNowButton = button(*bottom, "PlayNowButton", {480.0f, 140.0f});
  ui->closeButton = button(*header, "CloseButton", {96.0f, 96.0f});
  Engine::UI::RectOf(*ui->closeButton->gameObject())->SetAnchoredPosition({380.0f, 0.0f});
  auto setter = root.AddComponent<Promo::CrossPromoResourcesSetter>();
  setter->icon = icon;
  setter->logo = logo;
  setter->videoPlayer = ui->videoPlayer;
  root.AddComponent<SdkExtensions::CrossPromo::CrossPromoRewardHandler>();
}

void Widget(Engine::GameObject& parent, const char* name, Placements::AdSizes size, float widthPercent, float ratio,
            float y) {
  auto go = Engine::UI::CreateUIObject(name, parent.transform());
  go->transform()->SetLocalPosition(Engine::Vector3(0.0f, y, 0.0f));
  auto image = go->AddComponent<Engine::UI::Image>();
  auto button = go->AddComponent<Engine::UI::Button>();
  auto adaptive = go->AddComponent<Placements::AdaptiveBanner>();
  adaptive->widthPercent = widthPercent;
  adaptive->heightToWidthRatio = ratio;
  auto banner = go->AddComponent<Placements::CrossPromoPlacementsBanner>();
  banner->image = image;
  banner->button = button;
  banner->adSize = size;
}

}  // namespace

void RegisterPromotionTemplates() {
  Engine::Assets::Resources::Register<const Engine::Template>(
      Ads::CrossPromoAdsManager::kTemplateName,
      std::make_shared<const Engine::Template>(Ads::CrossPromoAdsManager::kTemplateName, BuildCrossPromoAdsManager));
  Engine::Assets::Resources::Register<const Engine::Template>(
      Placements::CrossPromoPlacementsManager::kTemplateName,
      std::make_shared<const Engine::Template>(Placements::CrossPromoPlacementsManager::kTemplateName,
                                               BuildCrossPromoPlacementsManager));
  Engine::Assets::Resources::Register<const Engine::Template>(
      Promo::CrossPromoManager::kTemplateName,
      std::make_shared<const Engine::Template>(Promo::CrossPromoManager::kTemplateName, BuildCrossPromoManager));
}

void BuildPromotionPlacements(Engine::GameObject& parent) {
  Widget(parent, "CrossPromoPlacementWide", Placements::AdSizes::Banner, 1.0f, 0.2f, 60.0f);
  Widget(parent, "CrossPromoPlacementSquare", Placements::AdSizes::Square, 0.3f, 1.0f, -60.0f);
}

}  // namespace Content
