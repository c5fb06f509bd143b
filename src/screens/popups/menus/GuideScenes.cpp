/*
 * Acts out the guide's lessons as looping animations on a small board, without running any game
 * rules. Each lesson is a text map, and a short-lived LessonBuilder turns it into pictures and one
 * clip of keyframes. Build first scans the map for the places that matter, then adds for each cell
 * the pieces that occupy it in turn: a burst and its refill are separate objects with different
 * times on the same spot. The finished clip goes to an Animator on the scene, which outlives the
 * builder.
 */
#include "screens/popups/menus/GuideScenes.h"

#include <array>

#include "platform/tween/Animator.h"
#include "screens/kit/Look.h"

namespace crumbtrail {
namespace {

constexpr int kSide = 5;
constexpr float kCell = 86;

// The timeline of every lesson, in seconds.
constexpr float kGrab = 0.7f;
constexpr float kSwapped = 1.1f;
// The swap ends at 1.1, so the pieces rest for a quarter of a second before they burst.
constexpr float kMatch = 1.35f;
// A special piece is fully grown at 1.35 + 0.22 + 0.22 = 1.79, which leaves about a second to look
// at it before it goes off.
constexpr float kBlast = 2.9f;
// Must leave room for the last refill, which starts at 2.9 + 0.6 = 3.5 and is full at 3.72, before
// the closing fade at 4.4.
constexpr float kLength = 4.6f;
constexpr float kPopTime = 0.22f;
// Counted from the start of a burst. The burst takes 0.22, so the cell stays empty for 0.38.
constexpr float kRefillDelay = 0.6f;
constexpr float kFlightTime = 0.6f;

enum class Extra { None, Flight, Goal, Boosters };

/// Each row is the board and, after the colon, the cells that the lesson's blast clears.
///
///     .  any piece        R  a red piece of the match     r  the piece that is dragged    o  where to
///     1  bread that goes  2  bread that loses a layer     a space: no cell
struct Lesson {
    // Each string needs 11 characters: five cells, the colon and five blast marks. At and
    // IsBlasted index them without a check.
    std::array<std::string_view, kSide> rows;
    const char* made = nullptr;  ///< The special piece that the match leaves.
    Extra extra = Extra::None;
    const char* dragged = "piece_red";
    const char* partner = nullptr;  ///< A special piece on the cell dragged to.
};

// clang-format off
constexpr Lesson kLessons[kGuidePages] = {
    {{".....:.....",
      "...r.:.....",
      ".RRo.:.....",
      ".....:.....",
      ".....:....."}},
    {{".....:..x..",
      "..r..:..x..",
      "RRoR.:..x..",
      ".....:..x..",
      ".....:..x.."}, "line_y_red"},
    {{".....:....x",
      ".....:.....",
      "Ror..:.....",
      "RR...:.....",
      ".....:....."}, "butterfly_red", Extra::Flight},
    {{"..R..:.....",
      "..R..:.xxx.",
      ".roRR:.xxx.",
      ".....:.xxx.",
      ".....:....."}, "bomb_red"},
    {{".....:..x..",
      "..r..:x....",
      "RRoRR:...x.",
      ".....:.x...",
      ".....:....x"}, "rainbow"},
    {{".....:..x..",
      ".....:..x..",
      ".ro..:xxxxx",
      ".....:..x..",
      ".....:..x.."}, nullptr, Extra::None, "line_x_red", "line_y_blue"},
    {{".....:.....",
      "...r.:.....",
      ".RRo.:.....",
      ".121.:.....",
      ".....:....."}},
    {{"     :.....",
      ".....:.....",
      "..r..:.....",
      ".RoR.:.....",
      ".....:....."}, nullptr, Extra::Goal},
    {{"     :.....",
      ".....:.....",
      ".....:.....",
      "..1..:.....",
      ".....:....."}, nullptr, Extra::Boosters},
};
// clang-format on

Vec2 PlaceOf(int column, int row) {
    // The middle cell is the origin and y grows upwards, while rows count downwards. Column 0 of
    // row 0 lies at {-172, 172}, and column 2 of row 2 at {0, 0}.
    return Vec2{column - kSide / 2, kSide / 2 - row} * kCell;
}

/// No colour comes twice in a row or a column, so these never seem to match.
Sprite AnyPiece(int column, int row) {
    constexpr const char* kPieces[kSide] = {"piece_yellow", "piece_green", "piece_blue", "piece_purple",
                                            "piece_orange"};
    // A step along a row moves the index by 1 and a step down a column by 2, and neither repeats
    // within five steps. Column 3 of row 1 gives 5 % 5 = 0, yellow. Red is not in the list, so it
    // stands out as the colour of the match.
    return kPieces[(column + 2 * row) % kSide];
}

/// Builds one lesson's board, and the clip that plays it.
class LessonBuilder {
public:
    // The lesson is kept by reference, so it must outlive the builder; the entries of kLessons do.
    LessonBuilder(SceneObject& scene, const Lesson& lesson) : m_Scene(scene), m_Lesson(lesson) {}

    // Runs once per builder, since the clip is moved out at the end.
    void Build() {
        AddPlate(m_Scene, "plate_inset", {0, 0}, Vec2{kSide * kCell + 30});
        ForEachCell([this](int column, int row) {
            AddPlate(m_Scene, (column + row) % 2 ? "tile_1" : "tile_0", PlaceOf(column, row),
                     Vec2{kCell + 1});
            // These places are collected in a pass of their own because AddCell needs them out of
            // reading order: an 'r' may come before the 'o' that its neighbour starts from.
            if (At(column, row) == 'r') m_From = PlaceOf(column, row);
            if (At(column, row) == 'o') m_To = PlaceOf(column, row);
            if (At(column, row) == '1') m_Bread = PlaceOf(column, row);
            if (IsBlasted(column, row)) m_LastBlasted = PlaceOf(column, row);
        });
        if (m_Lesson.extra == Extra::Goal) AddGoal();
        // Holds all the pieces, so that one alpha track can fade them together. It must exist
        // before the first AddPiece.
        m_Pieces = &m_Scene.AddChild("Pieces");
        ForEachCell([this](int column, int row) { AddCell(column, row); });
        if (m_Lesson.made) AddSpecial();
        m_Lesson.extra == Extra::Boosters ? AddBoosters() : AddHand();
        // The pieces are faded out at both ends of the loop, which hides the jump from the final
        // board back to the first one.
        m_Clip.Alpha(*m_Pieces, {{0, 0}, {0.2f, 1}, {kLength - 0.2f, 1}, {kLength, 0}});
        m_Scene.Add<Animator>().AddState("Lesson", std::move(m_Clip.Looping()));
    }

private:
    // 2 * 86 + 4 = 176, about the height of row 0. The two lessons with a bar there leave that row
    // blank in their maps.
    static constexpr Vec2 kGoalPlace{-40, 2 * kCell + 4};

    char At(int column, int row) const { return m_Lesson.rows[row][column]; }
    // The blast marks begin after the five cells and the colon, so column 0 is character 6.
    bool IsBlasted(int column, int row) const { return m_Lesson.rows[row][kSide + 1 + column] == 'x'; }
    /// Two special pieces go off as soon as they are swapped.
    float BlastTime() const { return m_Lesson.partner ? kMatch : kBlast; }

    void ForEachCell(const std::function<void(int, int)>& visit) const {
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column) {
                if (At(column, row) != ' ') visit(column, row);
            }
        }
    }

    /// Pops in at `comes`, unless that is 0, and bursts at `goes`.
    SceneObject& AddPiece(Sprite picture, Vec2 at, float comes = 0, float goes = kLength) {
        SceneObject& piece = AddIcon(*m_Pieces, picture, at, kCell).Object();
        // With the default `goes` the shrinking starts only when the clip ends, so the piece stays
        // to the last.
        Keyframes scale{{goes, 1}, {goes + kPopTime, 0, Ease::InBack}};
        // Put in front because the keys run in order of time. A piece that pops in therefore needs
        // `comes` + 0.22 to be no later than `goes`.
        if (comes > 0) scale.insert(scale.begin(), {{comes, 0}, {comes + kPopTime, 1, Ease::OutBack}});
        m_Clip.Scale(piece, std::move(scale));
        return piece;
    }

    void Move(SceneObject& object, Vec2 from, Vec2 to, float begins, float ends) {
        m_Clip.X(object, {{begins, from.x}, {ends, to.x}}).Y(object, {{begins, from.y}, {ends, to.y}});
    }

    void Flash(Vec2 at, float time) {
        SpriteRenderer& glow = AddIcon(*m_Pieces, "ui_glow", at, kCell * 1.5f);
        glow.m_Color = kGold;
        m_Clip.Alpha(glow.Object(), {{time, 0}, {time + 0.12f, 1}, {time + 0.5f, 0}});
    }

    /// A red piece of the match: it bursts, or flies to the goal.
    SceneObject& AddMatched(Sprite picture, Vec2 at) {
        Flash(at, kMatch);
        // For the goal lesson the piece outlives the match by the flight, until 1.95, and bursts
        // on arrival.
        if (m_Lesson.extra != Extra::Goal) return AddPiece(picture, at, 0, kMatch);
        SceneObject& piece = AddPiece(picture, at, 0, kMatch + kFlightTime);
        piece.SetLocalZ(-0.1f);
        return piece;
    }

    void AddCell(int column, int row) {
        const Vec2 at = PlaceOf(column, row);
        const Sprite any = AnyPiece(column, row);
        const bool toGoal = m_Lesson.extra == Extra::Goal;
        const float goes = IsBlasted(column, row) ? BlastTime() : kLength;
        const float refill = kMatch + kRefillDelay;
        // A refill comes at 1.95. If the cell is blasted at 2.9, the refill bursts with it; if the
        // blast came earlier, at 1.35, the refill must stay, or it would vanish before it
        // appeared.
        const float refillGoes = goes > refill ? goes : kLength;
        switch (At(column, row)) {
            case 'R':
                // Outside the goal lesson both ends are the same place, so the piece bursts where
                // it stands.
                Move(AddMatched("piece_red", at), at, toGoal ? kGoalPlace : at, kMatch, kMatch + kFlightTime);
                AddPiece(any, at, refill, refillGoes);
                break;
            case 'r': {
                // Each of the swapped pieces is added with the cell that it comes to rest on.
                const Sprite other = m_Lesson.partner ? Sprite(m_Lesson.partner) : any;
                Move(AddPiece(other, m_To, 0, goes), m_To, at, kGrab, kSwapped);
                break;
            }
            case 'o': {
                const Vec2 end = toGoal ? kGoalPlace : at;
                const auto path = [](float from, float to, float last) -> Keyframes {
                    // The second key at the swapped place holds the piece still until the match.
                    // Without it the piece would start to drift towards the goal at 1.1.
                    return {{kGrab, from}, {kSwapped, to}, {kMatch, to}, {kMatch + kFlightTime, last}};
                };
                SceneObject& dragged = AddMatched(m_Lesson.dragged, at);
                m_Clip.X(dragged, path(m_From.x, at.x, end.x)).Y(dragged, path(m_From.y, at.y, end.y));
                // If a special piece was made, it occupies this cell until 2.9, so the refill
                // waits until 3.5 instead of 1.95. A blasted cell gets its refill at the end of
                // this method.
                if (!IsBlasted(column, row))
                    AddPiece(any, at, m_Lesson.made ? kBlast + kRefillDelay : refill);
                break;
            }
            // The thinner bread is added first and stays for good. The fallthrough adds the
            // thicker one on the same spot, and when that bursts at 1.45 the thinner one is left.
            case '2': AddPiece("bread_1", at); [[fallthrough]];
            case '1':
                AddPiece(At(column, row) == '1' ? "bread_1" : "bread_2", at, 0, kMatch + 0.1f);
                Flash(at, kMatch + 0.1f);
                // Only bread that is gone makes room for a piece.
                if (At(column, row) == '1') AddPiece(any, at, refill);
                break;
            default: AddPiece(any, at, 0, goes);
        }
        if (!IsBlasted(column, row)) return;
        Flash(at, goes);
        // The blast's own refill, at 2.9 + 0.6 = 3.5, or at 1.95 when two special pieces were
        // swapped.
        AddPiece(any, at, goes + kRefillDelay);
    }

    void AddSpecial() {
        // Starts to grow at 1.57, when the matched piece on that cell has finished bursting.
        SceneObject& special = AddPiece(m_Lesson.made, m_To, kMatch + kPopTime, kBlast);
        special.SetLocalZ(-0.1f);
        // Flies from 2.3 to 2.9 and so arrives just as the target cell bursts. That lesson marks a
        // single blasted cell, which makes the last one the target.
        if (m_Lesson.extra == Extra::Flight) Move(special, m_To, m_LastBlasted, kBlast - kFlightTime, kBlast);
    }

    void AddHand() {
        constexpr Vec2 kFromFingertip{28, -54};
        SceneObject& hand = AddPicture(m_Scene, "hand_pointer").Object();
        hand.SetLocalZ(-0.2f);
        // Uses the times of the dragged piece, so the two travel together. The offset puts the
        // fingertip, not the picture's centre, on the piece.
        Move(hand, m_From + kFromFingertip, m_To + kFromFingertip, kGrab, kSwapped);
        m_Clip.Alpha(hand, {{0.1f, 0}, {0.4f, 1}, {kSwapped, 1}, {kMatch, 0}});
    }

    void AddTopBar() { AddPlate(m_Scene, "pill_teal", {0, kGoalPlace.y}, {kSide * kCell, kCell - 6}); }

    void AddGoal() {
        // The moment the red pieces land. The lesson's match has three of them, which is the
        // number that gives way to the tick.
        constexpr float kArrival = kMatch + kFlightTime;
        const Vec2 beside = kGoalPlace + Vec2{76, 0};
        AddTopBar();
        AddIcon(m_Scene, "piece_red", kGoalPlace, 68);
        m_Clip
            .Alpha(AddLabel(m_Scene, "3", OutlinedText(46), beside, {60, 64}).Object(),
                   {{kArrival, 1}, {kArrival + 0.1f, 0}})
            .Scale(AddIcon(m_Scene, "icon_tick", beside, 64).Object(),
                   {{kArrival, 0}, {kArrival + kPopTime, 1, Ease::OutBack}});
    }

    void AddBoosters() {
        const Vec2 rack{-110, kGoalPlace.y};
        AddTopBar();
        AddIcon(m_Scene, "icon_bomb", {0, rack.y}, 76);
        AddIcon(m_Scene, "icon_thunder", {-rack.x, rack.y}, 76);
        SceneObject& hammer = AddIcon(m_Scene, "icon_hammer", rack, 76).Object();
        hammer.SetLocalZ(-0.2f);
        const Vec2 aim = m_Bread + Vec2{44, 40};
        // Goes out from 0.4 to 1.0, stays until 1.95 and is back at 2.6. The same times serve
        // place and size, so the hammer grows on its way out and shrinks on its way home.
        const auto trip = [](float home, float away) -> Keyframes {
            return {{0.4f, home}, {kSwapped - 0.1f, away}, {kMatch + 0.6f, away}, {kBlast - 0.3f, home}};
        };
        m_Clip.X(hammer, trip(rack.x, aim.x))
            .Y(hammer, trip(rack.y, aim.y))
            .Scale(hammer, trip(1, 1.6f))
            .Rotation(
                hammer,
                {{kGrab, 0}, {kMatch - 0.05f, -40}, {kMatch + 0.1f, 55, Ease::InBack}, {kBlast - 0.5f, 0}});
    }

    SceneObject& m_Scene;
    const Lesson& m_Lesson;
    AnimationClip m_Clip{kLength};
    SceneObject* m_Pieces = nullptr;
    Vec2 m_From{0}, m_To{0}, m_Bread{0}, m_LastBlasted{0};
};

}  // namespace

// `page` indexes the table directly, so it must be from 0 to kGuidePages - 1.
void AddGuideScene(SceneObject& scene, int page) {
    LessonBuilder(scene, kLessons[page]).Build();
}

}  // namespace crumbtrail
