#pragma once

#include "engine/platform/PurchaseService.h"

#include <array>
#include <functional>
#include <string>

// What one product of the store pays into the stash.
struct ProductPayment {
    const char* name;
    bool money; // money, else gold
    int amount;
};

// The one listener of the purchase service. Every approved purchase is paid here, once, from the
// product the store delivered, whether or not the popup that asked is still open (two packs bought
// before the store answers are both paid); then the purchase popup's handler, if any, is told.
class IapHelper : public engine::PurchaseListener {
public:
    // "Money" + pack: gold pack 1 to 3; "Bonus" + pack: money pack 1 to 3.
    static const std::array<ProductPayment, 6> products;
    // The payment of a product name; null for a name the game does not sell.
    static const ProductPayment* findProduct(const std::string& name);

    static IapHelper* getInstance();

    void initIap();
    void purchase(const std::string& productName);
    // "Money" + pack: gold pack 1 to 3.
    void purchaseGold(int pack);
    // "Bonus" + pack: money pack 1 to 3.
    void purchaseMoney(int pack);

    void onInitialized(bool ok) override;
    void onSuccess(const engine::Product& product) override;
    void onFailure(const engine::Product& product, const std::string& message) override;
    void onCanceled(const engine::Product& product) override;
    void onRestored(const engine::Product& product) override;
    void onProductRequestSuccess(const std::vector<engine::Product>& products) override;
    void onProductRequestFailure(const std::string& message) override;
    void onRestoreComplete(bool ok, const std::string& message) override;

    // Told after the payment, to show it.
    std::function<void(std::string)> onPurchaseSuccess;

private:
    IapHelper() = default;
    static IapHelper* instance;
};
