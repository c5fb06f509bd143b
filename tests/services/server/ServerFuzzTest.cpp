/*
 * Feeds mutated server answers to the game at three depths: the encrypted bytes, the JSON inside
 * them, and the saved state inside a restore. The calls and failure lines that follow an answer
 * are joined into one outcome. Fuzz gathers the outcomes, and each test asks for a least number of
 * them, so a run in which everything is turned away in the same manner fails.
 */
#include <fmt/core.h>

#include "foundation/json/Json.h"
#include "foundation/save/MapParts.h"
#include "platform/network/Network.h"
#include "services/server/Backup.h"
#include "services/server/ServerFixture.h"
#include "support/Fuzz.h"

namespace crumbtrail {
namespace {

/// Gives the same answer to every post, without the cost of a connection.
class CannedNetwork : public Network {
public:
    std::string Post(const HttpsRequest&) override { return answer; }

    std::string answer;
};

class ServerFuzzTest : public ServerFixture {
protected:
    ServerFuzzTest() {
        m_Devices.network = m_Network;
        StartOnline();
    }

    /// Answers all six requests with `body`, and names what came of it.
    std::string AnswerAllWith(const std::string& body) {
        m_Network->answer = body;
        Server().requestGetMailList();
        Server().requestSendMail();
        Server().requestDeleteMail("m");
        Server().Req_confirmCoupon("c");
        Server().Req_userDataBackup("{}");
        // AnswerRestoreWith takes the calls and log lines of all six requests, since nothing has
        // cleared them since the last answer.
        return AnswerRestoreWith(body);
    }

    /// A restore either changes nothing or leaves a state that the next start reads back.
    std::string AnswerRestoreWith(const std::string& body) {
        // Taken here, after the mail and the coupon, which may rightly have changed the gold.
        const std::string before = ToJson(Data());
        const auto stored = Store().Entries();
        m_Network->answer = body;
        Server().Req_userDataRestore("u");

        const std::vector<std::string> calls = m_Screens.Take();
        // The map is reloaded after a restore that was accepted; without that call nothing may
        // have changed, in memory or in the store.
        if (std::ranges::count(calls, "reload map") == 0) {
            EXPECT_EQ(ToJson(Data()), before);
            EXPECT_EQ(Store().Entries(), stored);
        } else {
            ExpectSoundSave();
        }
        // One mark for each failure line, then the calls: two failures and one call give !!hide
        // wait.
        std::string outcome(LogCount(kFailureLine), '!');
        for (const std::string& call : calls) outcome += call;
        m_Log.clear();
        m_Errors.clear();
        return outcome;
    }

    static void ExpectSoundSave() {
        GameData next;
        next.LoadData_PlayerPrefs();
        EXPECT_EQ(next.MyGold, Data().MyGold);
        EXPECT_GE(next.MyGold, 0);
        EXPECT_EQ(next.MyItemCnt, Data().MyItemCnt);
        EXPECT_EQ(next.BestStartData, Data().BestStartData);
        EXPECT_EQ(next.BestStartData.find_first_not_of("0123"), std::string::npos);
        EXPECT_EQ(next.CurrentPart, Data().CurrentPart);
        EXPECT_LE(StagesBeforePart(next.CurrentPart) + next.CurrentStage, kMapStageCount);
    }

    // The string repeats the stars of the map, one digit a stage: 3 for stage 1, 1 for stage 2, 0
    // for the next.
    static std::string SampleState() {
        return ToJson(
            GameData{.BestStars = {{1, 3}, {2, 1}}, .BestStartData = "310", .MyGold = 40, .CurrentStage = 2});
    }

    static std::vector<std::string> SampleAnswers() {
        return {R"({"result":[{"mailId":"a","message":"hi","item":"500"},{"mailId":"b","item":"7"}]})",
                R"({"success":true,"detail":0,"item":"300"})", RestoreAnswer(*PackBackup(SampleState()))};
    }

    // Pieces for the mutations, among them the largest 32-bit int and a number too big for it.
    const std::vector<std::string> m_Words = {"",     "0", "-1",   "2147483647", "99999999999",
                                              "3210", "=", "AAAA", "SSD_"};
    std::shared_ptr<CannedNetwork> m_Network = std::make_shared<CannedNetwork>();
};

TEST_F(ServerFuzzTest, Payloads) {
    std::vector<std::string> seeds = SampleAnswers();
    for (std::string& seed : seeds) {
        seed = ZubUtil::ZubCrypt::EncryptWithIV(seed, m_Settings->serverPassPhrase, std::string(32, 'v'));
    }
    EXPECT_GT(Fuzz({seeds, m_Words, [this](const std::string& body) { return AnswerAllWith(body); }}).size(),
              1u);
}

TEST_F(ServerFuzzTest, AuthenticAnswers) {
    // Encrypting after the mutation lets each change through to the code that reads the JSON.
    const auto run = [this](const std::string& answer) { return AnswerAllWith(Payload(answer)); };
    EXPECT_GT(Fuzz({SampleAnswers(), m_Words, run}).size(), 5u);
}

TEST_F(ServerFuzzTest, RestoredStates) {
    const auto run = [this](const std::string& state) {
        return AnswerRestoreWith(Payload(RestoreAnswer(PackBackup(state).value_or(""))));
    };
    EXPECT_GT(Fuzz({{SampleState()}, m_Words, run}).size(), 2u);
}

}  // namespace
}  // namespace crumbtrail
