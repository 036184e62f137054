#pragma once
// The speech bubble over a character. This holds what it shows and whom it follows; typing the
// text out and the hide animation belong with the rest of the tutorial overlays.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class DialogueBubbleUI : public Engine::Behaviour {
 public:
  void Show(const std::string& text, Engine::Transform* targetPoint) {
    shownText = text;
    target = targetPoint;
    gameObject()->SetActive(true);
  }
  const std::string& ShownText() const { return shownText; }
  Engine::Transform* Target() const { return target.get(); }

 private:
  std::string shownText;
  Engine::Ptr<Engine::Transform> target;
};
