#pragma once
// The assistant choice window: a bar per kind the hire spot offers, the free hire and the hire for
// a rewarded video. The choice goes back through the spot's callback, then the provider hides it.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Characters/Assistants/AssistantType.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

class AssistantData;

struct AssistantBar {
  ::Core::Spawners::AssistantType assistantType = ::Core::Spawners::AssistantType::None;
  Engine::Ptr<Engine::UI::Image> icon;
  Engine::Ptr<Engine::UI::Text> description;
};

class AssistantSelectionUI : public Engine::Behaviour,
                             public ::Infrastructure::IManualAwakeOwner,
                             public ::Core::UI::Foundation::IConfigurableUIElement {
 public:
  using AssistantType = ::Core::Spawners::AssistantType;

  static constexpr const char* kPlacement = "rew_assistant_selected";

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  std::vector<AssistantBar> assistantsBars;
  Engine::Ptr<Engine::UI::Button> commonApplyButton;
  Engine::Ptr<Engine::UI::Button> rvApplyButton;
  ::Core::UI::Foundation::UIConfig config;
  std::function<void(AssistantType)> onAssistantSelectAction;
  Engine::Vector2 rvButtonSavedPosition{0.0f};
  bool isRvButtonPositionSaved = false;

  void ManualAwake() override;
  void Init(const std::vector<::AssistantData*>& assistantsData, std::function<void(AssistantType)> callback);
  void Redraw(const std::vector<::AssistantData*>& assistantsData);
  void Show();
  void Hide();
  void Interrupted() { Hide(); }
  bool IsShown() const;

  void OnApplyButtonPressed();
  void OnRvApplyButtonPressed();
  void OnGemApplyButtonPressed();
  void ApplyButtonCallback(AssistantType assistantType);

  Engine::UI::RectTransform* RectTransform() const override;
  const ::Core::UI::Foundation::UIConfig& Config() const override { return config; }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetupButtons();
  void Choose(AssistantType type);
  bool listening_ = false;
  bool configAdded_ = false;
};
