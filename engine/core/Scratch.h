#pragma once
// Reusable buffers for engine calls that gather a list before calling back into user code: one buffer
// per nesting depth, so a callback that makes the same call again gets a buffer of its own, and each
// keeps its capacity, so a steady frame allocates nothing.
#include <cstddef>
#include <deque>
#include <vector>

namespace Engine {

template <class T>
class ScratchStack {
 public:
  class Lease {
   public:
    Lease(ScratchStack& stack, std::vector<T>& buffer) : stack_(stack), buffer_(buffer) {}
    ~Lease() {
      buffer_.clear();
      --stack_.depth_;
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    std::vector<T>& operator*() const { return buffer_; }
    std::vector<T>* operator->() const { return &buffer_; }

   private:
    ScratchStack& stack_;
    std::vector<T>& buffer_;
  };

  // An empty buffer, held until the lease ends.
  Lease Take() {
    // A deque keeps the buffers of outer leases in place when a deeper one is added.
    if (depth_ == buffers_.size()) buffers_.emplace_back();
    return Lease(*this, buffers_[depth_++]);
  }

 private:
  std::deque<std::vector<T>> buffers_;
  size_t depth_ = 0;
};

}  // namespace Engine
