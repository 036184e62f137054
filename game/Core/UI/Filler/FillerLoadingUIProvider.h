#pragma once
// Shows the loading filler over everything and blocks what the base's flags say until its hide
// has ended; the filler is created on the first show and destroyed at the end of its hide.
#include <string>

#include "engine/core/Core.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "game/Core/UI/UIProvider/UIProviderBase.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core {
class FillerLoadingUI;
}

namespace Core::UI::Providers {

class FillerLoadingUIProvider : public UIProviderBase, public ::Infrastructure::IManualAwakeOwner {
 public:
  static inline FillerLoadingUIProvider* Instance = nullptr;

  int generalOrder = 10;
  Engine::Template fillerLoadingUIPrefab;
  Engine::Ptr<::Core::FillerLoadingUI> fillerLoadingUI;

  ~FillerLoadingUIProvider() override;
  void ManualAwake() override { Instance = this; }

  static void Show(const std::string& text);
  // Nothing without a filler.
  static void Hide();
  static void SetText(const std::string& text);
  static void SetTextColor(const Engine::Color& color);
  // The live filler, or none.
  static ::Core::FillerLoadingUI* Filler();

 private:
  void Despawn();
};

}  // namespace Core::UI::Providers
