#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SceneStatic.h"
#include "platform/tween/Tween.h"
#include "screens/tutorial/TutorialInfo.h"

namespace crumbtrail {

class Collider;
class Label;
class SpriteRenderer;
class UIMask;

/// Lays pages over a running stage: a dark layer with holes, the chef's speech, and a finger or an arrow.
class TutorialManager : public Component {
public:
    static inline SceneStatic<TutorialManager*> Instance;
    /// Builds the layer below `canvas`.
    static TutorialManager& AddTo(SceneObject& canvas);

    void OnCreate() override;

    /// Arms the page that waits for the stage's first full jelly monster.
    void Tutorial_Stage_Init();
    /// Runs the stage's pages in that range, in the order of the file. False if there are none.
    bool Tutorial_Start(int stage, int start_page, int end_page);
    /// Null if there is no such page.
    TutorialInfo* GetTutorialInfo(int stage, int page);
    /// Ends the page shown. The next follows when the board is at rest.
    void Tutorial_End();
    void OnClick_Next() { Tutorial_End(); }
    void OnClick_Skip();
    /// Ends a run without a trace, for a stage that is left or started again.
    void Abandon();

    /// A run is going on, also between two of its pages.
    bool isTutorial = false;
    std::vector<TutorialInfo> List_TutoInfo;
    const TutorialInfo* CurrentInfo = nullptr;

    // Set by the layout.
    SceneObject* Root = nullptr;
    Collider* m_Shield = nullptr;
    SpriteRenderer* Finger = nullptr;
    SceneObject* Arrow = nullptr;
    SceneObject* TalkBox = nullptr;
    Label* m_Speech = nullptr;
    SceneObject *Btn_Next = nullptr, *Btn_Skip = nullptr;
    SceneObject* Character = nullptr;

private:
    void Tutorial_Set();
    void Tutorial_Init(bool pageinit);
    Routine Co_Tutorial_End();
    void ClearPage();
    void ForgetRun();

    void ShowSpeech();
    // These two add the middle of every hole that is to be touched.
    void UncoverCells(std::vector<Vec2>& touchPoints);
    void UncoverTargets(std::vector<Vec2>& touchPoints);
    void Uncover(Vec2 centre, Vec2 size, bool framed);
    void PointArrowAt(Vec2 centre, float height);
    void ShowFinger(const std::vector<Vec2>& touchPoints);
    void ShowButtons(bool withNext);

    std::vector<const TutorialInfo*> List_CurrentInfo;
    std::size_t CurrentInfoIndex = 0;  ///< The next page of the run.
    std::vector<UIMask*> List_Mask;
    float originalCharPosY = 0;
    Sequence Finger_Seq;
    RoutineHandle m_PageChange;
};

}  // namespace crumbtrail
