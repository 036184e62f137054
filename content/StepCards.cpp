#include "content/StepCards.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/StepsTutorialUI/StepsTutorialCard.h"
#include "game/Core/UI/StepsTutorialUI/StepsTutorialDownInfo.h"

namespace Content {

Core::UI::StepsTutorialData StepCards(const std::string& key, const std::vector<std::string>& captions) {
  Core::UI::StepsTutorialData data;
  for (size_t i = 0; i < captions.size(); ++i) {
    const std::string caption = captions[i];
    data.cards.emplace_back(Engine::UI::UITemplate(key + "_Card_" + std::to_string(i + 1), [caption](Engine::GameObject& root) {
      root.AddComponent<Core::UI::StepsTutorialCard>();
      Engine::UI::RectOf(root)->SetSizeDelta({300.0f, 800.0f});
      Engine::UI::CreateUIObject("Caption", root.transform())->AddComponent<Engine::UI::Text>()->SetText(caption);
    }));
  }
  data.downInfo = Engine::UI::UITemplate(key + "_DownInfo", [](Engine::GameObject& root) {
    auto info = root.AddComponent<Core::UI::StepsTutorialDownInfo>();
    Engine::UI::RectOf(root)->SetSizeDelta({1000.0f, 200.0f});
    auto close = Engine::UI::CreateUIObject("Close", root.transform());
    Engine::UI::RectOf(*close)->SetSizeDelta({300.0f, 120.0f});
    close->AddComponent<Engine::UI::Image>();
    info->closeButton = close->AddComponent<Engine::UI::Button>();
  });
  return data;
}

}  // namespace Content
