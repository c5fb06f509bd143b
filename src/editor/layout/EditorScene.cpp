/*
 * Builds the editor's whole screen from constants in canvas units. BuildEditorScene sets up the
 * camera's canvas, puts the EditorManager on it and then adds the palette, grid, spawn lines,
 * counts, help, buttons and messages, each by a function of its own. The check boxes for whole
 * groups and the buttons call back into the manager, while the selection and status labels and the
 * grid's field start out empty.
 */
#include "editor/layout/EditorScene.h"

#include <fmt/core.h>

#include "editor/EditorManager.h"
#include "editor/cell/EBoard.h"
#include "editor/layout/CountText.h"
#include "editor/layout/EditorLook.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

namespace crumbtrail {
namespace {

// The coordinates suit a 1600 by 900 screen with 0 in the middle: the cards keep 10 units from its
// sides and from each other, so moving one edge means moving its neighbour's.
constexpr Rect kPaletteCard{{-790, -440}, {-362, 440}};
constexpr Rect kGridCard{{-352, -378}, {402, 376}};
constexpr Rect kSpawnCard{{412, 130}, {790, 440}};
constexpr Rect kCountCard{{412, -130}, {790, 120}};
constexpr Rect kHelpCard{{412, -352}, {790, -140}};
/// Where the text of the three cards on the right starts.
constexpr float kRightText = 426;

constexpr std::pair<const char*, const char*> kBindings[] = {
    {"Left button", "paint, or pick from the palette"},
    {"Right button", "erase, or unfold a palette group"},
    {"Left Ctrl + right", "erase a piece and leave none"},
    {"Drag a belt", "lay it in the way that it runs"},
    {"Wheel", "turn a belt's start or end"},
    {"Left Ctrl + wheel", "change a warp's number"},
};

void AddGrid(SceneObject& canvas) {
    AddEditorCard(canvas, kGridCard);
    // The centre of the top left cell, 24 inside the card: -352 + 24 + 40 = -288 and 376 - 24 - 40
    // = 312.
    const Vec2 firstCell{kGridCard.min.x + 24 + EBoard::kSize / 2, kGridCard.max.y - 24 - EBoard::kSize / 2};
    const float side = EBoard::kSize * kBoardSize;
    auto& holes = canvas.AddChild("Holes", firstCell + Vec2{1, -1} * (side - EBoard::kSize) / 2.f)
                      .Add<SpriteRenderer>("editor_empty_cell", Vec2{side});
    holes.m_Mode = SpriteRenderer::Mode::Tiled;
    canvas.AddChild("EditorField", firstCell);
    for (int line = 0; line < kBoardSize; ++line) {
        // 51 units from the centre puts a number 11 outside the cell, within the card's margin of
        // 24.
        const float along = line * EBoard::kSize, outside = EBoard::kSize / 2 + 11;
        AddEditorCaption(canvas, std::to_string(line), firstCell + Vec2{along, outside}, 20);
        AddEditorCaption(canvas, std::to_string(line), firstCell - Vec2{outside, along}, 20);
    }
}

Toggle& AddCheckBox(SceneObject& parent, std::string name, Vec2 position) {
    constexpr Vec2 kSize{27};
    SceneObject& box = parent.AddChild(std::move(name), position);
    box.Add<SpriteRenderer>("checkbox", kSize);
    SceneObject& tick = box.AddChild("On");
    tick.Add<SpriteRenderer>("checkbox_on", kSize);
    return box.Add<Toggle>(kSize, &tick);
}

Label& AddButtonFace(SceneObject& button, const char* sprite, const char* caption, Vec2 size, Color outline) {
    // The glossy buttons are drawn for a phone; at a smaller scale their round ends keep their shape.
    constexpr float kScale = 0.5f;
    // The scale sits on a child so that the caption keeps its size: a face of 120 by 62 is made at
    // 240 by 124 and shown at half.
    SceneObject& face = button.AddChild("Face");
    face.SetLocalScale(kScale);
    face.Add<SpriteRenderer>(sprite, size / kScale);
    return button.AddChild("Caption", {0, 3})
        .Add<Label>(caption, TextStyle{.size = size.y * 0.42f, .outline = 2.5f, .outlineColor = outline});
}

void AddSpawnLines(SceneObject& canvas, EditorManager& editor) {
    constexpr float kFirstBox = 544, kBoxPitch = 28, kAllBox = 510, kTopRow = 356, kRowPitch = 29;
    AddEditorCard(canvas, kSpawnCard);
    AddEditorHeading(canvas, "Spawn lines", {kRightText, 416});
    SceneObject& groups = canvas.AddChild("CheckGroups");

    constexpr Vec2 kSwitchSize{60, 40};
    AddEditorCaption(groups, "columns X / rows Y", {648, 415}, 130);
    SceneObject& axis = groups.AddChild("ToggleSwitch", {750, 413});
    // The name goes to the caption, which AddButtonFace returns, not to the face.
    AddButtonFace(axis, "button_teal", "X", kSwitchSize, Color::Hex(0x03454b)).Object().SetName("XroY");
    axis.Add<Toggle>(kSwitchSize, nullptr, nullptr, true);

    AddEditorCaption(groups, "all", {kAllBox, kTopRow + 25}, 30);
    for (int line = 0; line < kBoardSize; ++line) {
        AddEditorCaption(groups, std::to_string(line), {kFirstBox + line * kBoxPitch, kTopRow + 25}, 20);
    }
    SceneObject& allToggles = groups.AddChild("AllCheckGroups");
    for (int index = 0; index < EditorManager::kGroupCount; ++index) {
        const EditorManager::SpawnGroup& group = EditorManager::kSpawnGroups[index];
        // Rows go down by 29 from 356; an eighth would lie at 153, the last that fits above the
        // card's lower edge at 130.
        const float y = kTopRow - index * kRowPitch;
        AddEditorText(groups, group.caption, {kRightText - 4, y}, 72, 14);
        // The index is copied because the loop goes on changing it; the editor is held by
        // reference and has to outlive the box.
        AddCheckBox(allToggles, group.allToggleName, {kAllBox, y}).m_Changed.Join([&editor, index](bool) {
            editor.clickAllCheckToggle(index);
        });
        SceneObject& row = groups.AddChild(group.objectName, {kFirstBox, y});
        for (int line = 0; line < kBoardSize; ++line)
            AddCheckBox(row, std::to_string(line), {line * kBoxPitch, 0});
    }
}

void AddCounts(SceneObject& canvas) {
    AddEditorCard(canvas, kCountCard);
    AddEditorHeading(canvas, "On the grid", {kRightText, 96});
    // CountText hangs from its top left corner, so this reaches x 788 and y -120, just inside the
    // card.
    canvas.AddChild("TextInfo", {kRightText, 78}).Add<CountText>(Vec2{362, 198});
}

void AddHelp(SceneObject& canvas) {
    AddEditorCard(canvas, kHelpCard);
    AddEditorHeading(canvas, "Mouse and keys", {kRightText, -164});
    float y = -196;
    for (const auto& [input, effect] : kBindings) {
        AddEditorText(canvas, input, {kRightText, y}, 128, 15);
        AddEditorText(canvas, effect, {kRightText + 132, y}, 224, 15, kEditorDimText);
        // Six bindings end at -326; a seventh would touch the card's edge at -352.
        y -= 26;
    }
}

void AddButtons(SceneObject& canvas, EditorManager& editor) {
    constexpr Vec2 kSize{120, 62};
    const auto add = [&canvas, kSize](const char* name, float x, const char* sprite, Color outline,
                                      Action action) {
        SceneObject& button = canvas.AddChild(name, {x, -400});
        AddButtonFace(button, sprite, name, kSize, outline);
        button.Add<Button>(kSize, std::move(action));
    };
    add("New", 473, "button_pink", Color::Hex(0x8f1f50), [&editor] { editor.NewStage(); });
    add("Save", 601, "button_orange", Color::Hex(0x933a04), [&editor] { editor.SaveStage(); });
    add("Play", 729, "button_green", Color::Hex(0x1f6116), [&editor] { editor.PlayGame(); });
}

void AddMessages(SceneObject& canvas, int stage, int set) {
    const float left = kGridCard.min.x + 6;
    // The c format turns the sum back into a letter, since adding an int to 'A' gives an int: set
    // 2 prints C.
    AddEditorText(canvas, fmt::format("Stage {}, set {:c}", stage, 'A' + set), {left, 410}, 340, 32);
    // The box runs from 16 to 396, clear of the stage text, which ends at -6.
    canvas.AddChild("Selection", {kGridCard.max.x - 196, 406})
        .Add<Label>("", TextStyle{.size = 22, .color = kEditorDimText, .align = TextAlign::Right},
                    Vec2{380, 40});
    canvas.AddChild("Status", {kGridCard.Centre().x, -412})
        .Add<Label>("", TextStyle{.size = 19, .align = TextAlign::Left}, Vec2{kGridCard.Size().x - 12, 58});
}

}  // namespace

void BuildEditorScene(SceneObject& root, int stage, int set) {
    Scene::Current().SetScreenSize(kEditorScreen);
    Scene::Current().SetBackdrop(Color::Hex(0x0b4a55));
    SceneObject& canvas = root.AddChild("Camera").Add<Camera>().AddCanvas(root, "EditorManager");
    // Comes before the parts below, as the spawn lines and buttons hold on to it; its constructor
    // therefore runs while those children do not exist yet.
    auto& editor = canvas.Add<EditorManager>(stage, set);

    AddEditorCard(canvas, kPaletteCard);
    AddPalette(canvas, Vec2{kPaletteCard.min.x + 10, kPaletteCard.max.y - 8});
    AddGrid(canvas);
    AddSpawnLines(canvas, editor);
    AddCounts(canvas);
    AddHelp(canvas);
    AddButtons(canvas, editor);
    AddMessages(canvas, stage, set);
}

}  // namespace crumbtrail
