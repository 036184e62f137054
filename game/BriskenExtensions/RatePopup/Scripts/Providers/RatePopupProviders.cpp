#include "game/BriskenExtensions/RatePopup/Scripts/Providers/RatePopupProviders.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/devices/NativePlugins.h"
#include "game/BriskenExtensions/RatePopup/Custom/CustomRatePopupUI.h"

namespace Kestrow::Features::RatePopup {

const Engine::Devices::JavaClass& AndroidRatePopupProvider::RatePopupJavaWrapper() {
  static const Engine::Devices::JavaClass wrapper(Engine::Devices::RatePlugin::kJavaClass);
  return wrapper;
}

void AndroidRatePopupProvider::ShowRatePopup() {
  try {
    RatePopupJavaWrapper().CallStatic("showRatePopup");
  } catch (const Engine::Devices::JavaException& e) {
    Engine::Log::Error(std::string("RatePopup: ") + e.what());
  }
}

void AndroidCustomRatePopupProvider::ShowRatePopup() {
  auto original = Engine::Assets::Resources::Load<const Engine::Template>(kTemplateName);
  if (!original || !*original) {
    Engine::Log::Error(std::string("RatePopup: the application has no template \"") + kTemplateName + "\".");
    return;
  }
  auto go = Engine::Instantiate(*original);
  if (!go) return;
  go->SetName(kTemplateName);
  Engine::World::Current().DontDestroyOnLoad(go.get());
  if (auto popup = go->GetComponentInChildren<CustomRatePopupUI>(true))
    popup->Initialize(std::make_shared<AndroidRatePopupProvider>());
}

}  // namespace Kestrow::Features::RatePopup
