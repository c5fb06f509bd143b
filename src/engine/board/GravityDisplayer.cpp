/*
 * Moves and fades a cell's drop arrow, and hands the wave on to the cells that its board feeds.
 * `AddTo` ties arrow, displayer and `Board` together. `Play` starts the cell's one routine, which
 * part way through plays the next arrows with a copy of the trail. `Play`, `Disable` and `Hide`
 * share `AnimationRoutine` and stop it first, so that a run and a fade do not fight over the
 * opacity.
 */
#include "engine/board/GravityDisplayer.h"

#include "engine/board/Board.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/Time.h"
#include "platform/tween/Curve.h"

namespace crumbtrail {
namespace {

constexpr float kDuration = 0.8f;
constexpr float kPassOnTime = 0.15f * kDuration;
constexpr float kFadeTime = 0.3f;
constexpr float kTravel = 0.52f;
constexpr Vec3 kOffset{0, 0, GravityDisplayer::kArrowDepth};

/// By `DROP_DIR`.
constexpr const char* kDropDirections[] = {"drop_arrow_u", "drop_arrow_d", "drop_arrow_l", "drop_arrow_r"};
const Curve kAlphaCurve{{0, 0}, {0.25f, 0.9f}, {0.55f, 0.9f}, {1, 0}};
const Curve kPositionCurve{{0, 0}, {0.4f, 0.3f}, {1, 1}};

}  // namespace

GravityDisplayer& GravityDisplayer::AddTo(SceneObject& cell) {
    SpriteRenderer& arrow = cell.AddChild("DropArrow").Add<SpriteRenderer>();
    // A hole plays its arrow like every cell, but shows the scenery through it (see `EmptyPanel`).
    arrow.m_Maskable = true;
    auto& displayer = cell.Add<GravityDisplayer>();
    displayer.target = &arrow;
    displayer.m_Board = cell.Get<Board>();
    displayer.m_Board->m_GravityDisplayer = &displayer;
    displayer.Hide();
    return displayer;
}

// The direction names the side a piece comes from, so the arrow goes the other way: `U` travels
// 0.52 down.
Vec3 GravityDisplayer::GetDropPosition(DROP_DIR dir) {
    switch (dir) {
        case DROP_DIR::U: return {0, -kTravel, 0};
        case DROP_DIR::D: return {0, kTravel, 0};
        case DROP_DIR::L: return {kTravel, 0, 0};
        case DROP_DIR::R: return {-kTravel, 0, 0};
        default: return Vec3{0};
    }
}

void GravityDisplayer::OnEnable() {
    Item::OnItemClick->Join(this, [this](Item* item) { OnClickItem(item); });
}

void GravityDisplayer::OnDisable() {
    Item::OnItemClick->Leave(this);
    Hide();
}

void GravityDisplayer::Play(Trail trail) {
    AnimationRoutine.Stop();
    target->m_Sprite = kDropDirections[static_cast<int>(m_Board->Drop_Dir())];
    AnimationRoutine =
        StartRoutine(RunAnimation(GetDropPosition(m_Board->Drop_Dir()), trail.set(m_Board->Index())));
}

// Stopped within its first 0.12 s, an arrow has not yet started the next ones, so the wave ends
// here too.
void GravityDisplayer::Disable() {
    AnimationRoutine.Stop();
    if (target->m_Color.a > 0) AnimationRoutine = StartRoutine(Co_Fade());
}

void GravityDisplayer::Hide() {
    AnimationRoutine.Stop();
    SetOpacity(0);
}

Routine GravityDisplayer::RunAnimation(Vec3 travel, Trail trail) {
    // A fixed panel keeps its arrow unseen, yet the routine runs on, so the wave still gets past
    // the cell.
    const bool shown = !m_Board->IsPanelFixed();
    bool passedOn = false;
    for (float time = 0; time < kDuration; time += Time::Delta()) {
        if (shown) {
            SetOpacity(kAlphaCurve.Evaluate(time / kDuration));
            target->Object().SetLocalPosition(kOffset + travel * kPositionCurve.Evaluate(time / kDuration));
        }
        // Happens once, in the first frame after 0.15 * 0.8 = 0.12 s, while this arrow is still on
        // its way.
        if (time > kPassOnTime && !std::exchange(passedOn, true)) {
            for (Board* fed : m_Board->GravityReference()) {
                if (!trail[fed->Index()]) fed->m_GravityDisplayer->Play(trail);
            }
        }
        co_await NextFrame{};
    }
    // The last frame falls short of the curve's end and would leave a faint arrow.
    SetOpacity(0);
}

Routine GravityDisplayer::Co_Fade() {
    const float start = target->m_Color.a;
    for (float time = 0; time < kFadeTime; time += Time::Delta()) {
        if (!m_Board->IsPanelFixed()) SetOpacity(start * (1 - time / kFadeTime));
        co_await NextFrame{};
    }
    SetOpacity(0);
}

void GravityDisplayer::SetOpacity(float opacity) {
    target->m_Color.a = opacity;
}

}  // namespace crumbtrail
