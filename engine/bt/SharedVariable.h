#pragma once
// Shared variables: named values a tree holds and its tasks read and write. A task field of type
// `SharedRef<T>` either keeps a value of its own or, when it names a variable, is bound to the
// tree's variable of that name when the tree starts, so every task naming it sees one value.
#include <any>
#include <memory>
#include <string>
#include <typeinfo>

namespace Engine::Bt {

class SharedVariable {
 public:
  virtual ~SharedVariable() = default;
  std::string name;
  virtual const std::type_info& valueType() const = 0;
  virtual std::any GetValue() const = 0;
  // False (value unchanged) when `value` does not hold this variable's type.
  virtual bool SetValue(const std::any& value) = 0;
  // Copies the value of a variable of the same type; false otherwise.
  virtual bool CopyFrom(const SharedVariable& other) = 0;
  virtual std::shared_ptr<SharedVariable> Clone() const = 0;
};

template <class T>
class SharedValue : public SharedVariable {
 public:
  SharedValue() = default;
  explicit SharedValue(T v) : Value(std::move(v)) {}
  // Making a shared variable from a value.
  static std::shared_ptr<SharedValue> From(T v) { return std::make_shared<SharedValue>(std::move(v)); }

  T Value{};

  const std::type_info& valueType() const override { return typeid(T); }
  std::any GetValue() const override { return Value; }
  bool SetValue(const std::any& value) override {
    if (const T* v = std::any_cast<T>(&value)) {
      Value = *v;
      return true;
    }
    return false;
  }
  bool CopyFrom(const SharedVariable& other) override {
    auto* same = dynamic_cast<const SharedValue<T>*>(&other);
    if (same == nullptr) return false;
    Value = same->Value;
    return true;
  }
  std::shared_ptr<SharedVariable> Clone() const override {
    auto c = std::make_shared<SharedValue<T>>(Value);
    c->name = name;
    return c;
  }
};

// A task's field: its own value, or (with a variable name) the tree's variable of that name.
template <class T>
class SharedRef {
 public:
  SharedRef() : var_(std::make_shared<SharedValue<T>>()) {}
  explicit SharedRef(T value) : var_(std::make_shared<SharedValue<T>>(std::move(value))) {}
  static SharedRef Named(std::string variableName) {
    SharedRef r;
    r.variableName_ = std::move(variableName);
    return r;
  }

  const T& Value() const { return var_->Value; }
  void SetValue(T value) { var_->Value = std::move(value); }

  const std::string& variableName() const { return variableName_; }
  void SetVariableName(std::string name) { variableName_ = std::move(name); }
  bool IsShared() const { return !variableName_.empty(); }

  const std::shared_ptr<SharedValue<T>>& variable() const { return var_; }
  void Bind(std::shared_ptr<SharedValue<T>> var) {
    if (var) var_ = std::move(var);
  }

 private:
  std::shared_ptr<SharedValue<T>> var_;
  std::string variableName_;
};

}  // namespace Engine::Bt
