/*
 * Plays one stage to its end without a person and reports how it went. `PlayStage` silences the
 * log and hands the work to a `Player`, which starts a runtime of its own and then alternates
 * between two steps: wait until the board is at rest, and make the next move from the script or
 * the policy. Either step can end the play by setting the outcome and returning false. Moves go in
 * as pointer events, as a person's would.
 */
#include "autoplay/library/Play.h"

#include <nlohmann/json.hpp>

#include "autoplay/library/RestCheck.h"
#include "engine/RulesScene.h"
#include "engine/missions/MissionManager.h"
#include "foundation/game/FoundationScene.h"
#include "foundation/game/GameManager.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Camera.h"
#include "platform/system/Log.h"

namespace crumbtrail::autoplay {
namespace {

constexpr double kLongestTurn = 10 * 60;
constexpr double kRestAfterScript = 3;
constexpr float kShortestFrame = 1.f / 240;
/// By `Outcome`.
constexpr const char* kOutcomeNames[] = {"clear", "moves", "timebomb", "shuffle", "stopped", "stuck"};

Devices Seeded(std::uint64_t seed) {
    Devices devices;
    devices.seed = seed;
    return devices;
}

class Player {
public:
    // The runtime takes the seed and the player its complement, so both repeat from one number,
    // yet the player's choices draw nothing from the game's stream.
    explicit Player(const PlayOptions& options)
        : m_Options(options), m_Random(~options.seed), m_Runtime(Seeded(options.seed)) {
        m_Runtime.AddScene("Autoplay",
                           [this](SceneObject& root) { m_Match = &AddRules(root, AddFoundation(root)); });
        m_Runtime.LoadScene("Autoplay");
        while (!GameManager::Instance->IsLoaded()) m_Runtime.Step();
    }

    PlayResult Play(const Stage& stage) {
        m_Match->m_StageIndex = m_Result.stage = m_Options.stageNumber;
        m_Result.seed = m_Options.seed;
        m_Match->StartGame(stage);
        while (ComeToRest() && (m_Options.script ? FollowScript() : FollowPolicy())) continue;
        Record();
        return m_Result;
    }

private:
    void Step() {
        // The last count before the state passes `Shuffling` is kept, so what the ending does to
        // `limit_Move` does not show in the result.
        if (m_Match->m_MatchState <= MatchState::Shuffling) m_Result.movesLeft = m_Match->m_CSD.limit_Move;
        m_Runtime.Step(m_Options.unevenFrames ? m_Random.Float(kShortestFrame, Time::kLongestFrame)
                                              : Time::kFrame);
        ++m_Result.frames;
        m_Check.Watch();
    }

    /// False if the play has ended instead.
    bool ComeToRest() {
        const double deadline = Time::Now() + kLongestTurn;
        for (; !m_Match->IsAtRest(); Step()) {
            if (m_Match->m_MatchState == MatchState::GameClear) return End(Outcome::Clear);
            if (m_Match->m_MatchState == MatchState::GameFail) return End(OutcomeOfFail());
            if (Time::Now() > deadline) return End(Outcome::Stuck, "the turn does not come to rest");
        }
        m_Result.movesLeft = m_Match->m_CSD.limit_Move;
        // The hook comes before the check, so damage that it does to the board is found at the
        // same rest.
        if (m_Options.atRest) m_Options.atRest();
        const std::string fault = m_Check.FindFault();
        return fault.empty() || End(Outcome::Stopped, fault);
    }

    static Outcome OutcomeOfFail() {
        switch (MissionManager::Instance->m_FailType) {
            case FailType::TimeBombOver: return Outcome::TimeBomb;
            case FailType::ShufflingOver: return Outcome::Shuffle;
            default: return Outcome::Moves;
        }
    }

    // It returns false so that callers can set the outcome and leave the loop in one expression.
    bool End(Outcome outcome, std::string fault = {}) {
        m_Result.outcome = outcome;
        m_Result.fault = std::move(fault);
        return false;
    }

    bool FollowScript() {
        // `movesMade` is also the index of the next scripted move.
        if (m_Result.movesMade < std::ssize(*m_Options.script)) {
            Make((*m_Options.script)[m_Result.movesMade]);
            return true;
        }
        // A board that stirs within these 3 s goes back to `ComeToRest`, which may yet find the
        // stage won or lost; one that stays still ends as stopped.
        const double end = Time::Now() + kRestAfterScript;
        while (m_Match->IsAtRest() && Time::Now() < end) Step();
        return !m_Match->IsAtRest() || End(Outcome::Stopped);
    }

    bool FollowPolicy() {
        const std::vector<Offer> offers = FindOffers(*m_Match);
        if (offers.empty()) return End(Outcome::Stuck, "no move is possible, and the board is not shuffled");
        Make(m_Options.policy(offers, m_Random));
        const double deadline = Time::Now() + kLongestTurn;
        while (m_Match->m_MoveInFlight && Time::Now() < deadline) Step();
        // The offers are valid moves, so a board that is at rest once the move has landed did not
        // take it.
        return !m_Match->IsAtRest() || End(Outcome::Stuck, "the board did not take a valid move");
    }

    void Make(const Move& move) {
        using enum InputEvent::Type;
        // This counts attempts, not moves spent: a drag that is swapped back adds 1 here and takes
        // nothing from `movesLeft`.
        ++m_Result.movesMade;
        Point(PointerDown, move.from);
        if (move.kind == Move::Kind::Jump) {
            Point(PointerUp, move.from);
            Point(PointerDown, move.to);
        } else {
            Point(PointerMove, move.to);
        }
        Point(PointerUp, move.to);
    }

    void Point(InputEvent::Type type, int cell) {
        const Vec3 position = m_Match->m_ListBoard[cell]->GetBoardPos();
        m_Runtime.Post(
            {.type = type, .position = GameManager::Instance->MatchCamera->WorldToScreen(position)});
        // Each event gets a frame of its own, so a drag takes three and a jump four.
        Step();
    }

    void Record() {
        m_Result.score = m_Match->GameScore;
        for (const MissionInfo& goal : MissionManager::Instance->List_MsInfo_PC)
            m_Result.goals.push_back(std::max(goal.count, 0));
        if (!m_Options.keepBoard) return;
        for (const Board* cell : m_Match->m_ListBoard) {
            CellState& state = m_Result.board.emplace_back();
            // This replaces the whole state, so it must come before the panels are added.
            if (cell->m_Item) state = {cell->m_Item->m_ItemType, cell->m_Item->m_Color};
            for (const Panel* panel : cell->m_ListPanel)
                state.panels.push_back({panel->m_PanelType, panel->Defence});
        }
    }

    // Held by reference, so the options must outlive the player.
    const PlayOptions& m_Options;
    RandomStream m_Random;
    Runtime m_Runtime;
    MatchManager* m_Match = nullptr;
    RestCheck m_Check;
    PlayResult m_Result;
};

}  // namespace

PlayResult PlayStage(const Stage& stage, const PlayOptions& options) {
    // Declared before the player, it also covers the log of the runtime's start and end.
    const LogCapture silence([](LogLevel, std::string_view) {});
    return Player(options).Play(stage);
}

std::string ToJsonLine(const PlayResult& result) {
    using Json = nlohmann::ordered_json;
    Json line{{"stage", result.stage},
              {"seed", result.seed},
              {"outcome", kOutcomeNames[static_cast<int>(result.outcome)]},
              {"moves_left", result.movesLeft},
              {"score", result.score},
              {"frames", result.frames},
              {"goals", result.goals}};
    for (const CellState& cell : result.board) {
        line["items"].push_back(EnumName(cell.item));
        line["colors"].push_back(EnumName(cell.color));
        // Starts as an array, so a cell without panels gives [] and not null.
        Json stack = Json::array();
        for (const PanelData& panel : cell.panels) {
            stack.push_back({{"paneltype", EnumName(panel.paneltype)}, {"defence", panel.defence}});
        }
        line["panels"].push_back(std::move(stack));
    }
    return line.dump();
}

}  // namespace crumbtrail::autoplay
