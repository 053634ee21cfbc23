#pragma once

#include "engine/platform/PurchaseService.h"

#include <functional>
#include <string>

// The one listener of the purchase service. Only a success matters: it reaches the handler of the
// purchase popup that asked, with the product's name.
class IapHelper : public engine::PurchaseListener {
public:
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

    std::function<void(std::string)> onPurchaseSuccess;

private:
    IapHelper() = default;
    static IapHelper* instance;
};
