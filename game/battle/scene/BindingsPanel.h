#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// The keys and controller buttons, one localized line per binding in two columns on a dark strip,
// added to `parent` centred on `centre` (the pause popup, under its panel).
class BindingsPanel {
public:
    static constexpr const char* name = "bindingsPanel";
    static constexpr float width = 1240;
    static constexpr float lineHeight = 40;
    static constexpr float fontSize = 25;

    static void addTo(engine::Node& parent, engine::Vec2 centre);
};
