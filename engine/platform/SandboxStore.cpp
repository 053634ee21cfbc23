/*
 * Simulates purchases and reports each outcome to the listener. purchase() takes one of two
 * routes: a fixed answer is queued on the main thread, while Ask with an overlay installed waits
 * for the player's choice. Both end in report(), which turns the answer into one listener call.
 * init() must have supplied a listener first, or the purchase is dropped without a report.
 */
#include "engine/platform/SandboxStore.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/platform/SandboxOverlay.h"

namespace engine {

SandboxStore::SandboxStore(SandboxAnswer answer) : answer_(answer) {}

void SandboxStore::init(PurchaseListener* listener) {
    listener_ = listener;
    // Initialisation reports success even when the answer is Fail; that setting affects purchases
    // only.
    MainThreadQueue::shared().post([this] {
        if (listener_) {
            listener_->onInitialized(true);
        }
    });
}

void SandboxStore::purchase(const std::string& productName) {
    if (!listener_) {
        return;
    }
    SandboxOverlay* overlay = SandboxOverlay::current();
    if (answer_ != SandboxAnswer::Ask || !overlay) {
        // Ask gets here only when there is no overlay, and becomes Refuse: the listener hears
        // onCanceled, not onFailure.
        const SandboxAnswer answer = answer_ == SandboxAnswer::Ask ? SandboxAnswer::Refuse : answer_;
        // Queued so that purchase() returns before the listener hears the result; the name is
        // captured by value because the caller's string may be gone by then.
        MainThreadQueue::shared().post([this, productName, answer] { report(productName, answer); });
        return;
    }
    overlay->confirmPurchase(productName, [this, productName](bool confirmed) {
        report(productName, confirmed ? SandboxAnswer::Approve : SandboxAnswer::Refuse);
    });
}

void SandboxStore::report(const std::string& productName, SandboxAnswer answer) {
    switch (answer) {
    case SandboxAnswer::Approve:
        listener_->onSuccess({productName});
        break;
    case SandboxAnswer::Fail:
        listener_->onFailure({productName}, "the sandbox store was told to fail");
        break;
    // purchase() settles Ask before calling report(), so this label only completes the switch and
    // shares the cancel path.
    case SandboxAnswer::Ask:
    case SandboxAnswer::Refuse:
        listener_->onCanceled({productName});
        break;
    }
}

} // namespace engine
