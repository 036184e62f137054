#pragma once
// A task-list world with the business-task panel (its content and show button), the tutorial
// overlays' provider and the player.
#include <memory>

#include "PlayerTasksKit.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Businesses/BusinessTaskUI.h"
#include "game/Core/UI/Businesses/BusinessTaskUIProvider.h"
#include "game/Core/UI/UIProvider/TutorialUIProvider.h"

namespace TaskKit {

// The business-task panel with its show button, the tutorial overlays' provider, and the player.
class PanelTaskTest : public PlayerTaskTest {
 protected:
  void StartServices() override {
    PlayerTaskTest::StartServices();
    panels = std::make_unique<Core::UI::Providers::BusinessTaskUIProvider>();
    panels->businessTaksUIPrefab = Engine::UI::UITemplate("BusinessTaskUI", [](Engine::GameObject& root) {
      auto panel = root.AddComponent<Core::UI::BusinessTaskUI>();
      panel->canvasGroup = Engine::UI::CreateUIObject("Content", root.transform())->AddComponent<Engine::UI::CanvasGroup>();
      panel->showtaskButton = Engine::UI::CreateUIObject("Show", panel->canvasGroup->transform())->AddComponent<Engine::UI::Button>();
    });
    panels->ManualAwake();
    Core::UI::Providers::BusinessTaskUIProvider::InitializeBusinessTaskUI();
    tutorial = std::make_unique<Core::UI::Providers::TutorialUIProvider>();
    // The bubble as authored: a content part that shrinks away and a text typed into it.
    tutorial->dialogueBubbleUIPrefab = Engine::Template("T/DialogueBubble", [](Engine::GameObject& root) {
      auto bubble = root.AddComponent<DialogueBubbleUI>();
      auto content = Engine::GameObject::Create("Content");
      content->transform()->SetParent(root.transform(), false);
      bubble->content = Engine::Ptr<Engine::Transform>(content->transform());
      auto text = Engine::GameObject::Create("Text");
      text->transform()->SetParent(content->transform(), false);
      bubble->dialogueText = text->AddComponent<Engine::UI::Text>();
    });
    tutorial->ManualAwake();
  }
  void StopServices() override {
    tutorial.reset();
    panels.reset();
    PlayerTaskTest::StopServices();
  }
  void TearDown() override {
    Engine::Time::SetTimeScale(1.0f);
    PlayerTaskTest::TearDown();
  }
  Core::UI::BusinessTaskUI& Panel() { return *panels->businessTaskUI; }
  void Press() { Panel().showtaskButton->Press(); }
  int NextStarts() const {
    int n = 0;
    for (const auto& line : journal) n += line == "Next start";
    return n;
  }
  void DestroyList() {
    Engine::Object::Destroy(controller->gameObject());
    Step();
  }

  std::unique_ptr<Core::UI::Providers::BusinessTaskUIProvider> panels;
  std::unique_ptr<Core::UI::Providers::TutorialUIProvider> tutorial;
};

}  // namespace TaskKit
