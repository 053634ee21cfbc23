#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// What the purchase service tells about a product: its configured name.
struct Product {
    std::string name;
};

// The one listener of the purchase service; every call arrives on the main thread.
class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;
    virtual void onInitialized(bool ok) = 0;
    virtual void onSuccess(const Product& product) = 0;
    virtual void onFailure(const Product& product, const std::string& message) = 0;
    virtual void onCanceled(const Product& product) = 0;
    virtual void onRestored(const Product& product) = 0;
    virtual void onProductRequestSuccess(const std::vector<Product>& products) = 0;
    virtual void onProductRequestFailure(const std::string& message) = 0;
    virtual void onRestoreComplete(bool ok, const std::string& message) = 0;
};

class PurchaseService {
public:
    virtual ~PurchaseService() = default;
    virtual void init(PurchaseListener* listener) = 0;
    virtual void purchase(const std::string& productName) = 0;

    // The installed service; the desktop stand-in until another is installed.
    static PurchaseService& shared();
    static void install(std::unique_ptr<PurchaseService> service);
};

} // namespace engine
