// Bursting a cell's piece, hitting its panels, its score text and jam.

#include "engine/board/Board.h"
#include "engine/match/MatchManager.h"
#include "platform/system/Log.h"
#include "platform/system/Saturating.h"
#include "platform/tween/Tween.h"

namespace crumbtrail {
namespace {

// Bursts pieces and hits panels in steps: mark the cell, let the piece or panel play its burst,
// then wait, report to the missions, remove or replace, and go back to matching. `m_ItemBrusting`
// and `m_PanelBrusting_Ctn` keep the cell busy until its last step; delays that no such flag shows
// are counted in `s_UnderWay`. Piece and panel add to the same `m_BrustScore`, which one routine
// shows once both score delays are over.
constexpr float kMysteryDelay = 0.2f;
/// A panel takes no second hit for this long.
constexpr float kPanelRecovery = 0.15f;

/// A piece that cannot report its burst leaves word of where it lay before the failure goes on.
void ReportToMissions(Item& item, const Board& cell) {
    try {
        item.MissionApply();
    } catch (...) {
        LogError("머지??{}:{}", cell.X, cell.Y);
        LogError("andjt");
        throw;
    }
}

/// A wait that the turn waits for as well.
Routine WaitUnderWay(float seconds) {
    ++*Board::s_UnderWay;
    co_await Seconds{seconds};
    --*Board::s_UnderWay;
}

// The step is set only if another one is current, so a burst that ends during matching does not
// set it again.
void ResumeMatching() {
    MatchManager& match = *MatchManager::Instance;
    if (match.m_StepType != StepType::Matching) match.SetStep(StepType::Matching);
}

}  // namespace

// A delayed range hit leaves the cell unmarked until the delay is over and then acts on what it
// finds. Other delayed bursts mark the piece before they wait.
void Board::Brust(bool rangebrust, float delay, bool sound, bool comboscore, ItemType type) {
    if (!rangebrust || delay <= 0) {
        StartRoutine(Co_Brust(delay, sound, comboscore, type));
        return;
    }
    ++*s_UnderWay;
    Sequence(Object()).AppendInterval(delay).OnComplete([=, this] {
        --*s_UnderWay;
        StartRoutine(Co_Brust(0, sound, comboscore, type));
    });
}

Routine Board::Co_Brust(float delay, bool sound, bool comboscore, ItemType type) {
    if (!IsNowItemBrust()) {
        // No flag on the cell shows a panel hit that is still to come, so this wait is counted;
        // the one below is covered by `m_ItemBrusting`.
        if (delay > 0) co_await WaitUnderWay(delay);
        PanelBrust(nullptr);
        co_return;
    }
    BeginItemBrust();
    if (delay > 0) co_await Seconds{delay};
    const Action complete = ItemBrustCompletion(comboscore, true);
    // The piece may have gone during the wait. The completion must run all the same, or the burst
    // and score flags would stay set.
    if (!m_Item) co_return complete();
    m_Item->m_BrustSound = sound;
    m_Item->Brust(complete, type);
}

void Board::CombineBrust(ItemType combinetype) {
    StartRoutine(Co_CombineBrust(combinetype));
}

// Asks only for a piece that is not bursting yet; unlike `Co_Brust` it does not consult the panels
// or the piece's `m_Brust`.
Routine Board::Co_CombineBrust(ItemType combinetype) {
    if (m_ItemBrusting || !m_Item) co_return;
    BeginItemBrust();
    m_Item->CombineBrust(combinetype, ItemBrustCompletion(false, true));
}

// Needs a piece. The score delay is set before the score routine starts, because that routine ends
// as soon as no delay is set.
void Board::BeginItemBrust() {
    m_ItemBrusting = m_ItemScoreDelay = true;
    ShowSore_Init(this, m_Item->m_Color);
}

Action Board::ItemBrustCompletion(bool comboscore, bool hitPanels) {
    return [=, this] {
        if (m_Item) m_BrustScore = SaturatingAdd(m_BrustScore, m_Item->GetDestoryScore(comboscore));
        m_ItemScoreDelay = false;
        // Runs in the same call that ends the piece's score delay, so a panel hit sets its own
        // delay before the score routine looks again, and both scores share one text.
        if (hitPanels) PanelBrust(nullptr);
        StartRoutine(Co_ItemBrustComplete());
    };
}

Routine Board::Co_ItemBrustComplete() {
    const ItemRef item = m_Item;
    // A piece that reacts to neighbours does not pass the burst on, which ends the spread after
    // one step.
    if (item && item->m_BrustArround && !item->ArountBrust) AroundBrust();

    if (Holds(ItemType::Mystery) && m_NextItemType == ItemType::None) {
        const ColorType color = m_Item->m_Color;
        co_await Seconds{kMysteryDelay};
        MysteryChange(color);
        m_MatchingCheck = true;
    } else if (item) {
        // Kept for the successor, since the piece may be gone after the wait.
        const ColorType color = item->m_Color;
        item->SetVisible(false);
        co_await Seconds{item->ItemDestoryTime};
        if (item) ReportToMissions(*item.Get(), *this);
        if (m_NextItemType != ItemType::None) {
            const bool rainbow = m_NextItemType == ItemType::Rainbow;
            GenItem(m_NextItemType, rainbow ? ColorType::None : color, 0, false, true, m_Item != nullptr);
            if (!rainbow) m_MatchingCheck = true;
        } else if (item) {
            ItemDestroy();
        }
    }
    m_NextItemType = ItemType::None;
    ResumeMatching();
    // Cleared last: until then no piece can leave the cell and no second burst can start, so the
    // successor is in place first.
    m_ItemBrusting = false;
}

void Board::AroundBrust() {
    for (Board* neighbour : Sides()) {
        if (!neighbour) continue;
        // A neighbour takes the hit on its piece or on its panels, not both; hence the completion
        // without panel hits.
        if (neighbour->IsNowItemBrust() && neighbour->IsItemArountBrust()) {
            neighbour->BeginItemBrust();
            neighbour->m_Item->Brust(neighbour->ItemBrustCompletion(false, false), ItemType::None);
        } else if (neighbour->IsPanelArountBrust()) {
            neighbour->PanelBrust(this);
        }
    }
}

void Board::PanelBrust(Board* arroundRoot) {
    if (m_PanelBrusting) return;
    // Jam never takes the hit; it goes to the highest panel that is not jam.
    const auto top = std::find_if(m_ListPanel.rbegin(), m_ListPanel.rend(),
                                  [](const Panel* panel) { return panel->m_PanelType != PanelType::Jam; });
    if (top == m_ListPanel.rend()) return;
    Panel& target = **top;
    if (!target.PanelBrust || target.Defence < 1 || (arroundRoot && !target.ArountBrust)) return;
    if (static_cast<int>(target.m_PanelType) > 0 && IsItemArountBrust()) return;

    m_PanelBrusting = m_PanelScoreDelay = true;
    ++m_PanelBrusting_Ctn;
    ShowSore_Init(this, ColorType::None);
    target.Brust(arroundRoot, [this](bool isbrust, Panel* panel) {
        if (isbrust) m_BrustScore = SaturatingAdd(m_BrustScore, panel->DestoryScore);
        m_PanelScoreDelay = false;
        // Whether the panel is destroyed is settled here, before the waits, so a later hit during
        // them does not alter this one's outcome.
        StartRoutine(Co_PanelBrustComplete(panel, isbrust, panel->Defence == 0));
    });
}

Routine Board::Co_PanelBrustComplete(Panel* panel, bool isbrust, bool destroy) {
    if (!isbrust) {
        m_PanelBrusting = false;
        --m_PanelBrusting_Ctn;
        co_return;
    }
    if (destroy) panel->SetVisible(false);
    // The panel can be hit again before this hit completes, which is why hits are counted as well.
    // With a `PanelDestoryTime` of 0.5 the flag clears after 0.15 and the count drops after
    // another 0.35; a hit at 0.2 raises the count to 2.
    co_await Seconds{kPanelRecovery};
    m_PanelBrusting = false;
    co_await Seconds{panel->PanelDestoryTime - kPanelRecovery};
    panel->MissionApply();
    if (destroy) RemovePanel(panel);
    m_MatchingCheck = true;
    --m_PanelBrusting_Ctn;
    ResumeMatching();
}

void Board::ShowSore_Init(Board* db, ColorType color) {
    if (!ScoreShowing) StartRoutine(Co_ShowScore(db, color));
}

// Place and colour come from the first request; later ones during the wait only add to the score.
// A total of 0 shows nothing.
Routine Board::Co_ShowScore(Board* db, ColorType color) {
    ScoreShowing = true;
    while (m_ItemScoreDelay || m_PanelScoreDelay) co_await NextFrame{};
    if (m_BrustScore > 0) MatchManager::Instance->ScoreTextShow(m_BrustScore, db, color);
    m_BrustScore = 0;
    ScoreShowing = false;
}

bool Board::IsJamPanelPossible() const {
    return !IsPanelFixed() && IsPanelItemExist() && IsPanelItemBrust() && !IsPanelNeverMission();
}

void Board::JamPanelCreate(float delay) {
    if (!m_IsJamBoard) StartRoutine(Co_JamPanelCreate(delay));
}

Routine Board::Co_JamPanelCreate(float delay) {
    if (delay > 0) co_await WaitUnderWay(delay);
    // Checked again because the cell may have changed during the delay.
    if (m_IsJamBoard || !IsJamPanelPossible()) co_return;
    GenPanel(PanelType::Jam, -1, 0);
    m_ListPanel.back()->Create();
}

bool Board::JamPanelCreateCountinue(bool jam) {
    if (!jam) return false;
    const bool possible = IsJamPanelPossible();
    if (possible) JamPanelCreate(0);
    // Panels that never count for a mission let the shot keep its jam although none is left here;
    // other cells that cannot take jam end it.
    return possible || IsPanelNeverMission();
}

}  // namespace crumbtrail
