/*
 * Checks how IapHelper turns pack numbers into product names and passes purchases on to its
 * handler, and how FacebookHelper hands login results to its two slots. The helpers are shared
 * instances and the store behind them is replaceable, so the purchase tests install their own: one
 * that records requests, or a sandbox that answers once the main thread queue is drained.
 */
#include "game/services/IapHelper.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/platform/SandboxStore.h"
#include "game/services/FacebookHelper.h"

#include <gtest/gtest.h>

namespace {

// Records what was asked of the store.
class RecordingStore : public engine::PurchaseService {
public:
    // The installed service owns this object, so requests go into a list the test holds and can
    // still read.
    explicit RecordingStore(std::vector<std::string>& asked) : asked_(asked) {}
    void init(engine::PurchaseListener*) override {}
    void purchase(const std::string& productName) override { asked_.push_back(productName); }

private:
    std::vector<std::string>& asked_;
};

} // namespace

TEST(IapHelper, PacksAskForTheSixProductNames) {
    std::vector<std::string> asked;
    engine::PurchaseService::install(std::make_unique<RecordingStore>(asked));
    auto* iap = IapHelper::getInstance();
    for (int pack = 1; pack <= 3; ++pack) {
        iap->purchaseGold(pack);
        iap->purchaseMoney(pack);
    }
    // The names cross over: purchaseGold asks for the Money products and purchaseMoney for the
    // Bonus ones. Gold is called first in each pass, hence Money1 before Bonus1.
    EXPECT_EQ(asked, (std::vector<std::string>{"Money1", "Bonus1", "Money2", "Bonus2", "Money3", "Bonus3"}));
}

TEST(IapHelper, SandboxStoreReportsSuccessCancelOrFailureForThatProduct) {
    auto* iap = IapHelper::getInstance();
    // Emptied explicitly, as the shared instance may still carry a handler.
    iap->onPurchaseSuccess = nullptr;
    iap->onSuccess({"Money1"}); // no handler: nothing happens
    std::vector<std::string> credited;
    iap->onPurchaseSuccess = [&](std::string product) { credited.push_back(product); };
    const std::vector<std::pair<engine::SandboxAnswer, std::size_t>> cases = {
        {engine::SandboxAnswer::Approve, 1},
        {engine::SandboxAnswer::Refuse, 0},
        {engine::SandboxAnswer::Fail, 0},
        {engine::SandboxAnswer::Ask, 0}, // no overlay to ask with
    };
    for (const auto& [answer, successes] : cases) {
        // The handler set before the loop keeps appending to this list, so clearing it makes the
        // size count one answer's successes.
        credited.clear();
        engine::PurchaseService::install(std::make_unique<engine::SandboxStore>(answer));
        // Repeated for every newly installed store, before anything is bought from it.
        iap->initIap();
        iap->purchaseMoney(2);
        engine::MainThreadQueue::shared().drain();
        EXPECT_EQ(credited.size(), successes);
        if (successes) {
            EXPECT_EQ(credited[0], "Bonus2");
        }
    }
}

TEST(FacebookHelper, IsAlwaysActiveAndRoutesLoginToItsSlots) {
    auto* fb = FacebookHelper::getInstance();
    fb->initFb();
    EXPECT_TRUE(fb->isActiveAPIFb());
    std::string log;
    // Both slots are expected to be empty here, and the result is dropped without a call; the log
    // later starts at "a".
    fb->onLogin(true, "ignored while empty");
    fb->onLoginSuccess = [&](std::string m) { log += "ok:" + m + ";"; };
    fb->onLoginFailure = [&](std::string m) { log += "no:" + m + ";"; };
    fb->onLogin(true, "a");
    fb->onLogin(false, "b");
    // A cancelled share reaches neither login slot, so it adds nothing to the log.
    fb->onSharedCancel();
    EXPECT_EQ(log, "ok:a;no:b;");
}
