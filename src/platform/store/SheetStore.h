#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/SceneStatic.h"
#include "platform/store/PurchaseService.h"

namespace crumbtrail {

class SceneObject;

/// Stands in for a real store: a sheet that names the product, says that no money is charged, and completes
/// or fails as the player chooses.
class SheetStore : public PurchaseService {
public:
    /// What the game tells the sheet about a product, in the player's language.
    struct Listing {
        std::string name;
        Sprite picture;
        std::string notice;
        std::string confirm, cancel;
        Sprite sheet, confirmButton, cancelButton;
        /// Dims what lies behind the sheet.
        Color shade = kBlack.WithAlpha(0.6f);
    };

    /// `lasting` are the products that are bought once and can be restored.
    SheetStore(std::function<Listing(const std::string& product)> describe, std::vector<std::string> lasting)
        : m_Describe(std::move(describe)), m_Lasting(std::move(lasting)) {}

    void Purchase(const std::string& product) override;
    void RestorePurchases() override;
    bool IsShowing() const override { return s_Sheet.Get() != nullptr; }

private:
    void Finish(const std::string& product, bool bought);

    static inline SceneStatic<SceneObject*> s_Sheet;

    std::function<Listing(const std::string&)> m_Describe;
    std::vector<std::string> m_Lasting;
};

}  // namespace crumbtrail
