/*
 * Flies a gift on a balloon across the stage and offers its reward in return for watching an
 * advertisement. OnFrame counts the wait and launches the gift, PlayRewardBox draws the reward and
 * starts the flight, and a tap opens the offer. Its OK button leads to ShowAd, its close button to
 * Close. RewardResult hands out m_CurrentReward as gold, a booster or extra moves. While isPaly is
 * set, the wait for the next gift stands still.
 */
#include "screens/stage/RewardBox.h"

#include "engine/match/MatchManager.h"
#include "engine/missions/MissionManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/ads/Advertising.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/runtime/Devices.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "platform/system/Log.h"
#include "platform/tween/Animator.h"
#include "screens/kit/Look.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/base/GenericPopups.h"
#include "screens/stage/UI_ThreeMatch.h"
#include "screens/tutorial/TutorialManager.h"

namespace crumbtrail {

namespace {

// Compared with the type of a FreeBox row, so the values 0, 1 and 2 have to agree with the table's
// data.
enum RewardType { kGoldReward, kBoosterReward, kMovesReward };
constexpr int kOfferTitle = 239, kOfferText = 240, kRewardTitle = 145;
/// The flight's middle height, which keeps the box off most of the board.
constexpr float kFlightY = 280;
constexpr float kOffScreenX = 650, kHeightSpread = 100;
constexpr float kDriftTime = 9, kHoverTime = 5;
constexpr float kHighlightTime = 2;

/// The index of the booster that a picture's name stands for; -1 if there is none.
int BoosterOf(std::string_view kind) {
    // Collects the digits and skips all other signs: "gift_01" gives 1 and so index 0. A name
    // without digits leaves 0 and gives -1.
    int number = 0;
    for (const char sign : kind) {
        if (sign >= '0' && sign <= '9') number = number * 10 + (sign - '0');
        // Tested inside the loop, so that a long row of digits ends the search before the number
        // can overflow.
        if (number > kBoosterCount) return -1;
    }
    return number - 1;
}

}  // namespace

RewardBox& RewardBox::AddTo(SceneObject& canvas) {
    constexpr Vec2 kSize{110, 195};
    constexpr int kOverBars = 10;
    SceneObject& object = canvas.AddChild("RewardBoxFlight", {0, kFlightY});
    auto& box = object.Add<RewardBox>();
    // The flight moves this shaft while the sway turns the gift below it, so neither motion
    // overwrites the other.
    box.m_ShaftObj = &object.AddChild("Shaft");
    SceneObject& gift = AddPlate(*box.m_ShaftObj, "gift_balloon", {0, 0}, kSize).Object();
    gift.SetName("RewardBox");
    gift.Add<Button>(kSize, [&box] { box.OnCLickButton(); }).m_Depth = kOverBars;
    // The turn begins and ends at -5 degrees, so the loop repeats without a jump.
    gift.Add<Animator>().AddState("Sway",
                                  AnimationClip(3).Looping().Rotation(gift, {{0, -5}, {1.5f, 5}, {3, -5}}));
    box.m_RewardBoxObj = &gift;
    box.Shine = &gift.AddChild("Shine", {0, -55})
                     .Add<ParticleSystem>(ParticleSettings{.frames = {"ui_sparkle"},
                                                           .rate = 6,
                                                           .duration = 1,
                                                           .looping = true,
                                                           .lifetime = 0.8f,
                                                           .box = {120, 110},
                                                           .size = {20, 38},
                                                           .growth = {0, 1, 0}});
    // Has to come after the parts above are added, since it raises only those that exist by now.
    for (Graphic* graphic : gift.GetAllInChildren<Graphic>()) graphic->m_Depth = kOverBars;
    return box;
}

void RewardBox::OnEnable() {
    m_Ad.Listen();
    Init();
}

void RewardBox::OnDisable() {
    m_Ad.StopListening();
}

void RewardBox::Init() {
    // The draw decides once whether gifts come at all. If it fails, Count starts at its maximum,
    // and OnFrame launches nothing until the next Init.
    Count = Random::Int(0, 100) < Percentage ? 0 : MaxCount;
    m_StartDelayTiem = Random::Int(m_StartDelayTiemMin, m_StartDelayTiemMax);
    indexads = 0;
    ResetTime();
    m_ShaftObj->SetLocalXY({kOffScreenX, 0});
    HideHighlights();
}

void RewardBox::ResetTime() {
    // Ends a flight under way, which would otherwise go on moving the shaft.
    m_Sequence.Kill();
    Close();
}

void RewardBox::Close() {
    isPaly = false;
    Shine->Stop();
    m_RewardBoxObj->SetActive(false);
    m_Time = 0;
}

void RewardBox::OnFrame() {
    if (isPaly || Count >= MaxCount || TutorialManager::Instance->isTutorial) return;
    m_Time += Time::Delta();
    // A busy board only postpones the launch. The time runs on meanwhile, so the gift starts on
    // the first frame at rest after the wait is over.
    if (m_Time > m_StartDelayTiem && MatchManager::Instance->IsAtRest()) PlayRewardBox();
}

void RewardBox::PlayRewardBox() {
    // Has to come first, because it clears isPaly and hides the gift, both of which are switched
    // on below.
    ResetTime();
    // Each flight makes the next wait longer. A delay of 20 with an extension of 10 gives waits of
    // 20, 30 and 40.
    m_StartDelayTiem += m_ExtensionDelayTiem;
    m_RewardBoxObj->SetActive(true);
    Shine->Play();
    isPaly = true;
    ++Count;
    ChooseCurrentReward();

    const Vec3 start{kOffScreenX, Random::Float(-kHeightSpread, kHeightSpread), 0};
    const Vec3 end{-kOffScreenX, Random::Float(-kHeightSpread, kHeightSpread), 0};
    m_ShaftObj->SetLocalPosition(start);
    m_Sequence = Sequence(*m_ShaftObj);
    // The gift drifts to the middle in 9, hovers for 5 and leaves in another 9, so 23 in all. The
    // second move is placed at 14 from the start; appended, it would follow at 9 without the stop.
    // The end of the flight closes the box as a refusal does.
    m_Sequence.Append(TweenLocalMove(*m_ShaftObj, (start + end) / 2.f, kDriftTime))
        .Insert(kDriftTime + kHoverTime, TweenLocalMove(*m_ShaftObj, end, kDriftTime))
        .OnComplete([this] { Close(); });
}

void RewardBox::ChooseCurrentReward() {
    std::vector<FreeBox>& rows = TableDataManager::Instance()->m_FreeBoxlist;
    int total = 0;
    // Turns the rates into running sums: 50, 30 and 20 become 50, 80 and 100. They are worked out
    // from rate1 on each draw, so sums from earlier draws don't matter.
    for (FreeBox& row : rows) row.accumulateRate1 = total += row.rate1;
    const int draw = Random::Int(0, total);
    // The first row whose sum exceeds the draw wins: with those sums, 49 takes the first row and
    // 50 the second. The reward is copied before the test, so the last row stands if no sum is
    // greater. An empty table leaves the old reward.
    for (const FreeBox& row : rows) {
        m_CurrentReward = row;
        if (row.accumulateRate1 > draw) break;
    }
}

void RewardBox::OnCLickButton() {
    // Only over a board at rest: a move under way could end the stage and leave the offer open over the
    // clear, with extra moves that come too late, or over the stage played again.
    if (!GameManager::Instance->m_isTouch || !MatchManager::Instance->IsAtRest()) return;
    TwoButtonPopup::OKButtonAction = [this] { ShowAd(); };
    TwoButtonPopup::CloseButtonAction = [this] { Close(); };
    ShowReward(Popup::TwoButton, kOfferTitle, kOfferText);
    Shine->Stop();
    // Hides the gift but leaves isPaly set, so the wait for the next one doesn't begin until Close
    // or ShowAd clears it.
    m_RewardBoxObj->SetActive(false);
    m_Time = 0;
}

void RewardBox::ShowReward(int popup, int title, int notice) const {
    // These fields are static and are used for the two-button offer as well. They have to be set
    // before the push, and the next pop-up overwrites them.
    OneButtonPopup::TitleIndex = title;
    OneButtonPopup::NoticeIndex = notice;
    OneButtonPopup::Count = m_CurrentReward.reward;
    OneButtonPopup::ImageName = m_CurrentReward.kind;
    Popup_Manager::INSTANCE().Popup_Push(popup);
}

void RewardBox::ShowAd() {
    Advertising& advertising = *CurrentDevices().advertising;
    if (!advertising.IsRewardedAdReady()) return;
    isPaly = false;
    m_Ad.Show();
}

void RewardBox::RewardResult() {
    // A type outside the three gives nothing.
    switch (m_CurrentReward.type) {
        case kGoldReward:
            ShowReward(Popup::OneButton, kRewardTitle, -1);
            GoldSetting(m_CurrentReward.reward);
            GameManager::Instance->m_adsRewardchk = true;
            break;
        case kBoosterReward: GrantBooster(); break;
        case kMovesReward:
            MissionManager::Instance->MoveAddCnt(MissionManager::MoveAddType::None, m_CurrentReward.reward);
            break;
    }
}

void RewardBox::GoldSetting(int rewardmoney) {
    GameManager::Instance->m_GameData.AddGold(rewardmoney);
}

void RewardBox::GrantBooster() {
    const int booster = BoosterOf(m_CurrentReward.kind);
    // Checked before anything is granted, since the number serves as an index into ChshItemEffects
    // below.
    if (booster < 0) return LogError("The reward \"{}\" names no booster", m_CurrentReward.kind);
    GameManager::Instance->m_adsRewardchk = true;
    GameManager::Instance->m_GameData.AddBoosters(booster, 1);
    ChshItemEffects[booster]->SetActive(true);
    UI_ThreeMatch::Instance->CashItemUpdate(booster);
    // HideHighlights switches off the whole row and not just this booster, which is why Init can
    // use it as well.
    CallLater("HideHighlights", kHighlightTime, [this] { HideHighlights(); });
}

void RewardBox::HideHighlights() {
    for (SceneObject* highlight : ChshItemEffects) highlight->SetActive(false);
}

}  // namespace crumbtrail
