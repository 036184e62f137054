#pragma once
// The on-screen business-task panel: made once from its template, placed by the HUD, driven by
// the business tutorials step by step. It blocks nothing and never enters the popup chain.
#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Engine {
class Transform;
}
namespace Core::TaskSystem {
class BusinessTaskData;
}
namespace Core::UI {
class BusinessTaskUI;
}

namespace Core::UI::Providers {

class BusinessTaskUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner {
 public:
  static inline BusinessTaskUIProvider* Instance = nullptr;
  // The player pressed the panel's show button.
  static inline Engine::Event<> OnBusinessTaskUIShowButtonClicked;

  Engine::Template businessTaksUIPrefab;
  Engine::Ptr<::Core::UI::BusinessTaskUI> businessTaskUI;

  ~BusinessTaskUIProvider() override;
  void ManualAwake() override { Instance = this; }

  static void InitializeBusinessTaskUI();
  static void ShowBusinessTaskUI(::Core::TaskSystem::BusinessTaskData* data);
  static void HideBusinessTaskUI();
  static void HideImmediatelyBusinessTaskUI();
  static void SetTargetBusinessTaskUI(Engine::Transform* target);
  static void InvokeOnBusinessTaskUIShowButtonClicked() { OnBusinessTaskUIShowButtonClicked.Invoke(); }
  // The panel's content area while a panel exists; none otherwise.
  static Engine::Transform* GetBusinessTaskUIContent();
  static bool IsShowed();

  void InternalInitializeBusinessTaskUI();
  void InternalShowBusinessTaskUI(::Core::TaskSystem::BusinessTaskData* data);
  void InternalHideBusinessTaskUI();
  void InternalHideImmediatelyBusinessTaskUI();
  void InternalSetTargetBusinessTaskUI(Engine::Transform* target);
};

}  // namespace Core::UI::Providers
