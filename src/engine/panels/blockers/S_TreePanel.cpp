/*
 * Answers each layer that a tree loses with an effect and a sound, and once Defence is 0 puts a
 * new piece into the cell. The piece's type is a weighted draw from the table row that the stage's
 * setting picks, or Normal without a table.
 */
#include "engine/panels/blockers/S_TreePanel.h"

#include "engine/board/Board.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/ItemManager.h"
#include "pieces/effects/EffectManager.h"
#include "platform/scene/Random.h"

namespace crumbtrail {

namespace {

using enum ItemType;
/// By the columns of the table.
constexpr ItemType kFruits[S_TreeData::kColumns] = {Normal,  Line_X,    Line_Y,   Line_C,    Bomb,
                                                    Rainbow, Donut,     Spiral,   JellyBear, TimeBomb,
                                                    Mystery, Chameleon, JellyMon, Ghost,     Key};

ItemType DrawFruit(const S_TreeData& table, int row) {
    // Each column takes up as many numbers as its weight. With weights 3, 2 and so on, a draw of 4
    // drops to 1 and then to -1, which picks the second column. A draw that outlasts the whole row
    // gives Normal.
    int draw = Random::Int(0, table.total[row]);
    for (int column = 0; column < S_TreeData::kColumns; ++column) {
        draw -= table.List_Prob[row][column];
        if (draw < 0) return kFruits[column];
    }
    return Normal;
}

}  // namespace

void S_TreePanel::OnLayerLost(Vec3 place) {
    EffectManager::Instance->S_TreeEffect(place);
    PlayEffect("coinbox_destroy");
    if (Defence == 0) S_TreeItemCreate();
}

void S_TreePanel::S_TreeItemCreate() {
    const std::optional<S_TreeData>& table = ItemManager::Instance->m_S_TreeData;
    const ItemType fruit =
        table ? DrawFruit(*table, static_cast<int>(m_Board->m_CSD->S_Tree_SettingType)) : Normal;
    m_Board->GenItem(fruit, ItemManager::ColorFor(fruit, ColorType::Rnd));
}

}  // namespace crumbtrail
