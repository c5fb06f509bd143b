#pragma once

#include <string>

#include "platform/core/Event.h"

namespace crumbtrail {

/// An in-app purchase service. With the plain class every purchase fails.
class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    /// One of the two events follows, at once or later.
    virtual void Purchase(const std::string& product) { PurchaseFailed.Raise(product); }
    /// Raises `PurchaseCompleted` again for what the player owns for good.
    virtual void RestorePurchases() {}
    /// Something of the store's own lies over the game and has the back key.
    virtual bool IsShowing() const { return false; }

    Event<const std::string&> PurchaseCompleted, PurchaseFailed;
};

}  // namespace crumbtrail
