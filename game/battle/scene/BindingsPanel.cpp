/*
 * Builds the list of input bindings as a tree of nodes: a strip holds a filled background and one
 * cell per binding, and each cell holds its localized label. The sizes follow from the number of
 * entries in `bindingLines`, and the parent receives the strip once it is complete.
 */
#include "game/battle/scene/BindingsPanel.h"

#include "engine/scene/InputBindings.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Localization.h"
#include "game/popup/ControlWiring.h"

#include <iterator>
#include <memory>

namespace {

constexpr float padding = 16;
constexpr int columns = 2;

} // namespace

void BindingsPanel::addTo(engine::Node& parent, engine::Vec2 centre) {
    constexpr int count = static_cast<int>(std::size(engine::bindingLines));
    // Rounded up so that an odd count still fits: 7 lines in 2 columns give (7 + 1) / 2 = 4 rows.
    constexpr int rows = (count + columns - 1) / columns;
    const engine::Size size(width, rows * lineHeight + 2 * padding);
    auto strip = std::make_unique<engine::Node>();
    strip->setName(name);
    strip->setContentSize(size);
    strip->setAnchorPoint({0.5f, 0.5f});
    strip->setPosition(centre);
    // A sibling of the texts: a node's colour and opacity pass on to its children.
    auto background = std::make_unique<engine::Panel>();
    background->setBackgroundFilled(true);
    background->setColor({10, 16, 32});
    background->setOpacity(210);
    background->setContentSize(size);
    strip->addChild(std::move(background));
    const float columnWidth = (width - 2 * padding) / columns;
    for (int i = 0; i < count; ++i) {
        const int row = i % rows;
        const int column = i / rows;
        auto cell = std::make_unique<engine::Node>();
        cell->setContentSize({columnWidth - padding, lineHeight});
        cell->setPosition(padding + column * columnWidth, padding + (rows - 1 - row) * lineHeight);
        auto text = std::make_unique<engine::TextLabel>(
            Localization::getInstance()->trans(engine::bindingLines[i].textKey, "", ""), fontSize);
        text->setName(engine::bindingLines[i].textKey);
        text->setColor({255, 246, 226});
        text->setAnchorPoint({0, 0.5f});
        text->setPosition(0, lineHeight * 0.5f);
        fitToParent(*cell->addChild(std::move(text)));
        strip->addChild(std::move(cell));
    }
    parent.addChild(std::move(strip));
}
