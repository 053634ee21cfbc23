#pragma once

#include <string>

// Names shared by several units, defined once.
inline const std::string SHOP_CATEGORY_WEAPONS = "weapons";
inline const std::string SHOP_CATEGORY_SUPERATTACK = "superattack";
inline const std::string SHOP_CATEGORY_HELPERS = "helpers";
inline const std::string COUNT_SHOWED_KEY = "count_showed";

// The design area in points; every screen is laid out on it.
inline constexpr float DESIGN_WIDTH = 1920.0f;
inline constexpr float DESIGN_HEIGHT = 1080.0f;
