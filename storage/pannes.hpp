// Seams through which the tests make a file-system step fail on purpose (a full disk,
// a read-only folder, a rename refused). Every write of the storage layer goes through them.
#pragma once

#include <cstdio>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

namespace vor::stockage::pannes {

inline int ouvrir_systeme(const char* chemin, int drapeaux, unsigned mode) { return ::open(chemin, drapeaux, mode); }

// The rename used by the whole-file write.
inline int (*renommer)(const char*, const char*) = ::rename;
// The opening of a file for writing (creation or truncation).
inline int (*ouvrir_ecriture)(const char*, int, unsigned) = ouvrir_systeme;
// Each write of bytes to an open file.
inline ssize_t (*ecrire)(int, const void*, std::size_t) = ::write;

}  // namespace vor::stockage::pannes
