#pragma once
// The full-screen cover with one line of text shown while something slow runs, such as a store
// purchase. It appears and disappears through its content's animation helpers.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"

namespace Core {

class FillerLoadingUI : public Engine::Behaviour, public ::Core::UI::Foundation::IConfigurableUIElement {
 public:
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Text> loadingText;
  ::Core::UI::Foundation::UIConfig config;

  Engine::UI::RectTransform* RectTransform() const override;
  const ::Core::UI::Foundation::UIConfig& Config() const override { return config; }

  void Show(const std::string& text);
  // The callback runs when the disappear animation has ended.
  void Hide(std::function<void()> onEnd);
  void SetText(const std::string& text);
  void SetTextColor(const Engine::Color& color);
  std::string Text() const { return loadingText ? loadingText->text() : std::string(); }
  bool IsShown() const;
};

}  // namespace Core
