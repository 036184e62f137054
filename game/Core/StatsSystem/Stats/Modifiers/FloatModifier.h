/*
 * Changes a running stat value by one number, read according to its type, and supports comparing
 * and copying such modifiers.
 */
#pragma once
// A modifier that changes the stat's value by a number, in one of four ways.
#include <memory>

#include "game/Core/StatsSystem/Stats/Modifiers/ModifierBase.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"

namespace Core::StatsSystem::Stats {

struct FloatModifierValue {
  float modifyValue = 0.0f;
  ModifierValueType modifyValueType = ModifierValueType::Value;
};

class FloatModifier : public ModifierBase {
 public:
  float modifyValue = 0.0f;
  ModifierValueType modifyValueType = ModifierValueType::Value;

  void Construct(float value, ModifierValueType type) {
    modifyValue = value;
    modifyValueType = type;
  }

  // The value after this modifier, given the value so far and the stat's default.
  float Apply(float current, float defaultValue) const {
    // With current 150, default 200 and modifyValue 10, the cases in order give 160, 150 + 10 * 2
    // = 170, 150 + 10 * 1.5 = 165, and 1500.
    switch (modifyValueType) {
      case ModifierValueType::Value: return current + modifyValue;
      case ModifierValueType::PercentFromDefault: return current + modifyValue * (defaultValue / 100.0f);
      case ModifierValueType::PercentFromCurrent: return current + modifyValue * (current / 100.0f);
      case ModifierValueType::Multiply: return current * modifyValue;
    }
    // Reached only with a type outside the four cases; the value then stays as it was.
    return current;
  }

  bool Equals(const ModifierBase& other) const override {
    auto* o = dynamic_cast<const FloatModifier*>(&other);
    // The numbers are compared exactly, with no tolerance, so even a tiny rounding difference
    // makes two modifiers unequal.
    return o && ModifierBase::Equals(other) && o->modifyValue == modifyValue && o->modifyValueType == modifyValueType;
  }
  std::unique_ptr<ModifierBase> Clone() const override {
    auto copy = std::make_unique<FloatModifier>();
    CopyFloatTo(*copy);
    return copy;
  }

 protected:
  // Takes an existing target, so a derived class can fill its own type when it clones.
  void CopyFloatTo(FloatModifier& copy) const {
    CopyBaseTo(copy);
    copy.modifyValue = modifyValue;
    copy.modifyValueType = modifyValueType;
  }
};

}  // namespace Core::StatsSystem::Stats
