#pragma once

#include "game/screens/BuyPopup.h"

// Three packs of money: "Bonus" + 1 to 3 in the store.
class BuyMoneyPopup : public BuyPopup {
public:
    // Shows the popup over `parent`; nothing when its layout cannot be read.
    static BuyMoneyPopup* open(engine::Node* parent) { return BuyPopup::open<BuyMoneyPopup>(parent); }

private:
    friend class BuyPopup;
    explicit BuyMoneyPopup(engine::Node* parent) : BuyPopup(parent, moneyKind) {}
};
