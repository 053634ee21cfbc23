#pragma once

#include "engine/platform/PurchaseService.h"
#include "engine/platform/SandboxAnswer.h"

namespace engine {

// The desktop stand-in for the purchase service: a purchase asks the player to confirm in the
// overlay and reports success or cancel for that product; approve, refuse and fail answer at once
// (success, cancel, failure). No money changes hands.
class SandboxStore : public PurchaseService {
public:
    explicit SandboxStore(SandboxAnswer answer);

    void init(PurchaseListener* listener) override;
    void purchase(const std::string& productName) override;

private:
    void report(const std::string& productName, SandboxAnswer answer);

    SandboxAnswer answer_;
    PurchaseListener* listener_ = nullptr;
};

} // namespace engine
