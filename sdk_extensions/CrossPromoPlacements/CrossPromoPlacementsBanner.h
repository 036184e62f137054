#pragma once
// One placed widget: a wide banner or a square tile that shows a downloaded picture of another of
// the publisher's games, changes it every `refreshRate` seconds and opens its store link on a tap.
// Every widget keeps its own state.
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacementsData.h"

namespace Kestrow::OrvantaExternals::CrossPromoPlacements {

class CrossPromoPlacementsBanner : public Engine::Component {
 public:
  Engine::Ptr<Engine::UI::Image> image;
  Engine::Ptr<Engine::UI::Button> button;
  AdSizes adSize = AdSizes::Banner;
  std::shared_ptr<CrossPromoPlacementsItemsDatabase> _crossPromoPlacementsItemsDatabase;
  std::shared_ptr<CrossPromoPlacementsConfig> _crossPromoPlacementsConfig;
  std::map<AdSizes, std::vector<std::string>> _adSizesBanners;
  const CrossPromoPlacementsItem* _currentItem = nullptr;
  std::string _currentBanner;
  std::string _nextBanner;
  bool _isFetching = false;
  bool _isFetched = false;
  std::string _clickUrl;
  Engine::RoutineHandle _refreshBannerRoutine;
  bool Initialized = false;

  void Initialize(std::shared_ptr<CrossPromoPlacementsItemsDatabase> itemsDatabase,
                  std::shared_ptr<CrossPromoPlacementsConfig> placementsConfig);
  void ShowBannerAd();
  void HideBannerAd();
  void FetchBannerAd();
  void RefreshBannerAd();
  void OnRedirectButtonClicked();
  std::string ConstructClickUrl(const CrossPromoPlacementsItem& item, const std::string& fileName) const;
  std::optional<const CrossPromoPlacementsItem*> GetRandomItem();
  const std::vector<std::string>& GetSubItems(const CrossPromoPlacementsItem& item);
  std::optional<std::string> GetRandomBanner(const CrossPromoPlacementsItem& item, const std::vector<std::string>& pictures);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::Routine ActivationRoutine();
  Engine::Routine FetchBannerAdRoutine();
  Engine::Routine RefreshBannerRoutine();
  Engine::Routine RetryFetchAfter(float seconds);
  bool Allowed() const;
  // The sprite on screen, which this widget owns.
  std::shared_ptr<Engine::Rendering::Sprite> shownSprite_;
  bool listening_ = false;
};

}  // namespace Kestrow::OrvantaExternals::CrossPromoPlacements
