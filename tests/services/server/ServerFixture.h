/*
 * Gives the server tests a started game with a network manager, and a recorder in place of the
 * screens. A test makes a request, then compares the list that Take returns with the calls it
 * expects.
 */
#pragma once

#include "foundation/GameFixture.h"
#include "foundation/cipher/ZubCrypt.h"
#include "foundation/tables/TableDataManager.h"
#include "services/server/NetWorkManager.h"
#include "services/server/ServerScreens.h"

namespace crumbtrail {

/// Writes down what the screens are told.
class RecordingScreens : public ServerScreens {
public:
    void SetShow(bool v, LoadingType) override { calls.emplace_back(v ? "show wait" : "hide wait"); }
    int LastPopupIndex() const override { return lastPopup; }
    void ShowNotice(const std::string& text) override { calls.push_back("notice " + text); }
    void CloseOptions() override { calls.emplace_back("close options"); }
    void ShowCouponText(int textNumber) override { calls.push_back("coupon " + LocalText(textNumber)); }
    void RemoveAdvertisements() override { calls.emplace_back("remove advertisements"); }
    void ReloadWorldMap() override { calls.emplace_back("reload map"); }

    // Empties the list as well, so each check sees just the calls since the last one.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    int lastPopup = -1;
    std::vector<std::string> calls;
};

/// A game that can talk to a server.
class ServerFixture : public GameFixture {
protected:
    static constexpr std::string_view kFailureLine = "서버나 인터넷에 문제가 있습니다.";

    void StartOnline() {
        // The game comes first: it builds the root that the network object hangs on.
        StartGame();
        Root().AddChild("Network").Add<NetWorkManager>();
        ServerScreens::Instance = &m_Screens;
    }

    static NetWorkManager& Server() { return *NetWorkManager::instance; }

    std::string Payload(std::string_view text) const {
        return ZubUtil::ZubCrypt::AESEncrypt256(text, m_Settings->serverPassPhrase, 32);
    }

    static std::string RestoreAnswer(const std::string& detail) {
        // The detail goes in as it stands, without escaping, so it must hold no quote or
        // backslash.
        return R"({"success":true,"info":0,"detail":")" + detail + "\"}";
    }

    RecordingScreens m_Screens;
};

}  // namespace crumbtrail
