#include "content/Promotions.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsManager.h"
#include "sdk_extensions/CrossPromoPlacements/AdaptiveBanner.h"
#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacementsBanner.h"
#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacementsManager.h"

namespace Content {

namespace {

namespace Ads = Kestrow::OrvantaExternals::CrossPromoAds;
namespace Placements = Kestrow::OrvantaExternals::CrossPromoPlacements;

// The house banner covers the bottom eighth of the screen; fullscreen pages all of it.
constexpr float kBannerScreenFraction = 0.125f;
constexpr float kFullscreenScreenFraction = 1.0f;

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
}

void BuildPromotionPlacements(Engine::GameObject& parent) {
  Widget(parent, "CrossPromoPlacementWide", Placements::AdSizes::Banner, 1.0f, 0.2f, 60.0f);
  Widget(parent, "CrossPromoPlacementSquare", Placements::AdSizes::Square, 0.3f, 1.0f, -60.0f);
}

}  // namespace Content
