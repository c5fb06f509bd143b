#pragma once

#include "editor/EditorManager.h"
#include "editor/EditorRun.h"
#include "editor/palette/CompManager.h"
#include "foundation/stage/DataManager.h"
#include "support/SceneTest.h"
#include "support/ScratchFolder.h"

namespace crumbtrail {

/// The editor on a scratch folder, driven through pointer, wheel and keys.
class EditorFixture : public SceneTest {
protected:
    static constexpr int kUnusedStage = 9007;
    static constexpr int kSet = 2;

    EditorFixture() : m_StageFolder(std::exchange(DataManager::Path_Stage, m_Folder.Path().string() + "/")) {}
    ~EditorFixture() override { DataManager::Path_Stage = m_StageFolder; }

    void Open(int stage = kUnusedStage) {
        StartEditor(*m_Runtime, stage, kSet);
        Step();
    }

    static EditorManager& Editor() { return *EditorManager::Instance; }
    static Stage& Record() { return Editor().CSD; }
    static std::string FilePath(int stage = kUnusedStage) { return DataManager::StageFilePath(stage, kSet); }
    static SceneObject& Named(std::string_view name) { return *Root().FindChild(name); }
    static std::string Status();
    static Vec2 At(int cell);
    /// A cell's record in short, such as "Default_Full Ice_Cage:2 Warp_In=4 | Normal Rnd".
    static std::string Cell(int cell);

    /// Unfolds the entry's group and clicks it.
    void Pick(const Comp* entry);
    void Pick(PanelType type, int defence = -1) { Pick(CompManager::GetPanelComp(type, defence)); }
    void Pick(ItemType type, ColorType color) { Pick(CompManager::GetItemComp(type, color)); }
    void Paint(std::initializer_list<int> path, PointerButton button = PointerButton::Left);
    void Erase(int cell) { Paint({cell}, PointerButton::Right); }
    void HoldControl(bool held);

    ScratchFolder m_Folder;

private:
    std::string m_StageFolder;
};

}  // namespace crumbtrail
