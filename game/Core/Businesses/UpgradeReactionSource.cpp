/*
 * Connects a reaction's callbacks to either an upgradable stuff or a builder and keeps the
 * subscription ids, so that Stop can remove exactly those. ListenAsAuthored picks one source and
 * hands over to the matching listen method. Listening again to the same kind of source overwrites
 * the stored ids, so Stop has to come first.
 */
#include "game/Core/Businesses/UpgradeReactionSource.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/Core/Businesses/IBuildedCallbackOwner.h"
#include "game/Core/Businesses/UpgradableStuff.h"

namespace Core {

void UpgradeReactionSource::ListenToStuff(UpgradableStuff* stuff, const Engine::Object* owner, Displayed displayed) {
  if (!stuff) return;
  stuff_ = stuff;
  displayedId_ = stuff->onStuffDisplayed.Add(std::move(displayed), owner);
}

void UpgradeReactionSource::ListenToBuilder(IBuildedCallbackOwner* builder, const Engine::Object* life, bool atLoad,
                                            const Engine::Object* owner, Built built) {
  if (!builder) return;
  builder_ = builder;
  // The builder is held by raw interface pointer, so this tracked pointer tells Stop whether it
  // still exists.
  builderLife_ = Engine::Ptr<Engine::Object>(const_cast<Engine::Object*>(life));
  // The callback is copied here because the next line moves it away.
  if (atLoad) loadedId_ = builder->OnBuildImmediately().Add(built, owner);
  builtId_ = builder->OnBuildComplete().Add(std::move(built), owner);
}

void UpgradeReactionSource::ListenAsAuthored(bool useStuff, UpgradableStuff* stuff, Engine::GameObject* builderObject,
                                             bool atLoad, const Engine::Object* owner, Displayed displayed, Built built) {
  if (useStuff) {
    ListenToStuff(stuff, owner, std::move(displayed));
    return;
  }
  if (!builderObject) return;
  auto builder = builderObject->GetComponent<IBuildedCallbackOwner>();
  if (!builder) return;
  ListenToBuilder(builder.get(), dynamic_cast<Engine::Object*>(builder.get()), atLoad, owner, std::move(built));
}

void UpgradeReactionSource::Stop() {
  // An id of 0 means nothing was subscribed.
  if (stuff_ && displayedId_ != 0) stuff_->onStuffDisplayed.Remove(displayedId_);
  if (builder_ && builderLife_) {
    if (builtId_ != 0) builder_->OnBuildComplete().Remove(builtId_);
    if (loadedId_ != 0) builder_->OnBuildImmediately().Remove(loadedId_);
  }
  stuff_ = nullptr;
  displayedId_ = builtId_ = loadedId_ = 0;
  builder_ = nullptr;
  builderLife_ = nullptr;
}

}  // namespace Core
