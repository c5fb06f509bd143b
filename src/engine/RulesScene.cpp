#include "engine/RulesScene.h"

#include "engine/board/Border.h"
#include "engine/board/GravityDisplayer.h"
#include "engine/match/MatchManager.h"
#include "engine/missions/MissionManager.h"
#include "engine/panels/PanelManager.h"
#include "engine/panels/machines/Portal.h"
#include "foundation/game/GameManager.h"
#include "pieces/ItemManager.h"
#include "pieces/abilities/AbilityManager.h"
#include "pieces/effects/EffectManager.h"

namespace crumbtrail {

MatchManager& AddRules(SceneObject& root, GameManager& game) {
    SceneObject& rules = root.BuildChild("Rules", [&game](SceneObject& object) {
        object.SetCamera(game.MatchCamera);
        auto& match = object.Add<MatchManager>();
        object.Add<MissionManager>();
        object.Add<PanelManager>();
        object.Add<ItemManager>();
        object.AddChild("Abilities").Add<AbilityManager>();
        object.AddChild("Effects").Add<EffectManager>();

        match.GameField = &object.AddChild("GameField");
        match.m_Border = &Border::AddTo(*match.GameField);
        AddEdgeMasks(*match.GameField);
        // The arrows of the outer cells travel past the grid's edge, which cuts them away as it does the
        // pieces; the holes cut away the rest (see `EmptyPanel`).
        AddEdgeMasks(*match.GameField, GravityDisplayer::kArrowMaskDepth);
        game.m_StageStarter = &match;
    });
    return *rules.Get<MatchManager>();
}

}  // namespace crumbtrail
