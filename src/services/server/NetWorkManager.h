#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/SceneStatic.h"

namespace crumbtrail {

/// The six requests to the game's server, and what their answers do. A request returns once its answer has
/// been applied or the exchange has failed.
class NetWorkManager : public Component {
public:
    static inline SceneStatic<NetWorkManager*> instance;

    /// Collects the gold of every waiting mail and deletes the mail.
    void requestGetMailList();
    /// Sends a fixed test mail.
    void requestSendMail();
    /// A mail without an id is asked for all the same, as null.
    void requestDeleteMail(std::optional<std::string> delmailid);
    void Req_confirmCoupon(std::string coupon);
    /// `data` is the player's state as JSON. An empty text is not sent and counts as a failed backup.
    void Req_userDataBackup(std::string_view data);
    /// Replaces the player's state with the backup of that user, if it is sound.
    void Req_userDataRestore(std::string uuid);

    /// Applies the answer to request number `id`. Throws a `DataError` for one that is not what it should be.
    void Ack_Result(int id, std::string_view resJson);

    /// For a scene's quit button to bind. The server need not be told.
    void GameQuit() {}

    void OnCreate() override { instance = this; }

    std::string _uuid;  ///< The user of the last restore request.

private:
    /// The numbers by which the channel tells the answers apart.
    enum class Request { MailList, SendMail, DeleteMail, Coupon, Backup, Restore };

    void Send(Request request, std::string_view function, const std::string& json);
    void CollectMail(std::string_view answer);
};

}  // namespace crumbtrail
