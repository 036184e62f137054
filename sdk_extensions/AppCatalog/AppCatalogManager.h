#pragma once
// The app catalog's persistent object "[AppCatalogManager]": once the SDK is ready it takes the
// remote record and, when the catalog is on, makes the object the native catalog answers.
#include <optional>

#include "engine/core/Component.h"
#include "sdk_extensions/AppCatalog/AppCatalogData.h"

namespace Kestrow::OrvantaExternals::AppCatalog {

class AppCatalogManager : public Engine::Component {
 public:
  static constexpr const char* kInstanceName = "[AppCatalogManager]";

  static inline std::optional<::Kestrow::OrvantaExternals::AppCatalog::AppCatalogData> AppCatalogData;
  static inline bool Initialized = false;

  static void Init();
  // Opens the native catalog when it is on.
  static void Open();
  static void ResetForNewRun();

  void Start() override;

 private:
  Engine::Routine StartRoutine();
};

}  // namespace Kestrow::OrvantaExternals::AppCatalog
