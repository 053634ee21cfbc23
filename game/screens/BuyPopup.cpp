#include "game/screens/BuyPopup.h"

#include "engine/ui/TextLabel.h"
#include "game/app/GameCore.h"
#include "game/data/Stash.h"
#include "game/popup/ControlWiring.h"
#include "game/popup/Popup.h"
#include "game/popup/ScreenHandler.h"
#include "game/popup/findNodeByName.h"
#include "game/services/IapHelper.h"

const BuyPopupKind BuyPopup::goldKind = {"Popups/BuyGoldPopup.csb",
                                         "Interface/Popups/Gold",
                                         "iconResGold",
                                         {255, 255, 255},
                                         "Money",
                                         {{{"0,99", 2600}, {"1,99", 5200}, {"4,99", 14300}}},
                                         [](int pack) { IapHelper::getInstance()->purchaseGold(pack); },
                                         [](int amount) { GameCore::getInstance()->stash->addGold(amount); }};

const BuyPopupKind BuyPopup::moneyKind = {
    "Popups/BuyMoneyPopup.csb",
    "Interface/Popups/Money",
    "iconResMoney",
    {255, 255, 0},
    "Bonus",
    {{{"1,99", 40}, {"4,99", 110}, {"9,99", 240}}},
    [](int pack) { IapHelper::getInstance()->purchaseMoney(pack); },
    [](int amount) { GameCore::getInstance()->stash->addMoney(amount); }};

namespace {

// The kind and pack (1 to 3) of one of the six products; no kind for any other name.
std::pair<const BuyPopupKind*, int> packOfProduct(const std::string& productName) {
    for (const BuyPopupKind* kind : {&BuyPopup::goldKind, &BuyPopup::moneyKind}) {
        for (int pack = 1; pack <= 3; ++pack) {
            if (productName == kind->productPrefix + std::to_string(pack)) {
                return {kind, pack};
            }
        }
    }
    return {nullptr, 0};
}

} // namespace

BuyPopup::BuyPopup(engine::Node* parent, const BuyPopupKind& kind) : kind(kind) {
    popup = Popup::create(kind.layoutFile, parent, nullptr, nullptr);
    if (!popup) {
        return;
    }
    engine::Node* layout = popup->getPopup();
    localizeTitle(layout, "btnClose");
    onClick(layout, "btnClose", [this] { close(); });
    for (int pack = 1; pack <= 3; ++pack) {
        fillItem(pack);
    }
    ScreenHandler<std::string>::install(IapHelper::getInstance()->onPurchaseSuccess, this,
                                        [this](const std::string& product) { onPurchaseSuccess(product); });
    popup->showPopup();
}

BuyPopup::~BuyPopup() {
    ScreenHandler<std::string>::release(IapHelper::getInstance()->onPurchaseSuccess, this);
}

bool BuyPopup::adopt(std::unique_ptr<BuyPopup> controller) {
    Popup* popup = controller->popup;
    if (!popup) {
        return false;
    }
    popup->keepController(std::move(controller));
    return true;
}

void BuyPopup::fillItem(int pack) {
    engine::Node* item = findNodeByName(popup->getPopup(), "item" + std::to_string(pack));
    if (!item) {
        return;
    }
    const BuyPack& offer = kind.packs[pack - 1];
    addPictureTo(item, "ImageItemPlaceholder", kind.picturePrefix + std::to_string(pack) + ".png");
    setLabelText(item, "labelCountRes", std::to_string(offer.amount));
    if (engine::Node* icon = findNodeByName(item, kind.currencyIcon)) {
        icon->setVisible(true);
    }
    setLabelText(item, "labelDescription", "");
    setLabelText(item, "labelPrice", offer.priceText);
    if (engine::Node* icon = findNodeByName(item, "iconPrice")) {
        icon->setColor(kind.priceColour);
    }
    localizeTitle(item, "btnBuyItem");
    onClick(item, "btnBuyItem", [this, pack] {
        selectedPack = pack;
        kind.purchase(pack);
    });
}

void BuyPopup::onPurchaseSuccess(const std::string& productName) {
    // The store's word decides what was bought: a success may answer an earlier touch than the last.
    const auto [bought, pack] = packOfProduct(productName);
    if (bought) {
        bought->credit(bought->packs[pack - 1].amount);
    }
    close();
}

void BuyPopup::close() {
    // Once closed, no later success reaches this popup.
    ScreenHandler<std::string>::release(IapHelper::getInstance()->onPurchaseSuccess, this);
    popup->hidePopup();
    if (closeHandler) {
        closeHandler();
    }
}
