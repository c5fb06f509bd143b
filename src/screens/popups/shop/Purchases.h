#pragma once

#include <memory>

namespace crumbtrail {

class SceneObject;
class PurchaseService;

/// Adds the component that grants purchases, tied to the pop-ups that show them.
void AddPurchaser(SceneObject& parent);

/// The stand-in store, stocked with the game's products.
std::shared_ptr<PurchaseService> MakeSheetStore();

/// Shows the player's gold and boosters anew wherever they are on display.
void RefreshPlayerDisplays();

}  // namespace crumbtrail
