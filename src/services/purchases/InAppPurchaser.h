#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/SceneStatic.h"

namespace crumbtrail {

// The products by the names that the store knows. Packs and packages are in the order of their tables.
inline constexpr std::array kGoldProducts{"gold_2000",  "gold_10000",  "gold_28000",
                                          "gold_60000", "gold_160000", "gold_400000"};
inline constexpr std::array kPackageProducts{"package_2200", "package2_11000", "package3_33000",
                                             "package4_110000"};
/// The screens sell the first; the second is honoured all the same.
inline constexpr std::array kAdRemovalProducts{"removeads_2200_norvaz", "ads_2200"};

enum class ProductKind {
    gold_1 = 1,
    gold_2,
    gold_3,
    gold_4,
    gold_5,
    gold_6,
    free_ads = 100,
    package_1 = 201,
    package_2,
    package_3,
    package_4,
    package_5,
    package_6,
    package_7,
    package_8
};

/// The position of a product in one of the three lists, or -1.
template <std::size_t Size>
int ProductRow(const std::array<const char*, Size>& products, std::string_view product) {
    for (std::size_t row = 0; row < Size; ++row) {
        if (product == products[row]) return static_cast<int>(row);
    }
    return -1;
}

/// The screens' part in granting a purchase.
class PurchaseScreens {
public:
    virtual ~PurchaseScreens() = default;

    /// Credits the gold, and counts it up if the shop is open.
    virtual void GoldSetting(int gold) = 0;
    /// Grants a row of the package table.
    virtual void BuyResult(int packageindex) = 0;
    /// Advertisements have been removed.
    virtual void RestoreSetting() = 0;
};

/// Listens to the store and grants what was bought.
class InAppPurchaser : public Component {
public:
    static inline SceneStatic<InAppPurchaser*> Instance;

    explicit InAppPurchaser(PurchaseScreens& screens) : m_Screens(screens) {}

    void PurchaseCompletedHandler(const std::string& product);
    void PurchaseFailedHandler(const std::string& product);
    /// The store's own price text, or "null" if it has none, which holds for every product.
    std::string LocalePrice(ProductKind kind) const;
    /// That, or else the table's.
    std::string PriceOr(ProductKind kind, const std::string& tablePrice) const;
    void RestorePurchases();

    /// What a gold pack gives in this run: more during hot time. Nothing when the store table lacks its row.
    static std::optional<int> GoldOfPack(int row);

    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;

private:
    PurchaseScreens& m_Screens;
};

}  // namespace crumbtrail
