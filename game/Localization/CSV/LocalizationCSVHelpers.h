#pragma once
// The single shared instance of a CSV exporter or importer, made on first use.
#include <memory>

namespace Core::Localization {

template <class T>
class LocalizationCSVSharedInstance {
 public:
  static T& Instance() {
    if (!instance) instance = std::make_unique<T>();
    return *instance;
  }

 protected:
  static inline std::unique_ptr<T> instance;
};

// D is the request type the tool takes.
template <class T, class D>
class LocalizationCSVExportHelper : public LocalizationCSVSharedInstance<T> {};

template <class T, class D>
class LocalizationCSVImportHelper : public LocalizationCSVSharedInstance<T> {};

}  // namespace Core::Localization
