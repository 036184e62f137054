#pragma once
// Whether another application is installed, asked of the platform's package manager.
#include <string>

namespace Kestrow::OrvantaExternals::CrossPromo::CrossPromoPackageChecker {

// Any failure of the query (the package manager throws for a package it does not know) means
// not installed.
bool IsAppInstalled(const std::string& packageName);

}  // namespace Kestrow::OrvantaExternals::CrossPromo::CrossPromoPackageChecker
