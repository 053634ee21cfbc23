/*
 * Turns a parameter's progress and price list into what its panel shows. showStep takes the number
 * of steps from the price list, sets the bar by one of two percent rules, then either passes the
 * next step's price to showPrice or clears the purchase control away.
 */
#include "game/screens/ShopPanel.h"

#include "engine/ui/LoadingBar.h"
#include "game/popup/ControlWiring.h"
#include "game/popup/findNodeByName.h"

#include <algorithm>
#include <string>

int ShopPanel::progressPercent(int progress, int steps) {
    if (steps <= 0) {
        return 100; // nothing to buy: as good as fully upgraded
    }
    // The cast drops the fraction and the clamp caps progress past the last step: 1 of 3 gives 33,
    // 4 of 3 gives 100.
    return std::clamp(static_cast<int>(static_cast<float>(progress) / static_cast<float>(steps) * 100), 0,
                      100);
}

int ShopPanel::helperPercent(int progress, int steps) {
    if (steps <= 1) {
        return progress >= 1 ? 100 : 0;
    }
    // With 5 steps, progress 1 gives 0, 3 gives 50 and 5 gives 100; progress 0 gives -25, which
    // the clamp lifts to 0.
    const float share = static_cast<float>(progress - 1) / static_cast<float>(steps - 1);
    return std::clamp(static_cast<int>(share * 100), 0, 100);
}

void ShopPanel::showStep(engine::Node* panel, const itemParamStruct& param, bool helperBar) {
    const int steps = static_cast<int>(param.price.size());
    if (auto* bar = findNodeByName<engine::LoadingBar>(panel, "progressBuy")) {
        bar->setPercent(static_cast<float>(helperBar ? helperPercent(param.progress, steps)
                                                     : progressPercent(param.progress, steps)));
    }
    if (param.progress < steps) {
        // Progress doubles as the index of the next step. A step with no listed type gets 0, which
        // matches neither currency, so showPrice hides both icons.
        const int type =
            param.progress < static_cast<int>(param.priceType.size()) ? param.priceType[param.progress] : 0;
        showPrice(panel, param.price[param.progress], type);
        return;
    }
    if (engine::Node* buy = findNodeByName(panel, "btnProgress")) {
        buy->setVisible(false);
    }
    if (engine::Node* progress = findNodeByName(panel, "nodeProgress")) {
        progress->setPositionY(0);
    }
}

void ShopPanel::showPrice(engine::Node* panel, int price, int priceType) {
    setLabelText(panel, "labelPrice", std::to_string(price));
    for (int type : {goldPriceType, moneyPriceType}) {
        if (engine::Node* icon = findNodeByName(panel, "icon" + std::to_string(type))) {
            icon->setVisible(type == priceType);
        }
    }
}
