#pragma once
// The data assets that scenes reference directly (not through an address): made once per world
// by the first scene that needs them, alive until the world ends, like the run of an application.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace Content {

class ContentAssets : public Engine::WorldSystem {
 public:
  static ContentAssets& Current() { return Engine::World::Current().System<ContentAssets>(); }

  // Last made, first gone: a service made after another may still reach it as it goes.
  ~ContentAssets() override {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) assets_.erase(*it);
  }

  // The asset of that name, built and filled on first request.
  template <class T>
  T& Get(const std::string& name, const std::function<void(T&)>& fill = {}) {
    auto it = assets_.find(name);
    if (it != assets_.end()) return dynamic_cast<T&>(*it->second);
    auto asset = std::make_unique<T>();
    asset->SetName(name);
    T& ref = *asset;
    assets_.emplace(name, std::move(asset));
    order_.push_back(name);
    if (fill) fill(ref);
    return ref;
  }

  // Every asset made so far, in the order they were made: what an authoring search of the
  // project's assets sees.
  std::vector<Engine::Ptr<Engine::DataAsset>> All() const {
    std::vector<Engine::Ptr<Engine::DataAsset>> all;
    all.reserve(order_.size());
    for (const auto& name : order_) all.emplace_back(assets_.at(name).get());
    return all;
  }

 private:
  std::map<std::string, std::unique_ptr<Engine::DataAsset>> assets_;
  std::vector<std::string> order_;
};

}  // namespace Content
