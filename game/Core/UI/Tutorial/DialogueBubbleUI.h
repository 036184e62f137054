/*
 * Show starts a follower routine and a typing tween; once the text is typed, a hide is requested
 * through the provider or by the bubble itself. Hide waits out displayTime, shrinks the content
 * over hideTime, then stops the follower and switches the content off.
 */
#pragma once
// The tutorial speech bubble: hangs over a world point, types its text out, stays a moment and
// shrinks away.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Foundation/UIConfig.h"

namespace Core::Localization {
class LocalizationSetData;
}

class DialogueBubbleUI : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::Transform> content;
  Engine::Ptr<Engine::UI::Text> dialogueText;
  float displayTime = 2.0f;
  float typingTime = 1.0f;
  Engine::Tweening::Ease hideCurve = Engine::Tweening::Ease::InBack;
  float hideTime = 0.5f;
  Core::UI::Foundation::UIConfig config;
  Engine::Quaternion cameraRotation;
  Engine::RoutineHandle updateRoutine;
  // Show completes hideTween before scaleTween, because completing the hide's delay is what starts
  // the shrink.
  Engine::Tweening::Tween typingTween, hideTween, scaleTween;

  // Lets the record set its font on the text, then shows its text.
  void Show(const ::Core::Localization::LocalizationSetData& data, Engine::Transform* targetPoint);
  void Show(const std::string& text, Engine::Transform* targetPoint);
  // With the defaults the callback runs after 2 + 0.5 = 2.5 seconds, or after the 2 alone when
  // there is no content to shrink.
  void Hide(std::function<void()> onAnimationEndCallback = {});
  std::shared_ptr<const Engine::UI::FontAsset> GetFont() const;
  std::shared_ptr<Engine::Rendering::Material> GetTextMaterial() const;
  const Core::UI::Foundation::UIConfig& Config() const { return config; }

  const std::string& ShownText() const { return shownText; }
  Engine::Transform* Target() const { return target.get(); }

 protected:
  void OnDestroy() override;

 private:
  static Engine::Routine UpdateRoutine(Engine::Ptr<DialogueBubbleUI> self, Engine::Ptr<Engine::Transform> targetPoint);
  void StopFollowing();

  std::string shownText;
  Engine::Ptr<Engine::Transform> target;
  // True only while Show completes older tweens. Their completions check it, so they start no new
  // hide and leave the content on, though a pending hide callback still runs.
  bool restarting_ = false;
};
