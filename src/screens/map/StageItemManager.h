#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneStatic.h"

namespace crumbtrail {

class MapView;
class MotionPath;
class ParticleSystem;
class StageItem;

/// The model of the world map: the stages' buttons, the truck on the newest stage reached, and what follows a
/// clear: stars, gold box, the truck's move and the next stage. Stages count from 0 here.
class StageItemManager : public Component {
public:
    static inline SceneStatic<StageItemManager*> Instance;

    /// Loads the truck's place and makes every button anew.
    void Init();
    /// The map has become the current screen.
    void EnterWorldMap();
    /// Puts the truck and the view on the newest stage, unless the player comes back from somewhere else.
    void MyPostionSetting();
    /// The same, wherever the player comes from.
    void returnmypostion();

    /// Shows `cnt` stars on the played stage's button, and goes on to its gold box and the truck's move.
    void StageSartSetting(int cnt);
    /// Moves the truck to the next stage, if the newest is not the last.
    void NextStageMove();
    /// The same. At the last stage it only ends the showing of the clear.
    void CharactermoveStart();
    /// The first-run shortcut: settles the clear and starts the next stage without showing the map. After the
    /// last stage it goes to the map.
    void DirNextStage();
    void laststageitemhck() { laststagechk = TotalnowStage >= MaxStage - 1; }

    // A first clear's gold box stays owed in the save from the result until its gold is paid, so that a
    // program that ends in between does not lose it.
    /// The newest stage has just been cleared for the first time.
    void OweGoldBox();
    /// The gold of the owed box has been paid.
    static void GoldBoxPaid();
    /// Opens a box that is still owed from an earlier visit, if there is one. For the map at rest.
    void OpenOwedGoldBox();

    void OnCreate() override;

    // Set by the scene.
    SceneObject* Character = nullptr;  ///< The truck.
    SceneObject* worldmap = nullptr;
    std::vector<SceneObject*> part;
    std::vector<MotionPath*> motionPath;
    ParticleSystem* arrivedeffect = nullptr;
    MapView* m_View = nullptr;

    int nowPart = 0;               ///< Of the stage being played.
    int nowplaystage = 0;          ///< The stage last selected or played.
    int Gold = 0;                  ///< In the gold box being opened.
    int NeedStar = 0;              ///< At a gateway.
    int rewardstar = 0;            ///< Stars to show on the played stage's button.
    bool goldboxchk = false;       ///< A gold box is being opened.
    bool nextplaychk = false;      ///< The stage being played is the newest one.
    bool stageclickchk = false;    ///< An older stage was selected: the view stays on return.
    bool carportclick = false;     ///< The garage was opened: the same for one return.
    bool stagestarchange = false;  ///< A replay raised the stars of an older stage.
    bool laststagechk = false;
    bool playExitchk = false;  ///< The result was left by exit: the truck moves, but no stage starts.

    std::vector<int> StageCount;  ///< Stage points on each part's path: one more than it has buttons.
    int MaxStage = 0;
    // The newest stage reached: its part, its place in that part, and its place on the whole map.
    int CurrentPart = 0;
    int CurrentStage = 0;
    int TotalnowStage = 0;
    std::vector<StageItem*> GoldBoxStage;  ///< The buttons whose box is still closed.
    std::vector<StageItem*> TotalStage;

private:
    void LoadPlace();
    void StageSetting();
    void AddButton(int partIndex, Vec2 position);
    void ShowProgress(StageItem& button);
    bool IsAtPartEnd() const { return CurrentStage >= StageCount[CurrentPart] - 1; }
    void AdvanceStage();
    void EnterNextPart();
    void StorePlace() const;

    /// Shows the part at the camera and its two neighbours.
    void PartSetting();
    Routine Co_WatchView();
    /// How far along the current part's path that stage of it lies.
    float StageUV(int stageInPart) const;
    void PutTruck(Vec2 world);
    void ParkTruck();
    void LookAtTruck();
    void HideArrival();

    Routine Co_ShowStars(StageItem* button);
    /// Takes the newest stage's box off the list and notes its gold. Null if it has none.
    StageItem* TakeGoldBox();
    /// The stage number of the box owed, or 0.
    static int OwedGoldBox();
    /// The closed box of that stage's button, if it still has one. Null otherwise.
    StageItem* ClosedBoxOf(int stage) const;
    void GoldBoxAchive();
    Routine moveCharacter();
    Routine Co_Drive();
    void PrepareNextStage();
    void NextStagePlay();

    RoutineHandle m_Watcher, m_Move;
    int m_OwedBox = 0;  ///< As the buttons were made.
};

}  // namespace crumbtrail
