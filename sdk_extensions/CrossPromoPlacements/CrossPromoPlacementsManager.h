#pragma once
// The placements' persistent object: made from the resource template "CrossPromoPlacementsManager"
// at load, it waits (at most five checks a second apart) for the SDK and takes the remote
// sections; the widgets in the game's screens read its two assets.
#include <memory>

#include "engine/core/Component.h"
#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacementsData.h"

namespace Kestrow::OrvantaExternals::CrossPromoPlacements {

class CrossPromoPlacementsManager : public Engine::Component {
 public:
  static constexpr const char* kTemplateName = "CrossPromoPlacementsManager";
  static constexpr const char* kInstanceName = "[CrossPromoPlacementsManager]";

  std::shared_ptr<Kestrow::OrvantaExternals::CrossPromoPlacements::CrossPromoPlacementsItemsDatabase>
      _crossPromoPlacementsItemsDatabase;
  std::shared_ptr<Kestrow::OrvantaExternals::CrossPromoPlacements::CrossPromoPlacementsConfig> _crossPromoPlacementsConfig;

  static inline Engine::Ptr<CrossPromoPlacementsManager> _instance;
  static inline bool Initialized = false;

  static void Init();
  static std::shared_ptr<Kestrow::OrvantaExternals::CrossPromoPlacements::CrossPromoPlacementsItemsDatabase>
  CrossPromoPlacementsItemsDatabase();
  static std::shared_ptr<Kestrow::OrvantaExternals::CrossPromoPlacements::CrossPromoPlacementsConfig>
  CrossPromoPlacementsConfig();
  // Whether placements show: enabled, and not removed by the no-adverts purchase.
  static bool PlacementsAllowed(const CrossPromoPlacementsData& data);
  static void ResetForNewRun();

  void Start() override;

 private:
  Engine::Routine StartRoutine();
};

}  // namespace Kestrow::OrvantaExternals::CrossPromoPlacements
