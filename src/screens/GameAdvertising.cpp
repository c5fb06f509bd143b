#include "screens/GameAdvertising.h"

#include "foundation/tables/TableDataManager.h"
#include "platform/ads/CardAdvertising.h"

namespace crumbtrail {

std::shared_ptr<Advertising> MakeCardAdvertising() {
    return std::make_shared<CardAdvertising>([] {
        return CardAdvertising::Content{.poster = "ad_poster",
                                        .banner = "ad_banner",
                                        .closeButton = "button_close",
                                        .heading = LocalText(620),
                                        .rewardHint = LocalText(621)};
    });
}

}  // namespace crumbtrail
