#pragma once
// Owns the per-character animator of the text on its object. The animator is made on first use
// and disposed of when the holder is disabled, which gives the text its plain look back; the next
// use makes a new one.
#include <memory>

#include "engine/core/Component.h"
#include "engine/tween/Tweeners.h"
#include "engine/ui/Text.h"

namespace Features::SimpleAnimation::Helpers {

class TMPAnimatorHolder : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Text> workText;
  std::unique_ptr<Engine::UI::TextAnimator> textAnimator;

  // Null (with an error line) only when the object has no text.
  Engine::UI::TextAnimator* Animator();

  static void AddRequirements(Engine::GameObject& object);

 protected:
  void OnDisable() override;

 private:
  Engine::UI::Text* WorkText();
};

// One character of an animator: forwards to the animator's operations for its index.
class TMPAnimatorCharData {
 public:
  TMPAnimatorCharData(Engine::UI::TextAnimator* animator, int index) : animator(animator), index(index) {}

  Engine::UI::TextAnimator* animator;
  int index;

  void DOColorChar(const Engine::Color& endValue, float duration);
  void DOFadeChar(float endAlpha, float duration);
  void DOOffsetChar(const Engine::Vector3& endValue, float duration);
  void DORotateChar(const Engine::Vector3& endEuler, float duration,
                    Engine::Tweening::RotateMode mode = Engine::Tweening::RotateMode::Fast);
  void DOScaleChar(const Engine::Vector3& endValue, float duration);
  void DOScaleChar(float endValue, float duration);
  void DOPunchCharOffset(const Engine::Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
  void DOPunchCharRotation(const Engine::Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
  void DOPunchCharScale(const Engine::Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
  void DOPunchCharScale(float punch, float duration, int vibrato = 10, float elasticity = 1.0f);
  void DOShakeCharOffset(float duration, float strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
  void DOShakeCharOffset(float duration, const Engine::Vector3& strength, int vibrato = 10, float randomness = 90.0f,
                         bool fadeOut = true);
  void DOShakeCharRotation(float duration, const Engine::Vector3& strength, int vibrato = 10, float randomness = 90.0f,
                           bool fadeOut = true);
  void DOShakeCharScale(float duration, float strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
  void DOShakeCharScale(float duration, const Engine::Vector3& strength, int vibrato = 10, float randomness = 90.0f,
                        bool fadeOut = true);

  void SetCharColor(const Engine::Color32& color);
  void SetCharOffset(const Engine::Vector3& offset);
  void SetCharRotation(const Engine::Vector3& euler);
  void SetCharScale(const Engine::Vector3& scale);
  Engine::Color32 GetCharColor() const;
  Engine::Vector3 GetCharOffset() const;
  Engine::Vector3 GetCharRotation() const;
  Engine::Vector3 GetCharScale() const;
};

// The characters of an animator, one new record per index from 0; the count is read again before
// each step, so the walk stops at the count of that moment. Every begin() starts again at 0.
class TMPAnimatorCharRange {
 public:
  explicit TMPAnimatorCharRange(Engine::UI::TextAnimator* animator) : animator_(animator) {}

  class iterator {
   public:
    iterator(Engine::UI::TextAnimator* animator, int index) : animator_(animator), index_(index) {}
    TMPAnimatorCharData operator*() const { return TMPAnimatorCharData(animator_, index_); }
    iterator& operator++() {
      ++index_;
      return *this;
    }
    bool operator!=(const iterator& /*end*/) const { return animator_ && index_ < animator_->characterCount(); }

   private:
    Engine::UI::TextAnimator* animator_;
    int index_;
  };

  iterator begin() const { return iterator(animator_, 0); }
  iterator end() const { return iterator(nullptr, 0); }

 private:
  Engine::UI::TextAnimator* animator_;
};

}  // namespace Features::SimpleAnimation::Helpers
