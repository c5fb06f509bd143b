/*
 * Lays out the garage: one large truck on the turntable, four small ones in a row, a bar of
 * buttons and the drag cursor. The screen is built in one go and switched off, then handed to the
 * game manager's list of screen roots. Along the way it fills in the pointers that the garage
 * manager and the screen root work with later, such as the truck list and the truck shop's button.
 */
#include "foundation/game/GameManager.h"
#include "platform/scene/Camera.h"
#include "screens/garage/CarPortManager.h"
#include "screens/garage/CarPortTruck.h"
#include "screens/garage/CursorManager.h"
#include "screens/garage/UI_CarPort.h"
#include "screens/kit/Look.h"

namespace crumbtrail {
namespace {

struct Bay {
    const char* picture;
    Vec2 at;
    float scale;
};

constexpr Bay kTurntable{"5", {0, -110}, 1};
// Spaced 176 apart and centred on the screen, so another bay means new positions for all.
constexpr Bay kBays[] = {{"1", {-264, -384}, 0.43f},
                         {"2", {-88, -384}, 0.43f},
                         {"3", {88, -384}, 0.43f},
                         {"4", {264, -384}, 0.43f}};
// A little smaller than the truck's 400 by 330 picture.
constexpr Vec2 kTruckSize{380, 300};
constexpr float kButtonRow = -548;

CarPortTruck& Park(SceneObject& canvas, const Bay& bay) {
    // The shadow hangs on the canvas and not on the truck, so it stays in the bay when the truck
    // moves and has to be scaled by hand. At 0.43 it lies about 68 below the bay's centre and
    // measures about 224 by 34.
    SpriteRenderer& shadow =
        AddPlate(canvas, "ui_glow", bay.at - Vec2{0, 158} * bay.scale, Vec2{520, 80} * bay.scale);
    shadow.m_Color = kDarkTeal.WithAlpha(0.6f);
    CarPortTruck& truck = CarPortTruck::AddTo(canvas, bay.at, bay.scale);
    // Replaces the first-grade picture that every new truck starts with.
    truck.m_sprIcon->m_Sprite = bay.picture;
    // The collider lets the cursor find the truck, and the script beside it gives the cursor the
    // truck's index.
    truck.Object().Add<Collider>(kTruckSize);
    truck.Object().Add<TruckScript>(truck);
    return truck;
}

SceneObject& AddBarButton(SceneObject& bar, const char* name, Sprite icon, int text, Action onClick) {
    SceneObject& button = bar.AddChild(name);
    AddPlate(button, "button_round_cream", {0, 28}, Vec2{112});
    AddIcon(button, icon, {0, 32}, 80);
    // Two lines, so that a long name wraps before it shrinks.
    AddText(button, text, OutlinedText(24), {0, -54}, {164, 50});
    button.Add<Button>(Vec2{150}, std::move(onClick));
    return button;
}

/// Spreads its shown children evenly, since the truck shop's button comes only later in the game.
class ButtonRow : public Component {
public:
    void OnAnimate() override {
        // Hidden buttons take no room: the width, less a margin of 20 on either side, is divided
        // among the shown ones only.
        const auto& buttons = Object().Children();
        const float step = (kScreenSize.x - 40) / std::ranges::count_if(buttons, &SceneObject::IsActive);
        // Starts half a step left of the margin, because the loop adds a step before it places a
        // button. With four shown, the centres lie 0.5, 1.5, 2.5 and 3.5 steps in from the margin.
        float x = 20 - kScreenSize.x / 2 - step / 2;
        for (SceneObject* button : buttons) {
            if (button->IsActive()) button->SetLocalXY({x += step, 0});
        }
    }
};

void AddButtons(SceneObject& canvas, CarPortManager& garage) {
    AddPlate(canvas, "bar_teal", {0, kButtonRow - 30}, {kScreenSize.x - 16, 236});
    // The row places its children in the order they are added here, from left to right.
    SceneObject& bar = canvas.AddChild("Buttons", {0, kButtonRow - 4});
    bar.Add<ButtonRow>();
    AddBarButton(bar, "Album", "icon_album", 571, [&garage] { garage.MoveToAlbum(); });
    AddBarButton(bar, "Best", "icon_trophy", 573, [&garage] { garage.mybesttruckclick(); });
    SceneObject& sale = AddBarButton(bar, "Sale", "icon_sale", 572, [&garage] { garage.supersalepop(); });
    garage.SuperSaleIcon = &AddIcon(sale, "sale_tag", {46, 68}, 48).Object();
    garage.m_truckshop =
        &AddBarButton(bar, "TruckShop", "icon_package", 574, [&garage] { garage.truckshopClick(); });
}

void AddCursor(SceneObject& canvas, SceneObject& background) {
    SceneObject& object = canvas.AddChild("Cursor");
    auto& sprite = object.Add<SpriteRenderer>();
    // The cursor counts as shown while this sprite is enabled, so it must start disabled.
    sprite.SetEnabled(false);
    auto& manager = background.Add<BGManager>(object.Add<CursorManager>(sprite));
    // Covers the whole screen, so that a press beside the trucks and buttons reaches the
    // background and ends the drag.
    background.Add<Collider>(kScreenSize).m_Pressed.Join([&manager](const PointerEvent&) {
        manager.OnClick();
    });
}

}  // namespace

UI_CarPort& UI_CarPort::AddTo(SceneObject& root, GameManager& game) {
    SceneObject& screen = root.BuildChild("UI_CarPort", [&game](SceneObject& object) {
        auto& ui = object.Add<UI_CarPort>();
        auto& garage = *(ui.m_carportmanager = &object.Add<CarPortManager>());
        SceneObject& canvas = game.UICamera->AddCanvas(object, "GarageCanvas");
        SceneObject& background = AddPicture(canvas, "garage_backdrop").Object();
        garage.m_myBestFoodTruck = &Park(canvas, kTurntable);
        for (const Bay& bay : kBays) {
            CarPortTruck& truck = Park(canvas, bay);
            // Read before the push, so the bays get 0 to 3. The turntable's truck stays out of the
            // list and gets 4 below, which keeps the indices distinct and keeps it out of
            // `CursorTruckDrop`.
            truck.index = static_cast<int>(garage.m_MyFoodTruckList.size());
            garage.m_MyFoodTruckList.push_back(&truck);
        }
        garage.m_myBestFoodTruck->index = static_cast<int>(garage.m_MyFoodTruckList.size());

        AddPlate(canvas, "ribbon", {0, 500}, {440, 88});
        AddText(canvas, 570, OutlinedText(40, kDarkRed), {0, 508}, {300, 56});
        AddRoundButton(canvas, "ToMap", ButtonColor::Pink, "icon_back", {-296, 500}, 92,
                       [&ui] { ui.MoveToWorldMap(); });
        AddButtons(canvas, garage);
        AddCursor(canvas, background);
        object.SetActive(false);
    });
    auto& ui = *screen.Get<UI_CarPort>();
    game.m_UIRootInfo.push_back(&ui);
    return ui;
}

}  // namespace crumbtrail
