/*
 * Joins file and problem into the message and keeps the file name separately.
 */
#include "game/core/CatalogError.h"

CatalogError::CatalogError(const std::string& file, const std::string& problem)
    : std::runtime_error(file + ": " + problem), file_(file) {}
