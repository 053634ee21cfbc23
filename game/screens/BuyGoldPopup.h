#pragma once

#include "game/screens/BuyPopup.h"

// Three packs of gold: "Money" + 1 to 3 in the store.
class BuyGoldPopup : public BuyPopup {
public:
    // Shows the popup over `parent`; nothing when its layout cannot be read.
    static BuyGoldPopup* open(engine::Node* parent) { return BuyPopup::open<BuyGoldPopup>(parent); }

private:
    friend class BuyPopup;
    explicit BuyGoldPopup(engine::Node* parent) : BuyPopup(parent, goldKind) {}
};
