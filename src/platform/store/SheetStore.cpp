/*
 * Sells a product through a sheet that slides up over the game, and reports the player's choice as
 * an event. `Purchase` asks the game for the product's listing, builds the sheet under the scene's
 * root and keeps it in `s_Sheet`, which is also what `IsShowing` looks at. The confirm button, the
 * cancel button and the back key all end in `Finish`, which takes the sheet down before it raises
 * the event. Lasting products are noted in the preferences, where `RestorePurchases` finds them.
 */
#include "platform/store/SheetStore.h"

#include "platform/draw/Label.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Camera.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Button.h"

namespace crumbtrail {
namespace {

/// Over every camera of the game.
constexpr int kCameraOrder = 1000;
constexpr float kSheetHeight = 500;
constexpr Color kInk = Color::Hex(0x27363d);

// `Finish` writes under this key and `RestorePurchases` reads it, so a changed prefix would lose
// purchases already saved. "hints" becomes "store.owned.hints".
std::string OwnedKey(const std::string& product) {
    return "store.owned." + product;
}

class BackKeyWatcher : public Component {
public:
    explicit BackKeyWatcher(Action action) : m_Action(std::move(action)) {}
    // Late in the frame, so that the game has seen the sheet still showing and left the key alone.
    void OnAnimate() override {
        if (Input::Current().KeyWentDown(Key::Back)) m_Action();
    }

private:
    Action m_Action;
};

void AddChoice(SceneObject& sheet, std::string name, float x, Sprite plate, const std::string& caption,
               Action action) {
    constexpr Vec2 kSize{300, 96};
    SceneObject& button = sheet.AddChild(std::move(name), {x, -160});
    button.Add<SpriteRenderer>(plate, kSize);
    button.AddChild("Caption", {0, 5})
        .Add<Label>(caption, TextStyle{.size = 36, .outline = 3, .outlineColor = kInk}, kSize - Vec2{40, 22});
    button.Add<Button>(kSize, std::move(action));
}

void BuildSheet(SceneObject& root, const SheetStore::Listing& listing, const Action& confirm,
                const Action& cancel) {
    const Vec2 screen = Scene::Current().ScreenSize();
    SceneObject& canvas = root.Add<Camera>(kCameraOrder).AddCanvas(root, "Canvas");
    // A child of its own: the canvas object itself draws nothing.
    auto& shade = canvas.AddChild("Shade").Add<SpriteRenderer>(Sprite(), screen);
    shade.m_Mode = SpriteRenderer::Mode::Solid;
    shade.m_Color = listing.shade.WithAlpha(0);
    TweenAlpha(shade, listing.shade.a, 0.2f);
    canvas.Add<Collider>(screen);
    canvas.Add<BackKeyWatcher>(cancel);

    // Starts just below the screen: with a screen height of 1280 the centre lies at -890 and the
    // top edge at -640. The relative move then lifts it by its own 500 to -390.
    SceneObject& sheet = canvas.AddChild("Sheet", {0, -(screen.y + kSheetHeight) / 2});
    TweenLocalMoveY(sheet, kSheetHeight, 0.25f).SetRelative().SetEase(Ease::OutCubic);
    sheet.AddChild("Plate", {0, -40}).Add<SpriteRenderer>(listing.sheet, Vec2{screen.x, kSheetHeight + 80});
    sheet.AddChild("Picture", {-240, 130}).Add<SpriteRenderer>(listing.picture, Vec2{150}).m_Mode =
        SpriteRenderer::Mode::Fitted;
    sheet.AddChild("Name", {85, 130})
        .Add<Label>(listing.name, TextStyle{.size = 42, .color = kInk, .align = TextAlign::Left},
                    Vec2{450, 130});
    sheet.AddChild("Notice", {0, -20})
        .Add<Label>(listing.notice, TextStyle{.size = 28, .color = kInk}, Vec2{620, 130});
    AddChoice(sheet, "StoreCancel", -165, listing.cancelButton, listing.cancel, cancel);
    AddChoice(sheet, "StoreConfirm", 165, listing.confirmButton, listing.confirm, confirm);
}

}  // namespace

void SheetStore::Purchase(const std::string& product) {
    // A second purchase fails at once and leaves the sheet of the first one as it is.
    if (IsShowing()) return PurchaseFailed.Raise(product);
    const Action confirm = [this, product] { Finish(product, true); };
    const Action cancel = [this, product] { Finish(product, false); };
    s_Sheet = &Scene::Current().Root().BuildChild(
        "Store", [&](SceneObject& root) { BuildSheet(root, m_Describe(product), confirm, cancel); });
}

void SheetStore::Finish(const std::string& product, bool bought) {
    // Cleared before the events are raised, so that a handler may call `Purchase` again and get a
    // new sheet instead of a failure.
    SceneObject* sheet = std::exchange(s_Sheet.Get(), nullptr);
    sheet->SetActive(false);
    sheet->Destroy();
    if (!bought) return PurchaseFailed.Raise(product);
    // Noted before `PurchaseCompleted`, so a handler that restores purchases already finds it.
    // Other products leave no trace here.
    if (std::ranges::count(m_Lasting, product) > 0)
        CurrentDevices().preferences->SetString(OwnedKey(product), "1");
    PurchaseCompleted.Raise(product);
}

void SheetStore::RestorePurchases() {
    for (const std::string& product : m_Lasting) {
        // Only the presence of the key counts, not its text.
        if (CurrentDevices().preferences->GetString(OwnedKey(product))) PurchaseCompleted.Raise(product);
    }
}

}  // namespace crumbtrail
