#pragma once

#include <string>

// Names shared by several units, defined once.
inline const std::string shopCategoryWeapons = "weapons";
inline const std::string shopCategorySuperattack = "superattack";
inline const std::string shopCategoryHelpers = "helpers";
inline const std::string countShowedKey = "count_showed";

// The design area in points; every screen is laid out on it.
inline constexpr float designWidth = 1920.0f;
inline constexpr float designHeight = 1080.0f;
