// How the tutorial's layer is built, and how a page is laid out on it.

#include "engine/match/MatchManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/scene/Camera.h"
#include "platform/scene/UiPanel.h"
#include "platform/system/Log.h"
#include "screens/kit/Look.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/stage/UI_ThreeMatch.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UIMask.h"

namespace crumbtrail {

namespace {

/// Over the stage screen, under the pop-ups.
constexpr int kLayerDepth = 10;
/// In front of the holes, which lie at -1.
constexpr float kSpeechZ = -2, kPointerZ = -10;
constexpr int kNextText = 23, kSkipText = 301, kLastPageText = 303;
constexpr Vec2 kButtonSize{184, 76};
/// By `CharactorPosition`.
constexpr float kCharacterX[] = {-226, -22, 226};

// The frame is a child of the hole. Uncover finds it there and sizes it, or switches it off, at
// each use.
const Prefab PF_Mask("Mask", [](SceneObject& object) {
    object.Add<UIMask>();
    AddPicture(object, "hole_frame");
});

Vec2 ToVec2(std::array<float, 2> pair) {
    return {pair[0], pair[1]};
}

// Finds the object that a page points at, or null if the screen keeps no list or nothing fits. The
// index must match exactly, while a listed stage or page of `kAny` fits all. The first fit wins,
// so an entry for stage 5 has to stand before one with the same index for any stage.
SceneObject* FindTarget(const TutorialInfo& page, const TargetInfo& wanted) {
    if (wanted.type != UIType::ThreeMatch && wanted.type != UIType::Popup) return nullptr;
    const auto& targets = wanted.type == UIType::Popup ? Popup_Manager::INSTANCE().List_Tutorial_Target
                                                       : UI_ThreeMatch::Instance->List_Tutorial_Target;
    const auto fits = [](int listed, int number) {
        return listed == number || listed == TutorialTarget::kAny;
    };
    for (const TutorialTarget& target : targets) {
        if (target.Index == wanted.index && fits(target.Stage, page.m_Stage) &&
            fits(target.Page, page.m_Page)) {
            return target.Obj;
        }
    }
    return nullptr;
}

void AddTalkBox(TutorialManager& tutorial) {
    SceneObject& box = tutorial.Root->AddChild("TalkBox");
    box.SetLocalZ(kSpeechZ);
    tutorial.TalkBox = &box;
    tutorial.Character = &AddIcon(box, "chef_talk", {0, 150}, 280).Object();
    AddPlate(box, "speech_bubble", {0, 18}, {680, 228});
    tutorial.m_Speech = &AddLabel(box, "", BodyText(32), {0, 36}, {620, 156});
    // The buttons keep a reference to the manager, which holds because they live below its own
    // object. Their place of {0, 0} is provisional: ShowButtons sets it for each page.
    const auto addButton = [&](const char* name, ButtonColor color, void (TutorialManager::*act)()) {
        return &AddButton(box, name, color, {0, 0}, kButtonSize, [&tutorial, act] {
                    (tutorial.*act)();
                }).Object();
    };
    tutorial.Btn_Next = addButton("Btn_Next", ButtonColor::Green, &TutorialManager::OnClick_Next);
    tutorial.Btn_Skip = addButton("Btn_Skip", ButtonColor::Orange, &TutorialManager::OnClick_Skip);
}

void AddPointers(TutorialManager& tutorial) {
    tutorial.Finger = &AddPicture(*tutorial.Root, "hand_pointer");
    // The pivot is a fraction of the picture, so the offset from its middle is divided by its
    // size. For a picture of 140 by 180 it would be 0.5 - 0.2 = 0.3 across and 0.5 + 0.3 = 0.8 up.
    // Placing the finger then places its tip.
    tutorial.Finger->m_Pivot = Vec2{0.5f} + Vec2{-28, 54} / tutorial.Finger->Size();  // The fingertip.
    tutorial.Arrow = &AddIcon(*tutorial.Root, "icon_arrow_up", {0, 0}, 96).Object();
    tutorial.Arrow->Get<SpriteRenderer>()->m_Color = kGold;
    for (SceneObject* pointer : {&tutorial.Finger->Object(), tutorial.Arrow}) {
        pointer->SetLocalZ(kPointerZ);
        pointer->SetActive(false);
    }
}

}  // namespace

TutorialManager& TutorialManager::AddTo(SceneObject& canvas) {
    // OnCreate reads the position of `Character`, so the whole layout is made inside the build
    // callback.
    SceneObject& layer = canvas.BuildChild("Tutorial", [](SceneObject& object) {
        auto& tutorial = object.Add<TutorialManager>();
        tutorial.Root = &object.AddChild("TutorialRoot");
        tutorial.Root->SetActive(false);
        tutorial.Root->Add<UiPanel>(kLayerDepth);
        // The shield catches the pointer over the whole screen, apart from the holes that Uncover
        // adds to it. The dimmer is maskable so that the same holes show in the picture.
        tutorial.m_Shield = &tutorial.Root->Add<Collider>(kScreenSize);
        AddDimmer(*tutorial.Root).m_Maskable = true;
        AddTalkBox(tutorial);
        AddPointers(tutorial);
    });
    return *layer.Get<TutorialManager>();
}

void TutorialManager::ShowSpeech() {
    // The last page's exit left the box at -1000, so its height is set anew before it slides in
    // from the left.
    TalkBox->SetLocalXY({-700, CurrentInfo->m_TalkBox_Hight});
    TweenLocalMoveX(*TalkBox, 0, 0.15f).SetEase(Ease::OutSine);
    m_Speech->SetText(LocalText(CurrentInfo->m_TextTableIndex));

    const TutorialInfo::CharactorPosition place = CurrentInfo->m_CharacterPosition;
    // The enum's value is the index into `kCharacterX`: Left gives -226, Center -22 and Right 226.
    // Both must keep the same order. On the right the figure is mirrored.
    Character->SetLocalXY({kCharacterX[static_cast<int>(place)], originalCharPosY});
    Character->SetLocalScale({place == TutorialInfo::CharactorPosition::Right ? -1 : 1, 1});
}

void TutorialManager::UncoverCells(std::vector<Vec2>& touchPoints) {
    // The board is drawn by a camera of its own, so its measures are scaled by that camera's zoom.
    // With cells of 100 and a zoom of 0.8 a hole is 80 wide, and a field at (-300, 400) has its
    // first cell at (-240, 320).
    const float side = kCellSize * GameManager::Instance->MatchCamera->Zoom();
    const Vec2 firstCell = Vec2{MatchManager::Instance->GameField->Position()} / kCellSize * side;
    for (const BoardInfo& cell : CurrentInfo->List_MaskBoard) {
        // Coordinates count whole cells, so a fraction is dropped, while `addPos` is added
        // unscaled. Cell (2, 3) with a side of 80 and an `addPos` of (0, 10) gives (160, 250). The
        // y is then turned round: from (-240, 320) the centre is (-80, 70).
        const Vec2 downwards = glm::trunc(ToVec2(cell.coordinate)) * side + ToVec2(cell.addPos);
        const Vec2 centre = firstCell + Vec2{downwards.x, -downwards.y};
        Uncover(centre, Vec2{side}, false);
        if (cell.touch) touchPoints.push_back(centre);
    }
}

void TutorialManager::UncoverTargets(std::vector<Vec2>& touchPoints) {
    for (const TargetInfo& wanted : CurrentInfo->List_MaskTarget) {
        const SceneObject* target = FindTarget(*CurrentInfo, wanted);
        if (!target) {
            LogError("타겟을 찾지 못했습니다.!!");
            // The page goes on without this hole. If it was the only one to touch, the list stays
            // empty and the page gets its Next button, so the player is not stuck.
            continue;
        }
        // The holes are children of `Root`, so the target's position is converted to its space.
        const Vec2 centre = Root->ToLocal(target->Position());
        Uncover(centre, ToVec2(wanted.bound), true);
        if (wanted.touch) touchPoints.push_back(centre);
        // There is one arrow, so the last target that asks for it keeps it.
        if (wanted.arrow) PointArrowAt(centre, wanted.bound[1]);
    }
}

void TutorialManager::Uncover(Vec2 centre, Vec2 size, bool framed) {
    // Neighbouring holes overlap a little, or rounding would leave a dark hair between them.
    constexpr float kOverlap = 0.02f, kFrameMargin = 26;
    const Rect hole = Rect::Around(centre, size + kOverlap);
    // The object may come from the pool with the last page's values, so the scale, size and frame
    // are all set again. Tutorial_Set calls Build afterwards to apply them.
    UIMask& mask = *ObjectPool::Instance->GetObject<UIMask>(PF_Mask, *Root);
    mask.Object().SetLocalScale(1);
    mask.Object().SetLocalXY(hole.min);
    mask.size = hole.Size();
    auto& frame = *mask.Object().GetInChildren<SpriteRenderer>();
    frame.SetEnabled(framed);
    frame.m_Size = size + kFrameMargin;
    // The object's origin is the hole's lower left corner, so half the size brings the frame to
    // the middle. Its margin of 26 makes it stand out by 13 on each side.
    frame.Object().SetLocalXY(size / 2.f);
    List_Mask.push_back(&mask);
    m_Shield->m_Holes.push_back(hole);
}

void TutorialManager::PointArrowAt(Vec2 centre, float height) {
    constexpr float kGap = 50, kBounce = 20;
    const float side = CurrentInfo->m_ArrowBottom ? -1 : 1;
    // For a target 100 high at y 0, the arrow sits at 100 and bounces to 120, turned round to
    // point down. With `m_ArrowBottom` it sits at -100, bounces to -120 and points up.
    const float y = centre.y + side * (height / 2 + kGap);
    Arrow->SetActive(true);
    Arrow->SetLocalRotation(CurrentInfo->m_ArrowBottom ? 0 : 180);
    Arrow->SetLocalXY({centre.x, y});
    // An earlier target of the same page may have set the arrow moving already.
    KillTweens(*Arrow);
    TweenLocalMoveY(*Arrow, y + side * kBounce, 0.4f)
        .SetEase(Ease::InOutQuad)
        .SetLoops(kLoopForever, LoopStyle::Yoyo);
}

void TutorialManager::ShowFinger(const std::vector<Vec2>& touchPoints) {
    if (touchPoints.empty()) return;
    SceneObject& finger = Finger->Object();
    finger.SetActive(true);
    finger.SetLocalXY(touchPoints[0]);
    // A sequence killed during its fade leaves the finger partly or wholly transparent.
    finger.SetAlpha(1);
    if (touchPoints.size() < 2) return;
    Finger_Seq = Sequence(finger);
    // Drags from the first point to the second, fades out and starts over; further points are
    // ignored. This tween sets all three axes, so the depth has to be given again.
    Finger_Seq.Append(TweenLocalMove(finger, {touchPoints[1], kPointerZ}, 1).SetEase(Ease::Linear))
        .Append(TweenAlpha(finger, 0, 0.2f))
        .SetLoops(kLoopForever);
}

void TutorialManager::ShowButtons(bool withNext) {
    constexpr float kSideX = 100;
    const float y = CurrentInfo->m_BtnBottom ? -86 : -93;
    const auto show = [y](SceneObject& button, float x, int text) {
        button.SetActive(true);
        button.SetLocalXY({x, y});
        button.GetInChildren<Label>()->SetText(LocalText(text));
    };
    Btn_Next->SetActive(false);
    if (withNext)
        show(*Btn_Next, kSideX, CurrentInfoIndex == List_CurrentInfo.size() ? kLastPageText : kNextText);
    // Side by side, the buttons are 200 apart and 184 wide, which leaves a gap of 16. Without
    // Next, Skip takes its place on the right.
    show(*Btn_Skip, withNext ? -kSideX : kSideX, kSkipText);
}

}  // namespace crumbtrail
