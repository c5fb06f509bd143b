// The palette's groups and entries, and where they stand.

#include <variant>

#include "editor/layout/EditorLook.h"
#include "editor/palette/CompManager.h"
#include "editor/palette/CompPicture.h"
#include "foundation/stage/Stage.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/input/Collider.h"
#include "platform/scene/UiPanel.h"

namespace crumbtrail {
namespace {

using Piece = std::pair<ItemType, ColorType>;
using Plate = std::pair<PanelType, int>;
using Entries = std::vector<std::variant<Piece, Plate, DROP_DIR, EtcType>>;

// The caption also names the button's object. `entries` must hold at least one value, because the
// group's `OnFirstFrame` shows the front one; their order is the order in the fly-out, from the
// top down.
struct Group {
    const char* caption;
    Entries entries;
};

struct Section {
    const char* heading;
    std::vector<Group> groups;
};

constexpr int kColumns = 6;
// Entries are 60 wide and high, so this leaves 8 between columns and 25 between rows. The caption
// goes into that lower gap, centred 10 below the button's edge.
constexpr Vec2 kPitch{68, 85};
constexpr float kHeadingHeight = 36;
constexpr float kEntrySize = CompManager::kEntrySize;

// `Rnd` goes in first, so the group's button starts with the piece of any colour; the numbered
// colours follow from 1.
Entries InEveryColor(ItemType type) {
    Entries entries{Piece{type, ColorType::Rnd}};
    for (int color = 1; color <= kColorCount; ++color) entries.push_back(Piece{type, ColorType{color}});
    return entries;
}

// The pieces carry `ColorType::None`, and a lookup through `GetItemComp` must pass the same colour
// to find them.
Entries Colorless(std::initializer_list<ItemType> types) {
    Entries entries;
    for (const ItemType type : types) entries.push_back(Piece{type, ColorType::None});
    return entries;
}

/// Each kind with every defence from `first` to `last`, which may count down.
Entries Strengths(std::initializer_list<PanelType> types, int first, int last) {
    Entries entries;
    // The loop ends one step past `last`, so both directions include `last`. For 3 to 1 the step
    // is -1 and the defences are 3, 2, 1, ending at 0; four cakes thus make 12 entries. Equal
    // bounds give one entry per kind.
    const int step = first <= last ? 1 : -1;
    for (const PanelType type : types) {
        for (int defence = first; defence != last + step; defence += step)
            entries.push_back(Plate{type, defence});
    }
    return entries;
}

// A defence of -1 stands for "no strength": `PanelCaption` then leaves the number out. With both
// bounds at -1, `Strengths` adds one entry per kind.
Entries Unbreakable(std::initializer_list<PanelType> types) {
    return Strengths(types, -1, -1);
}

std::vector<Group> PieceGroups() {
    using enum ItemType;
    return {
        {"Plain", InEveryColor(Normal)},
        {"Row", InEveryColor(Line_X)},
        {"Column", InEveryColor(Line_Y)},
        {"Cross", InEveryColor(Line_C)},
        {"Bomb", InEveryColor(Bomb)},
        {"Butterfly", InEveryColor(Butterfly)},
        {"Rainbow", Colorless({Rainbow})},
        {"Bonus", Colorless({BonusCross, BonusBomb})},
        {"Donut", Colorless({Donut})},
        {"Spiral", Colorless({Spiral})},
        {"Ghost", Colorless({Ghost})},
        {"Food",
         Colorless({Misson_Food1, Misson_Food2, Misson_Food3, Misson_Food4, Misson_Food5, Misson_Food6})},
        {"Time bomb", InEveryColor(TimeBomb)},
        {"Mystery", InEveryColor(Mystery)},
        {"Chameleon", InEveryColor(Chameleon)},
        {"Key", InEveryColor(Key)},
        {"Bear", InEveryColor(JellyBear)},
        {"Monster", InEveryColor(JellyMon)},
    };
}

std::vector<Group> PanelGroups() {
    using enum PanelType;
    // Crackers and rings keep a colour number in their defence. Their range begins at `Rnd`, so
    // the entry of any colour comes first and is the one on the button at the start.
    constexpr int kAnyColor = static_cast<int>(ColorType::Rnd);
    return {
        {"Ground", Unbreakable({Default_Full, Default_Empty, Creator_Empty})},
        {"Wall", Unbreakable({Fixed_Block})},
        {"Wafer", Strengths({Wafer_floor}, 1, 3)},
        {"Jam", Unbreakable({Jam})},
        {"Stele", Strengths({Stele}, 1, 5)},
        {"Cover", Strengths({Stele_Hide}, 1, 3)},
        {"Bread", Strengths({Bread_Block}, 1, 5)},
        {"Cracker", Strengths({Cracker}, kAnyColor, 1)},
        {"Ice cream", Strengths({IceCream_Block}, 1, 3)},
        {"Ice maker", Unbreakable({IceCream_Creator})},
        {"Cake", Strengths({Cake_A, Cake_B, Cake_C, Cake_D}, 3, 1)},
        {"Item tree", Strengths({S_Tree}, 1, 5)},
        {"Jewel tree", Strengths({JewelTree_A, JewelTree_B, JewelTree_C, JewelTree_D}, 1, 1)},
        {"Ring", Strengths({Ring}, kAnyColor, 1)},
        {"Magic", Unbreakable({MagicColor})},
        {"Lolly", Strengths({Lolly_Cage}, 1, 3)},
        {"Ice cage", Strengths({Ice_Cage}, 1, 3)},
        {"Bottle", Strengths({Bottle_Cage}, 1, 6)},
        {"Belt", Unbreakable({ConveyerBelt})},
        {"Warp", Unbreakable({Warp_In, Warp_Out})},
        {"Creator", Unbreakable({Creator_Food, Creator_Sprial, Creator_TimeBomb, Creator_Key,
                                 Creator_Food_Sprial, Creator_Food_TimeBomb, Creator_Sprial_TimeBomb,
                                 Creator_Key_Food, Creator_Key_TimeBomb})},
        {"Food exit", Unbreakable({FoodArrive})},
        {"Bear start", Unbreakable({JellyBearStart})},
    };
}

std::vector<Section> Sections() {
    using enum DROP_DIR;
    return {{"Pieces", PieceGroups()},
            {"Panels", PanelGroups()},
            {"Markers", {{"Drop", {U, D, L, R, List}}, {"Focus", {EtcType::Focus}}}}};
}

/// Puts the component for one value of the table on an object.
struct AddComp {
    SceneObject& object;

    // `std::visit` needs an overload for each alternative of `Entries`, all with the same return
    // type, hence `Comp&`. A new kind of value does not compile until it has one here.
    Comp& operator()(Piece piece) const { return object.Add<ItemComp>(piece.first, piece.second); }
    Comp& operator()(Plate plate) const { return object.Add<PanelComp>(plate.first, plate.second); }
    Comp& operator()(DROP_DIR dir) const { return object.Add<DropComp>(dir); }
    Comp& operator()(EtcType type) const { return object.Add<EtcComp>(type); }
};

// Used for the button and for the entries of its fly-out alike: the group tells them apart by the
// object passed along. The handler holds references, so both object and group must live as long as
// the collider can report clicks.
void SendClicks(SceneObject& object, CompManager& group) {
    auto& area = object.Add<Collider>(Vec2{kEntrySize});
    // Right clicks must arrive too, since they open and close the fly-out.
    area.m_AnyButton = true;
    area.m_Clicked.Join(
        [&object, &group](const PointerEvent& event) { group.EventPointerClick(object, event.button); });
}

void AddFlyOut(CompManager& group, const Entries& entries) {
    // Beside the button and hanging from it, unless that would leave the screen.
    const float height = kEntrySize * entries.size();
    // The distance from the button's centre down to the lower edge of the screen, with the canvas
    // origin at the middle of the screen.
    const float room = group.Object().LocalPosition().y + kEditorScreen.y / 2;
    // The first value lines up the tops of fly-out and button, the second puts the fly-out's foot
    // on the screen's edge; the higher one wins. Seven entries are 420 high: with a room of 500
    // the centre is max(-180, -290) = -180, with a room of 300 it is max(-180, -90) = -90.
    const float centre = std::max((kEntrySize - height) / 2, height / 2 - room);
    // `CompManager::OnCreate` finds this child by its name, sizes its sprite by the number of
    // children and registers their entries. The name must match, and the children must be there
    // before it runs.
    SceneObject& flyOut = group.Object().AddChild("Extension", {kEntrySize + 2, centre});
    flyOut.Add<UiPanel>(1);
    flyOut.Add<SpriteRenderer>("editor_fly_out");
    // Closed, in step with `m_ShowExtention`, which starts as false.
    flyOut.SetActive(false);

    // The centre of the top entry, measured from the fly-out's centre: 180 for seven entries, and
    // the last one ends at -180.
    float y = (height - kEntrySize) / 2;
    for (const auto& value : entries) {
        SceneObject& entry = flyOut.AddChild("Entry", {0, y});
        // The component has to exist before the picture, which is filled from it.
        const Comp& comp = std::visit(AddComp{entry}, value);
        CompPicture::AddTo(entry, "Image", kEntrySize - 8).Show(&comp);
        SendClicks(entry, group);
        y -= kEntrySize;
    }
}

void AddGroup(SceneObject& canvas, const Group& data, Vec2 position) {
    SceneObject& button = canvas.AddChild(data.caption, position);
    // The same limit as for the right click, which opens a fly-out from two entries on.
    button.Add<SpriteRenderer>(data.entries.size() > 1 ? "editor_slot_more" : "editor_slot");
    SceneObject& selected = button.AddChild("Selected");
    selected.Add<SpriteRenderer>("editor_selected");
    selected.SetActive(false);
    auto& group = button.Add<CompManager>(selected, CompPicture::AddTo(button, "Image", kEntrySize - 10));
    AddEditorCaption(button, data.caption, {0, -kEntrySize / 2 - 10}, kPitch.x - 2);
    SendClicks(button, group);
    // A group with a single entry gets a fly-out as well, because the manager reads its entries
    // from there.
    AddFlyOut(group, data.entries);
}

}  // namespace

// Stacks the sections downwards from `topLeft`; y grows upwards, so `corner` sinks by the heading
// and then by the rows of buttons.
void AddPalette(SceneObject& canvas, Vec2 topLeft) {
    Vec2 corner = topLeft;
    for (const Section& section : Sections()) {
        AddEditorHeading(canvas, section.heading, corner + Vec2{4, -kHeadingHeight / 2});
        corner.y -= kHeadingHeight;
        int index = 0;
        for (const Group& group : section.groups) {
            const int row = index / kColumns;
            // The centre of the button, relative to the corner below the heading. Index 8 is row
            // 1, column 2: x = 2.5 * 68 = 170, y = -85 - 30 = -115.
            const Vec2 place{(index % kColumns + 0.5f) * kPitch.x, -row * kPitch.y - kEntrySize / 2};
            AddGroup(canvas, group, corner + place);
            ++index;
        }
        // Rounded up, so a row that is partly filled takes its full height: 23 groups give 28 / 6
        // = 4 rows.
        const int rows = (index + kColumns - 1) / kColumns;
        corner.y -= rows * kPitch.y;
    }
}

}  // namespace crumbtrail
