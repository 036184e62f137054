#include "game/Core/UI/OnScreenUI/OnScreenUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/UITweens.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI {

namespace Tw = Engine::Tweening;

Engine::UI::RectTransform* OnScreenUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void OnScreenUI::Init() {
  panelSettingsMap.clear();
  for (const auto& data : panelSettings) panelSettingsMap[data.panelType] = data;
}

void OnScreenUI::RegisterUI(Providers::IOnScreenUIElement* element) {
  if (!element) return;
  auto found = panelSettingsMap.find(element->OnScreenUIPanelType());
  Engine::Transform* rect = Providers::HandleOf(element);
  if (found == panelSettingsMap.end() || !found->second.partParent || !rect) {
    // An authoring fault of the HUD template: the element stays where it was made.
    Engine::Log::Error("OnScreenUI has no panel " + std::to_string(static_cast<int>(element->OnScreenUIPanelType())) +
                       " for " + (rect ? rect->gameObject()->name() : std::string("an element")) + ".");
    return;
  }
  rect->SetParent(found->second.partParent.get(), true);
  rect->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
  rect->SetLocalRotation(Engine::Quat::identity);
  rect->SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f));
  rect->SetSiblingIndex(element->SiblingIndex());
}

void OnScreenUI::Show() {
  if (content) {
    content->SetAlpha(0.0f);
    content->SetInteractable(true);
    content->SetBlocksRaycasts(true);
    content->gameObject()->SetActive(true);
    Tw::DOTween::Kill(content.get());
    Engine::UI::DOFade(*content, 1.0f, kFadeTime);
  }
  UIRoot::AddConfiguration(this);
}

void OnScreenUI::Hide() {
  if (content) {
    Tw::DOTween::Kill(content.get());
    Engine::Ptr<Engine::UI::CanvasGroup> group = content;
    Engine::UI::DOFade(*content, 0.0f, kFadeTime).OnComplete([group] {
      if (!group) return;
      group->SetInteractable(false);
      group->SetBlocksRaycasts(false);
      group->gameObject()->SetActive(false);
    });
  }
  UIRoot::RemoveConfiguration(this);
}

}  // namespace Core::UI
