#pragma once
#include <string>

namespace Core::Infrastructure::Saves {

class ISaveData {
 public:
  virtual ~ISaveData() = default;
  virtual void Save(const std::string& uniqueID) = 0;
};

class ILoadData {
 public:
  virtual ~ILoadData() = default;
  virtual void Load() = 0;
};

class IDataClear {
 public:
  virtual ~IDataClear() = default;
  virtual void Clear() = 0;
};

class ISaveLoadData : public ISaveData, public ILoadData, public IDataClear {};

}  // namespace Core::Infrastructure::Saves
