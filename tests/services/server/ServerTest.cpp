/*
 * Talks to a TLS server on loopback through the real network code, and checks what is sent, what
 * an answer does to the saved game and what the screens are told. The peer gives its queued
 * answers in order, so they are queued before the requests that need them. Mail takes more than
 * one: the list, then one for each deletion. Received and TakePosts empty the peer's list of
 * posts, and Take that of the calls, so each check covers what came since the last.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "foundation/json/Json.h"
#include "foundation/tables/TableDataManager.h"
#include "services/server/Backup.h"
#include "services/server/ServerFixture.h"
#include "services/server/TlsPeer.h"
#include "services/server/ZubOvrinRest.h"

namespace crumbtrail {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ZubUtil::ZubCrypt;

constexpr std::string_view kDone = R"({"success":true})";
constexpr std::string_view kOneMail = R"({"result":[{"mailId":"m","item":"500"}]})";

/// The game and a real TLS server on loopback.
class ServerTest : public ServerFixture {
protected:
    ServerTest() {
        m_Devices.network = std::make_shared<SystemNetwork>();
        TrustPeer();
        StartOnline();
    }

    void TrustPeer() {
        m_Settings->serverUrl = m_Peer.Url();
        m_Settings->trustedCertificates = m_Peer.CertificateFile();
    }

    void WillAnswer(std::string_view json) { m_Peer.Queue({Payload(json)}); }

    /// The bodies that the server got, each with its payload replaced by the text in it.
    std::vector<std::string> Received() {
        std::vector<std::string> bodies;
        for (TlsPeer::Post& post : m_Peer.TakePosts()) {
            EXPECT_EQ(post.contentType, "application/x-www-form-urlencoded");
            EXPECT_EQ(post.contentLength, std::to_string(post.body.size()));
            // The payload lies between &data=, which is 6 characters long, and the last &length=.
            // Its decrypted text takes its place in the body, so that expectations can be written
            // as plain JSON.
            const std::size_t start = post.body.find("&data=") + 6;
            const std::size_t size = post.body.rfind("&length=") - start;
            const std::string text =
                ZubCrypt::AESDecrypt256(post.body.substr(start, size), m_Settings->serverPassPhrase, 32);
            bodies.push_back(post.body.replace(start, size, WithoutPadding(text)));
        }
        return bodies;
    }

    /// Asks for the mail in an exchange that has been set up to fail, and then in a sound one.
    void ExpectHarmlessFailure() {
        // The caller has already spoilt the settings or queued a bad answer. The store and the
        // gold are noted first, because a failure may change neither.
        const auto stored = Store().Entries();
        const int gold = Data().MyGold;
        m_Log.clear();
        Server().requestGetMailList();
        EXPECT_THAT(m_Log, ElementsAre(testing::HasSubstr(kFailureLine))) << "one line, whatever the failure";
        EXPECT_THAT(m_Screens.Take(), ElementsAre("hide wait"));
        EXPECT_EQ(Store().Entries(), stored);
        EXPECT_EQ(Data().MyGold, gold);

        // Mends what the caller may have spoilt, and drops the posts of the failed exchange, so
        // that the two counted below are the mail list and the deletion.
        TrustPeer();
        m_Peer.TakePosts();
        WillAnswer(kOneMail);
        WillAnswer(kDone);
        Server().requestGetMailList();
        EXPECT_EQ(Data().MyGold, gold + 500);
        EXPECT_EQ(Received().size(), 2u);
    }

    TlsPeer m_Peer;
};

TEST_F(ServerTest, EachRequestSendsItsRecord) {
    for (int i = 0; i < 6; ++i) WillAnswer(R"({"detail":9})");
    Server().requestGetMailList();
    Server().requestSendMail();
    Server().requestDeleteMail("m7");
    Server().Req_confirmCoupon("빵🥨");
    Server().Req_userDataBackup("{}");
    Server().Req_userDataRestore("u1");

    const std::string start = "serviceName=marovelle&function=";
    // The length counts UTF-16 units of the plain JSON, not bytes of UTF-8. The coupon's two signs
    // take 1 and 2 units, which with the other 27 characters make 30; in UTF-8 they would be 3 and
    // 4 bytes and make 34.
    EXPECT_THAT(
        Received(),
        ElementsAre(
            start + R"(getMailList&data={"userId":null,"listCount":10,"page":1}&length=39)",
            start +
                R"(sendMail&data={"senderName":"user2","reciverId":"user1","message":"send mail test!!!!",)"
                R"("confirmation":null,"item":"{\"type\":3,\"grade\":0,\"value\":100000}"}&length=144)",
            start + R"(deleteMail&data={"mailId":"m7"}&length=15)",
            start + R"(confirmCoupon&data={"coupon":"빵🥨","userId":null}&length=30)",
            start + R"(userDataBackup&data={"uid":null,"data":"aiDwkQzhDXmSFwgvnlLdlg=="}&length=46)",
            start + R"(userDataRestore&data={"uid":"u1"}&length=12)"));
}

TEST_F(ServerTest, MailIsDeletedAndPaidUpToTheFirstBadOne) {
    WillAnswer(R"({"result":[{"mailId":"a","item":"500"},{"mailId":null,"item":"1500"},)"
               R"({"mailId":"c","item":"lots"},{"mailId":"d","item":"7"}]})");
    // Two deletions get an answer: mail a and the one whose id is null. The amount of c is no
    // number, so the run stops before c is deleted, and d is left as well.
    WillAnswer(kDone);
    WillAnswer(kDone);
    Server().requestGetMailList();

    using testing::HasSubstr;
    EXPECT_THAT(Received(),
                ElementsAre(HasSubstr("getMailList"), HasSubstr(R"(deleteMail&data={"mailId":"a"})"),
                            HasSubstr(R"(deleteMail&data={"mailId":null})")));
    EXPECT_EQ(LogCount(kFailureLine), 1);
    // Starting anew reads the gold from the store: 500 + 1500 = 2000, with nothing from the 7 of
    // mail d.
    StartGame();
    EXPECT_EQ(Data().MyGold, 2000);
}

TEST_F(ServerTest, ACouponIsRefusedWithItsReasonOrGranted) {
    // Four details give three messages, so one of them is met without a word, and none grants the
    // gold.
    for (const int detail : {1, 2, 3, 4}) {
        WillAnswer(fmt::format(R"({{"success":true,"detail":{},"item":"300"}})", detail));
        Server().Req_confirmCoupon("x");
    }
    EXPECT_THAT(m_Screens.Take(), ElementsAre("coupon " + LocalText(183), "coupon " + LocalText(189),
                                              "coupon " + LocalText(182)));
    EXPECT_FALSE(Game().m_coupongoldechk);

    // Success is false here and the coupon is still granted, where true was refused above: the
    // detail of 0 decides.
    WillAnswer(R"({"success":false,"detail":0,"item":"300"})");
    Server().Req_confirmCoupon("x");
    EXPECT_THAT(m_Screens.Take(), ElementsAre("close options"));
    EXPECT_TRUE(Game().m_coupongoldechk);
    EXPECT_EQ(Game().m_coupongold, 300);
}

TEST_F(ServerTest, ABackupReportsItsResultExceptDuringAPurchase) {
    WillAnswer(R"({"success":false})");
    Server().Req_userDataBackup("{}");
    const std::string failed = "notice " + LocalText(193) + "1013";
    EXPECT_THAT(m_Screens.Take(), ElementsAre("hide wait", failed));

    // An empty state fails without an exchange: no answer is queued, and no hide wait comes before
    // the notice.
    Server().Req_userDataBackup("");
    EXPECT_THAT(m_Screens.Take(), ElementsAre(failed));

    m_Screens.lastPopup = 2;
    WillAnswer(kDone);
    Server().Req_userDataBackup("{}");
    EXPECT_THAT(m_Screens.Take(), ElementsAre("hide wait"));
}

TEST_F(ServerTest, ABackupFromTheThirdMapPartComesBackWholeInAFreshFolder) {
    Data().AddGold(12345);
    Data().AddBoosters(1, 7);
    Data().Set(&GameData::AdsFreeChk, true);
    Data().SetMapPosition(2, 20);
    // The stars run 2, 3, 1, 2 and so on from stage 1, so a shift by one stage would show.
    for (int stage = 1; stage <= 120; ++stage) Data().SetBestStarCount(stage, 1 + stage % 3, false);
    WillAnswer(kDone);
    Server().Req_userDataBackup(ToJson(Data()));
    EXPECT_THAT(m_Screens.Take(), ElementsAre("hide wait", "notice " + LocalText(192)));
    const std::string sent = Received().at(0);
    const std::size_t start = sent.find('{');
    // The packed backup is Base64 and holds no brace, so the first closing brace ends the JSON.
    const std::string backup = nlohmann::json::parse(sent.substr(start, sent.find('}') + 1 - start))["data"];

    const ScratchFolder fresh;
    UseDataFolder(fresh.Path());
    StartOnline();
    WillAnswer(RestoreAnswer(backup));
    Server().Req_userDataRestore("me");
    EXPECT_THAT(m_Screens.Take(),
                ElementsAre("hide wait", "remove advertisements", "reload map", "notice " + LocalText(195)));

    // Opens the folder once more, so the checks read what the restore saved and not what it left
    // in memory.
    UseDataFolder(fresh.Path());
    StartGame();
    EXPECT_EQ(Data().MyGold, 12345);
    EXPECT_THAT(Data().MyItemCnt, ElementsAre(2, 9, 2));
    EXPECT_EQ(Data().NewestStage(), 121);
    EXPECT_TRUE(Data().AdsFreeChk);
    for (int stage = 1; stage <= 120; ++stage) {
        ASSERT_EQ(Data().GetBestStarCount(stage), 1 + stage % 3) << stage;
        ASSERT_EQ(Data().SSD_GetData(stage).BestStartCnt, 1 + stage % 3) << stage;
    }
}

TEST_F(ServerTest, AnUnusableRestoreChangesNothing) {
    std::vector<std::string> answers = {R"({"success":false})",           R"({"success":true,"detail":null})",
                                        RestoreAnswer("not Base64"),      RestoreAnswer("AAAA"),
                                        RestoreAnswer(*PackBackup("{}")), RestoreAnswer(*PackBackup("[1"))};
    for (const char* fault : {R"({"MyItemCnt":[1,2]})", R"({"MyItemCnt":[1,-2,3]})",
                              R"({"BestStartData":"34"})", R"({"BestStars":{"1":9}})", R"({"CurrentPart":8})",
                              R"({"CurrentPart":-1})", R"({"CurrentStage":51})", R"({"MyGold":-1})",
                              R"({"FreeRewardnowindex":999})", R"({"sd_key":"x"})"}) {
        // Each state is sound but for one fault, which replaces or joins the keys here: the first
        // leaves MyItemCnt with two numbers in place of three.
        auto state = nlohmann::json::parse(R"({"MyGold":5,"MyItemCnt":[1,2,3]})");
        state.update(nlohmann::json::parse(fault));
        answers.push_back(RestoreAnswer(*PackBackup(state.dump())));
    }

    const auto stored = Store().Entries();
    const std::string state = ToJson(Data());
    for (std::size_t i = 0; i < answers.size(); ++i) {
        SCOPED_TRACE(i);
        WillAnswer(answers[i]);
        Server().Req_userDataRestore("me");
        EXPECT_THAT(m_Screens.Take(), testing::Contains("notice " + LocalText(196) + "1023"));
        EXPECT_EQ(ToJson(Data()), state);
        EXPECT_EQ(Store().Entries(), stored);
    }
}

TEST_F(ServerTest, ARestoredPlayerGoesOnFromTheAchievementsOfTheRestoredState) {
    TableDataManager::Instance()->m_achivement = {{.type = AchievementType::Star, .value = 10},
                                                  {.type = AchievementType::Star, .value = 20},
                                                  {.type = AchievementType::Star, .value = 30}};
    // Sets the game to these thresholds before the restore, with 10 as the next one. If the
    // restore did not move that on, 15 stars would pass it and the index would change.
    Game().RefreshAchievements();
    auto state = nlohmann::json::parse(ToJson(Data()));
    state.update({{"LoginChk", true}, {"AcvStarIndex", 1}});
    WillAnswer(RestoreAnswer(*PackBackup(state.dump())));
    Server().Req_userDataRestore("me");
    ASSERT_THAT(m_Screens.Take(), testing::Contains("notice " + LocalText(195)));

    // The restored state has passed 10 stars already; 15 reach no further threshold.
    Game().GPGS_AchivenmentCompare(AchievementType::Star, 15);
    EXPECT_EQ(Data().AcvStarIndex, 1);
    Game().GPGS_AchivenmentCompare(AchievementType::Star, 20);
    EXPECT_EQ(Data().AcvStarIndex, 2);
    EXPECT_EQ(Game().AcvNextStar, 30);
}

TEST_F(ServerTest, NothingIsSentToAPeerThatCannotProveWhoItIs) {
    for (const bool wrongName : {false, true}) {
        // First the certificate is not trusted; then it is, but the peer is called by a name that
        // the certificate does not prove. ExpectHarmlessFailure has put the settings right between
        // the two.
        if (wrongName) {
            m_Settings->serverUrl = m_Peer.Url("localhost");
        } else {
            m_Settings->trustedCertificates.clear();
        }
        m_Log.clear();
        ZubOvrinRest::Instance()->post(0, "getMailList", "{}");
        EXPECT_THAT(m_Peer.TakePosts(), IsEmpty());
        m_Screens.Take();
        ExpectHarmlessFailure();
    }
}

TEST_F(ServerTest, ABadAnswerChangesNothingAndTheNextRequestWorksOnce) {
    const std::string good = Payload(kOneMail);
    std::string tampered = good;
    // Puts in a different character whatever stood there, so the payload is sure to change.
    tampered[5] = tampered[5] == 'A' ? 'B' : 'A';
    // The first and the last carry the sound payload, so only the status and the size can be what
    // turns them away: 8 << 20 is 8388608 spaces.
    const std::pair<const char*, TlsPeer::Answer> cases[] = {
        {"status 500", {good, 500}},
        {"empty", {""}},
        {"half a payload", {good.substr(0, good.size() / 2)}},
        {"connection cut", {good, 200, TlsPeer::Manner::CutOff}},
        {"tampered", {tampered}},
        {"another pass phrase", {ZubCrypt::AESEncrypt256(kOneMail, "9876543210", 32)}},
        {"not the record", {Payload("[1]")}},
        {"sound but over 8 MiB", {good + std::string(8 << 20, ' ')}},
    };
    for (const auto& [name, answer] : cases) {
        SCOPED_TRACE(name);
        m_Peer.Queue(answer);
        ExpectHarmlessFailure();
        EXPECT_EQ(LogCount(m_Settings->serverPassPhrase) + LogCount(good.substr(8, 16)), 0);
    }
}

TEST_F(ServerTest, ASilentPeerIsGivenUp) {
    // The peer never answers, so the test goes on only if the client gives up by itself.
    m_Peer.Queue({.manner = TlsPeer::Manner::Silent});
    ExpectHarmlessFailure();
}

TEST_F(ServerTest, SubscribersAreToldOfEmptyAndForgedAnswers) {
    std::vector<std::string> delivered;
    ZubOvrinRest& channel = *ZubOvrinRest::Instance();
    channel.OnOvrinResponse.Join(
        [&](int id, const std::string& text) { delivered.push_back(std::to_string(id) + text); });
    m_Peer.Queue({""});
    m_Peer.Queue({ZubCrypt::AESEncrypt256(kDone, "9876543210", 32)});
    m_Peer.Queue({Payload(kDone), 500});
    for (const int id : {7, 8, 9}) channel.post(id, "f", "{}");
    // The empty answer is told as an error text, the forged one as an empty text after its number
    // 8, and the status 500 of request 9 reaches no subscriber.
    EXPECT_THAT(delivered, ElementsAre("7request error : response length <= 0", "8"));
}

}  // namespace
}  // namespace crumbtrail
