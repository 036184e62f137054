#pragma once
// Marker and pass interfaces of objects that initialise through a scene's queue instead of the
// engine's creation order.

namespace Infrastructure {

class InitializationQueue;

class IManualInitOwner {
 public:
  virtual ~IManualInitOwner() = default;
};

class IManualAwakeOwner : public virtual IManualInitOwner {
 public:
  virtual void ManualAwake() = 0;
};

class IManualStartOwner : public virtual IManualInitOwner {
 public:
  virtual void ManualStart() = 0;
};

class IManualUpdateOwner : public virtual IManualInitOwner {
 public:
  virtual void ManualUpdate() = 0;
};

// Owns a queue and forwards both passes to it, nesting that queue at its place in the parent's.
class IInitializationQueueOwner : public IManualAwakeOwner, public IManualStartOwner {
 public:
  virtual InitializationQueue* GetInitializationQueue() const = 0;
};

}  // namespace Infrastructure
