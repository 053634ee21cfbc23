/*
 * Sends purchase requests to the store service and pays approved ones into the stash. Request and
 * payment are linked only by the product name: purchaseGold and purchaseMoney build it, and
 * onSuccess looks it up in the products table to find currency and amount.
 */
#include "game/services/IapHelper.h"

#include "game/app/GameCore.h"
#include "game/data/Stash.h"

IapHelper* IapHelper::instance = nullptr;

// The flag, not the name, decides the currency: "Money2" pays 5200 gold, "Bonus2" pays 110 money.
const std::array<ProductPayment, 6> IapHelper::products = {{{"Money1", false, 2600},
                                                            {"Money2", false, 5200},
                                                            {"Money3", false, 14300},
                                                            {"Bonus1", true, 40},
                                                            {"Bonus2", true, 110},
                                                            {"Bonus3", true, 240}}};

const ProductPayment* IapHelper::findProduct(const std::string& name) {
    for (const ProductPayment& product : products) {
        // Compares text, not pointers, because name is a std::string; case and spelling must match
        // the table exactly.
        if (name == product.name) {
            return &product;
        }
    }
    return nullptr;
}

IapHelper* IapHelper::getInstance() {
    if (!instance) {
        instance = new IapHelper();
    }
    return instance;
}

void IapHelper::initIap() {
    engine::PurchaseService::shared().init(this);
}

void IapHelper::purchase(const std::string& productName) {
    engine::PurchaseService::shared().purchase(productName);
}

// The pack number is not checked here; it must form a name in the table, as 3 forms "Money3".
void IapHelper::purchaseGold(int pack) {
    purchase("Money" + std::to_string(pack));
}

void IapHelper::purchaseMoney(int pack) {
    purchase("Bonus" + std::to_string(pack));
}

void IapHelper::onSuccess(const engine::Product& product) {
    // A name outside the table pays nothing, yet the handler below is still told. Payment comes
    // first, so a handler that reads the stash sees the new balance.
    if (const ProductPayment* payment = findProduct(product.name)) {
        Stash& stash = *GameCore::getInstance()->stash;
        if (payment->money) {
            stash.addMoney(payment->amount);
        } else {
            stash.addGold(payment->amount);
        }
    }
    if (onPurchaseSuccess) {
        auto handler = onPurchaseSuccess; // the handler may close its popup, which empties the slot
        handler(product.name);
    }
}

// A failed, cancelled or restored purchase changes nothing and shows nothing; the popup stays open.
void IapHelper::onInitialized(bool) {}
void IapHelper::onFailure(const engine::Product&, const std::string&) {}
void IapHelper::onCanceled(const engine::Product&) {}
void IapHelper::onRestored(const engine::Product&) {}
void IapHelper::onProductRequestSuccess(const std::vector<engine::Product>&) {}
void IapHelper::onProductRequestFailure(const std::string&) {}
void IapHelper::onRestoreComplete(bool, const std::string&) {}
