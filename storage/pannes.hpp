// Seams through which the tests make a file-system step fail on purpose.
#pragma once

#include <cstdio>

namespace vor::stockage::pannes {

// The rename used by the whole-file write.
inline int (*renommer)(const char*, const char*) = ::rename;

}  // namespace vor::stockage::pannes
