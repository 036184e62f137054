#pragma once
// Base records of the features' remote-configuration sections.
#include <string>
#include <string_view>

#include "engine/data/Files.h"
#include "engine/data/Json.h"

namespace Core::Infrastructure::Saves {

class RemoteDataBase {
 public:
  virtual ~RemoteDataBase() = default;
  // The record JSON, indented, put on the clipboard (an authoring aid).
  virtual void CopyJson() const = 0;
  virtual std::string GetJson() const = 0;
  // Overwrites `obj` (normally this record) from `json` with the record JSON reader.
  virtual void SetJson(std::string_view json, RemoteDataBase& obj) const = 0;
};

// Implements the operations for a concrete record type that declares ENGINE_JSON_FIELDS.
template <class Derived>
class RemoteData : public RemoteDataBase {
 public:
  void CopyJson() const override { Engine::Clipboard::SetText(Engine::RecordJson::ToJson(Self(), true)); }
  std::string GetJson() const override { return Engine::RecordJson::ToJson(Self()); }
  void SetJson(std::string_view json, RemoteDataBase& obj) const override {
    if (auto* target = dynamic_cast<Derived*>(&obj)) Engine::RecordJson::FromJsonOverwrite(json, *target);
  }

 private:
  const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

// For records that hold dictionaries: the general JSON writer instead.
template <class Derived>
class RemoteDataGeneralJson : public RemoteData<Derived> {
 public:
  void CopyJson() const override { Engine::Clipboard::SetText(Engine::GeneralJson::Serialize(Self(), true)); }
  std::string GetJson() const override { return Engine::GeneralJson::Serialize(Self()); }

 private:
  const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

class IRemoteDataHandler {
 public:
  virtual ~IRemoteDataHandler() = default;
  virtual void HandleRemoteData(RemoteDataBase& data) = 0;
};

}  // namespace Core::Infrastructure::Saves
