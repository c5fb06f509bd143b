/*
 * Sends the game's requests to its server and applies the answers. A request method builds a
 * record, turns it into JSON and passes it to Send, which subscribes Ack_Result to the channel and
 * posts. The channel raises the answer before post returns, so Ack_Result has already run when
 * Send goes on. Ack_Result reads the answer as the record that belongs to the request number and
 * hands it to the matching step. A DataError thrown on the way ends in the channel, which hides
 * the wait indicator and logs a line.
 */
#include "services/server/NetWorkManager.h"

#include <algorithm>
#include <array>

#include "foundation/common/ParseInteger.h"
#include "foundation/game/GameManager.h"
#include "foundation/json/Json.h"
#include "foundation/tables/TableDataManager.h"
#include "services/server/Backup.h"
#include "services/server/ServerRecords.h"
#include "services/server/ServerScreens.h"
#include "services/server/ZubOvrinRest.h"

namespace crumbtrail {
namespace {

constexpr int kMailsPerPage = 10;

constexpr int kCouponInvalidText = 182;
constexpr int kCouponUsedText = 183;
constexpr int kCouponExpiredText = 189;
constexpr int kBackupDoneText = 192;
constexpr int kBackupFailedText = 193;
constexpr int kRestoreDoneText = 195;
constexpr int kRestoreFailedText = 196;
constexpr const char* kBackupErrorCode = "1013";
constexpr const char* kRestoreErrorCode = "1023";

/// The shop, the removal of advertisements and the packages: a backup does not interrupt a purchase.
constexpr std::array kPurchasePopups = {2, 7, 35};

// The values are the server's detail numbers, 0 to 3 in this order, because ApplyCoupon casts the
// number straight to this type. Reordering them would change what an answer means.
enum class CouponVerdict { Granted, Used, Expired, Invalid };

// A null or non-numeric item throws instead of counting as 0. Callers use this before they change
// anything, so a bad item leaves the gold as it was.
int GoldIn(const NullableText& item) {
    const std::optional<int> gold = item ? ParseInteger(*item) : std::nullopt;
    if (!gold) throw DataError("item: not a whole number");
    return *gold;
}

void ApplyCoupon(const Ack_Coupon& answer) {
    ServerScreens& screens = ServerScreens::Current();
    // The detail number alone chooses the case. One outside 0 to 3 matches none and changes
    // nothing.
    switch (static_cast<CouponVerdict>(answer.detail)) {
        case CouponVerdict::Granted:
            // The gold is only noted here; it is paid at the end of the closing animation that
            // CloseOptions starts.
            GameManager::Instance->m_coupongold = GoldIn(answer.item);
            GameManager::Instance->m_coupongoldechk = true;
            return screens.CloseOptions();
        case CouponVerdict::Used: return screens.ShowCouponText(kCouponUsedText);
        case CouponVerdict::Expired: return screens.ShowCouponText(kCouponExpiredText);
        case CouponVerdict::Invalid: return screens.ShowCouponText(kCouponInvalidText);
    }
}

void ReportBackup(bool success) {
    ServerScreens& screens = ServerScreens::Current();
    // With pop-up 2, 7 or 35 asked for last, neither success nor failure is shown. With none, the
    // index is -1 and the notice appears.
    if (std::ranges::count(kPurchasePopups, screens.LastPopupIndex()) > 0) return;
    screens.ShowNotice(success ? LocalText(kBackupDoneText)
                               : LocalText(kBackupFailedText) + kBackupErrorCode);
}

void ReportFailedRestore() {
    ServerScreens::Current().ShowNotice(LocalText(kRestoreFailedText) + kRestoreErrorCode);
}

void ApplyRestore(const Ack_DataRestore& answer) {
    if (!answer.success || !answer.detail) return ReportFailedRestore();
    GameManager& game = *GameManager::Instance;
    try {
        // UnpackBackup throws before the assignment takes place, so a bad backup leaves the
        // present state untouched.
        game.m_GameData = UnpackBackup(*answer.detail);
    } catch (const DataError&) {
        ReportFailedRestore();
        // Passed on so that the channel also logs the failure, after the player has seen the
        // notice.
        throw;
    }
    // The new state is saved before the achievements and the screens are brought into line with
    // it.
    game.m_GameData.SaveData_PlayerPrefs();
    game.RefreshAchievements();

    ServerScreens& screens = ServerScreens::Current();
    if (game.m_GameData.AdsFreeChk) screens.RemoveAdvertisements();
    screens.ReloadWorldMap();
    screens.ShowNotice(LocalText(kRestoreDoneText));
}

}  // namespace

void NetWorkManager::requestGetMailList() {
    Send(Request::MailList, "getMailList", ToJson(MailList{.listCount = kMailsPerPage, .page = 1}));
}

void NetWorkManager::requestSendMail() {
    // The item is itself JSON, placed as text in the mail's own JSON, so it is encoded twice.
    const Send_MailList mail{.senderName = "user2",
                             .reciverId = "user1",
                             .message = "send mail test!!!!",
                             .item = ToJson(Item_info{.type = 3, .grade = 0, .value = 100000})};
    Send(Request::SendMail, "sendMail", ToJson(mail));
}

void NetWorkManager::requestDeleteMail(NullableText delmailid) {
    Send(Request::DeleteMail, "deleteMail", ToJson(Del_Mail{std::move(delmailid)}));
}

void NetWorkManager::Req_confirmCoupon(std::string coupon) {
    Send(Request::Coupon, "confirmCoupon", ToJson(Req_Coupon{.coupon = std::move(coupon)}));
}

void NetWorkManager::Req_userDataBackup(std::string_view data) {
    std::optional<std::string> packed = PackBackup(data);
    // An empty state gives nothing to send, so the failure is reported here without contacting the
    // server.
    if (!packed) return ReportBackup(false);
    Send(Request::Backup, "userDataBackup", ToJson(Req_DataBackup{.data = std::move(*packed)}));
}

void NetWorkManager::Req_userDataRestore(std::string uuid) {
    _uuid = std::move(uuid);
    Send(Request::Restore, "userDataRestore", ToJson(Req_DataRestore{_uuid}));
}

void NetWorkManager::Send(Request request, std::string_view function, const std::string& json) {
    ZubOvrinRest& channel = *ZubOvrinRest::Instance();
    // Joined before the post, since the answer arrives during it.
    channel.OnOvrinResponse.Join(this, [this](int id, const std::string& answer) { Ack_Result(id, answer); });
    channel.post(static_cast<int>(request), function, json);
    // After a failed exchange the handler is still subscribed, and would get the next answer a second time.
    channel.OnOvrinResponse.Leave(this);
}

void NetWorkManager::Ack_Result(int id, std::string_view resJson) {
    // Unsubscribed first because CollectMail sends further requests from inside this call. Each of
    // them joins again, and a handler left over from the outer request would receive their answers
    // twice.
    ZubOvrinRest::Instance()->OnOvrinResponse.Leave(this);
    const std::string_view answer = WithoutPadding(resJson);
    switch (static_cast<Request>(id)) {
        case Request::MailList: CollectMail(answer); break;
        // Parsed only to reject an answer of the wrong form; the record itself is dropped. The
        // same holds for a deletion.
        case Request::SendMail: FromJson<Rev_sendMail>(answer); break;
        case Request::DeleteMail: FromJson<Rev_delMail>(answer); break;
        case Request::Coupon: ApplyCoupon(FromJson<Ack_Coupon>(answer)); break;
        case Request::Backup:
            ServerScreens::Current().SetShow(false, LoadingType::Circle);
            ReportBackup(FromJson<Ack_DataBackup>(answer).success);
            break;
        case Request::Restore:
            ServerScreens::Current().SetShow(false, LoadingType::Circle);
            ApplyRestore(FromJson<Ack_DataRestore>(answer));
            break;
    }
}

void NetWorkManager::CollectMail(std::string_view answer) {
    const auto list = FromJson<Rev_mailList>(answer);
    for (const Rev_Mail& mail : list.result) {
        // Read before the deletion is requested: a bad item throws while its mail has not yet been
        // asked to go, and the mails after it are not touched.
        const int gold = GoldIn(mail.item);
        requestDeleteMail(mail.mailId);
        GameManager::Instance->m_GameData.AddGold(gold);
    }
}

}  // namespace crumbtrail
