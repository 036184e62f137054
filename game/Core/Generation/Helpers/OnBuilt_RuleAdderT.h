#pragma once
// Shared by the string rule adders that follow a builder: the close rule goes into the generator
// when the adder wakes, the open rule once the builder reports it is built (in time or at once),
// and whatever this adder put into the shared generator is taken out when it is destroyed. The
// adder names its builder (`Builder()`), the builder's kind and its own name for the log lines
// (`kBuilderKind`, `kName`), and its two build handlers (`BuildHandlers()`), which call `Built`.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Businesses/IBuildedCallbackOwner.h"
#include "game/Core/Generation/Helpers/AddedGeneratorRules.h"
#include "game/Core/Generation/WeightedGeneratorBase.h"

namespace Core::Interactable {

template <class Adder>
class OnBuilt_RuleAdderT : public Engine::Behaviour {
 public:
  using Generator = Core::Generation::WeightedGeneratorBase<std::string>;
  using RulePtr = Generator::RulePtr;

  Engine::Ptr<Generator> targetGenerator;
  RulePtr closeRule;
  RulePtr openRule;

  void Awake() override {
    AddRule(closeRule);
    Subscribe();
  }

  void OnDestroy() override {
    addedRules_.RemoveAll();
    Unsubscribe();
  }

  void Subscribe() {
    Core::IBuildedCallbackOwner* builder = Self().Builder();
    if (!builder) {
      Engine::Log::Error(std::string(Adder::kName) + " " + gameObject()->name() + " has no " + Adder::kBuilderKind +
                             " to follow",
                         this);
      return;
    }
    if (subscribed_) return;
    const auto [complete, immediately] = Adder::BuildHandlers();
    builder->OnBuildComplete().Add(&Self(), complete);
    builder->OnBuildImmediately().Add(&Self(), immediately);
    subscribed_ = true;
  }

  void Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    Core::IBuildedCallbackOwner* builder = Self().Builder();
    if (!builder) return;
    const auto [complete, immediately] = Adder::BuildHandlers();
    builder->OnBuildComplete().Remove(&Self(), complete);
    builder->OnBuildImmediately().Remove(&Self(), immediately);
  }

 protected:
  OnBuilt_RuleAdderT() = default;

  // The builder is built: it is followed no longer and the open rule goes in.
  void Built() {
    Unsubscribe();
    AddRule(openRule);
  }

 private:
  Adder& Self() { return static_cast<Adder&>(*this); }

  void AddRule(const RulePtr& rule) {
    if (!targetGenerator || !rule) {
      Engine::Log::Error(std::string(Adder::kName) + " " + gameObject()->name() + " has no generator or rule", this);
      return;
    }
    addedRules_.Add(targetGenerator.get(), rule);
  }

  Core::Generation::AddedGeneratorRules<std::string> addedRules_;
  bool subscribed_ = false;
};

}  // namespace Core::Interactable
