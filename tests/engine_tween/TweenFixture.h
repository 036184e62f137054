#pragma once
#include <gtest/gtest.h>

#include "engine/tween/DOTween.h"

namespace Engine::Tweening::Testing {

// A private manager made current for the test, driven frame by frame.
class TweenFixture : public ::testing::Test {
 protected:
  TweenFixture() {
    current_ = &manager;
    TweenManager::SetCurrentProvider([] { return current_; });
  }
  ~TweenFixture() override {
    TweenManager::SetCurrentProvider(nullptr);
    current_ = nullptr;
  }

  // One frame: the normal phase, then the late phase.
  void Frame(float dt, float unscaledDt = -1.0f) {
    manager.BeginFrame();
    manager.Update(UpdateType::Normal, dt, unscaledDt < 0.0f ? dt : unscaledDt);
    manager.Update(UpdateType::Late, dt, unscaledDt < 0.0f ? dt : unscaledDt);
  }
  void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }

  // A float target with linear tweens, the usual subject of timing tests.
  Tween Linear(float& value, float end, float duration) {
    return DOTween::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }

  TweenManager manager;

 private:
  inline static TweenManager* current_ = nullptr;
};

}  // namespace Engine::Tweening::Testing
