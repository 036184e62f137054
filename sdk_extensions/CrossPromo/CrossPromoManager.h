#pragma once
// The cross-promotion's persistent object "[CrossPromoManager]", made from the resource template
// "CrossPromoManager" at load: once the SDK is ready it takes the remote sections, settles the
// games found installed, picks the first game the player was never sent to, paces the window by
// level or by game time, sends the player away through the tracking link and pays the reward once
// the promoted game turns out installed.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "sdk_extensions/CrossPromo/CrossPromoData.h"

namespace Kestrow::OrvantaExternals::CrossPromo {

class CrossPromoManager : public Engine::Component {
 public:
  static constexpr const char* kTemplateName = "CrossPromoManager";
  static constexpr const char* kInstanceName = "[CrossPromoManager]";

  // Shared with the window.
  static inline ::Kestrow::OrvantaExternals::CrossPromo::CrossPromoData CrossPromoData;
  static inline std::optional<CrossPromoItem> CurrentCrossPromoItem;
  static inline bool Initialized = false;
  static inline Engine::Ptr<CrossPromoManager> instance;

  std::shared_ptr<CrossPromoConfig> crossPromoConfig;
  std::shared_ptr<CrossPromoItemsDatabase> crossPromoItemsDatabase;
  bool isReadyToShow = false;
  bool isEnabled = false;
  bool isRequested = false;
  bool canBeClosed = false;
  float nextShowTime = 0.0f;
  float delayAfterStart = 0.0f;
  float delayBetweenShows = 0.0f;
  CrossPromoSaveData crossPromoSaveData;

  static void Init();
  // Bypasses every pacing check.
  static void Show(bool showImmediately);
  // The player level the publisher SDK keeps; 0 when absent.
  static int OrvantaLevel();
  static std::string ConstructClickUrl(const CrossPromoItem& item);
  // Every static of the module back to a fresh process's.
  static void ResetForNewRun();

  void TryShowCrossPromo(bool showImmediately);
  void GetNextCrossPromo();
  std::optional<CrossPromoItem> GetFirstAvailableCrossPromo() const;
  bool CheckInstalledApp(const CrossPromoItem& item);
  void CheckInstalledApps();
  CrossPromoAttribution* GetAttribution(const CrossPromoItem& item);
  void SaveAttribution(const CrossPromoItem& item);
  void IllegalAttribution(const std::string& packageName);
  void ReceiveReward(const CrossPromoItem& item, CrossPromoAttribution& attribution);
  void RedirectToPlayStore();
  void OnDownloadButtonClicked();
  void OnReadyToShow();
  bool IsAppInstalled(const CrossPromoItem& item) const;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  Engine::Routine StartRoutine();
  Engine::Routine UpdateRoutine();
  Engine::Routine AfterStartRoutine();
  Engine::Routine NextAfterRewardRoutine();
  bool NoAdsBlocks() const;
};

}  // namespace Kestrow::OrvantaExternals::CrossPromo
