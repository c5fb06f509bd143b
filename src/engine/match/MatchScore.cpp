// Bursting matches, and counting combos and points.

#include "engine/match/MatchManager.h"
#include "engine/missions/MissionManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/TableRows.h"
#include "platform/system/Saturating.h"

namespace crumbtrail {
namespace {

// Plays the part of a cascade that the player sees and hears: it bursts matched cells, counts
// combos and adds up points. ComboPlus raises one of two counters depending on the match state,
// and ComboText reads them and puts them back to 1 when the cascade is over. In bonus time a long
// cascade also widens the colour list that StageSetting filled. Points go to the goals first and
// then to the total shown.
constexpr float kLinePieceDelay = 0.1f;
constexpr std::array kComboClips{"combo1", "combo2", "combo3", "combo4"};
constexpr int kLeastPraisedCombo = 4;

}  // namespace

void MatchManager::MatchBrust(const Board::List& cells) {
    for (Board* cell : cells) {
        // The mark is taken off before the burst, so a cell that is listed twice bursts once.
        if (!std::exchange(cell->m_isMatchBrust, false)) continue;
        const bool isLine =
            cell->Holds(ItemType::Line_X) || cell->Holds(ItemType::Line_Y) || cell->Holds(ItemType::Line_C);
        cell->Brust(false, isLine ? kLinePieceDelay : 0, false, true, ItemType::None);
    }
}

void MatchManager::ComboPlus(bool sound) {
    // The clip follows the count before it is raised: 1 plays combo1, 4 and above play combo4. The
    // count must be at least 1 here, or the unsigned index would wrap.
    if (sound) PlayEffect(kComboClips[std::min<std::size_t>(ComboCnt, kComboClips.size()) - 1]);
    if (m_MatchState == MatchState::Playing) ComboCnt = SaturatingAdd(ComboCnt, 1);
    if (m_MatchState != MatchState::BonusTime) return;

    // More colours make a cascade that will not stop by itself run dry.
    ++ComboCntForBonusTime;
    // The 11th count adds one colour and the 21st another. ComboText resets the counter but not
    // the two flags, so a later cascade does not add them again.
    if (ComboCntForBonusTime > 10 && !std::exchange(BonusTime10ComboAddBlock, true)) {
        m_CrazyColorProb = 0;
        AddAppearColor();
    } else if (ComboCntForBonusTime > 20 && !std::exchange(BonusTime20ComboAddBlock, true)) {
        AddAppearColor();
    }
}

void MatchManager::AddAppearColor() {
    // Takes the lowest colour number not in the list, and changes nothing if all are there.
    for (int number = 1; number <= kColorCount; ++number) {
        if (std::ranges::count(m_AppearColor, ColorType{number}) == 0)
            return m_AppearColor.push_back(ColorType{number});
    }
}

void MatchManager::ComboText() {
    IsShowComboText = m_MatchState == MatchState::Playing && ComboCnt >= kLeastPraisedCombo;
    if (IsShowComboText) {
        m_UIMgr->ComboText(ComboCnt);
        GameManager::Instance->GPGS_AchivenmentCompare(AchievementType::Combo, ComboCnt);
    }
    if (m_MatchState == MatchState::BonusTime) ComboCntForBonusTime = 1;
    if (m_MatchState == MatchState::Playing) ComboCnt = 1;
}

void MatchManager::ScoreTextShow(int score, const Board* cell, ColorType color) {
    // A null target will do, because MissionApply returns for a score before any icon flies.
    MissionManager::Instance->MissionApply(nullptr, MissionType::Score, MissionKind::Score, score);
    GameScore = SaturatingAdd(GameScore, score);
    if (cell) m_UIMgr->ScoreText(score, cell->GetBoardPos(), color);
    m_UIMgr->ScoreUpdate(GameScore, false);
}

}  // namespace crumbtrail
