/*
 * Lists the members of the player's state that go through JSON, as one constant table that
 * `Fields` hands to the JSON code. The table names every data member of the struct, in the order
 * of declaration.
 */
#include "foundation/json/Json.h"
#include "foundation/save/GameData.h"

namespace crumbtrail {

JsonFields<GameData> GameData::Fields() {
    using Record = GameData;
    // A member added to the struct must be added here too, or it is left out of the JSON. The best
    // stars go in twice: with 3 stars on stage 1 and 2 on stage 2, `BestStars` maps 1 to 3 and 2
    // to 2, while `BestStartData` is "32".
    static constexpr JsonField<Record> kFields[] = {
        CRUMBTRAIL_FIELD(BestStars),
        CRUMBTRAIL_FIELD(BestStartData),
        CRUMBTRAIL_FIELD(MyGold),
        CRUMBTRAIL_FIELD(MyStar),
        CRUMBTRAIL_FIELD(MyItemCnt),
        CRUMBTRAIL_FIELD(CurrentPart),
        CRUMBTRAIL_FIELD(CurrentStage),
        CRUMBTRAIL_FIELD(NowMissionLevel),
        CRUMBTRAIL_FIELD(GamePlayFirst),
        CRUMBTRAIL_FIELD(LoginChk),
        CRUMBTRAIL_FIELD(AdsFreeChk),
        CRUMBTRAIL_FIELD(AdsFreeDisplayCnt),
        CRUMBTRAIL_FIELD(FreeRewardnowindex),
        CRUMBTRAIL_FIELD(RateRecodeChk),
        CRUMBTRAIL_FIELD(RatePopupStage),
        CRUMBTRAIL_FIELD(sharechk),
        CRUMBTRAIL_FIELD(AcvStageIndex),
        CRUMBTRAIL_FIELD(AcvStarIndex),
        CRUMBTRAIL_FIELD(AcvComboIndex),
        CRUMBTRAIL_FIELD(AcvScoreIndex),
        CRUMBTRAIL_FIELD(MyBestScore),
        CRUMBTRAIL_FIELD(Bg_Snd),
        CRUMBTRAIL_FIELD(Effect_Snd),
        CRUMBTRAIL_FIELD(Notification),
        CRUMBTRAIL_FIELD(Packageitem1buychk),
        CRUMBTRAIL_FIELD(Packageitem2buychk),
        CRUMBTRAIL_FIELD(Packageitem3buychk),
        CRUMBTRAIL_FIELD(Packageitem4buychk),
        CRUMBTRAIL_FIELD(Packageitem5buychk),
        CRUMBTRAIL_FIELD(Packageitem6buychk),
        CRUMBTRAIL_FIELD(Packageitem7buychk),
        CRUMBTRAIL_FIELD(Packageitem8buychk),
        CRUMBTRAIL_FIELD(HotTimeDay),
        CRUMBTRAIL_FIELD(HotTimeHour1),
        CRUMBTRAIL_FIELD(HotTimeHour2),
        CRUMBTRAIL_FIELD(HotTimeHour3),
        CRUMBTRAIL_FIELD(ItemTutorial1),
        CRUMBTRAIL_FIELD(ItemTutorial2),
        CRUMBTRAIL_FIELD(ItemTutorial3),
        CRUMBTRAIL_FIELD(isUsedFacebookCoupon),
        CRUMBTRAIL_FIELD(sd_key),
    };
    // The table is static, so it is still there after the call for whoever walks the fields.
    return kFields;
}

}  // namespace crumbtrail
