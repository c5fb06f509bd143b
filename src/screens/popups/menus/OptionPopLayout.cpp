/*
 * Builds the option pop-up from top to bottom: three round switches, a grid of entry buttons, the
 * coupon field and two links at the foot. Build adds the OptionPop component first, because each
 * click handler captures it by reference and calls one of its methods. It also stores in that
 * component the icons, tick, caption and input field that the pop-up changes later. Positions
 * count from the middle of the pop-up, so a row further down has a smaller y.
 */
#include "platform/ui/TextInput.h"
#include "screens/kit/PopupCard.h"
#include "screens/popups/menus/OptionPop.h"

namespace crumbtrail {
namespace {

constexpr float kColumn = 140;
constexpr float kSwitchRow = 300;
constexpr float kSwitchStep = 180;
constexpr float kCouponRow = -352;

struct MenuEntry {
    const char* name;
    ButtonColor color;
    const char* icon;
    int text;
    // A pointer to a member, so the table can stay constexpr and name no pop-up; AddEntry supplies
    // the object to call it on.
    void (OptionPop::*click)();
};

/// Two to a row.
constexpr MenuEntry kEntries[] = {
    {"HowToPlay", ButtonColor::Orange, "icon_help", 21, &OptionPop::displayhowtoplay},
    {"Language", ButtonColor::Orange, "icon_language", 184, &OptionPop::LanguageClick},
    {"Save", ButtonColor::Teal, "icon_cloud_save", 243, &OptionPop::Save},
    {"Load", ButtonColor::Teal, "icon_cloud_load", 244, &OptionPop::Load},
    {"Community", ButtonColor::Pink, "icon_social_friends", 554, &OptionPop::OpenFBSite},
    {"News", ButtonColor::Pink, "icon_social_photo", 555, &OptionPop::OpenTWSite},
};

void AddEntry(SceneObject& popup, const MenuEntry& entry, Vec2 at, float width, OptionPop& pop) {
    // The handler copies the member pointer instead of keeping a reference to the entry, because
    // the Support entry is a temporary that is gone once AddEntry returns.
    SceneObject& button =
        AddButton(popup, entry.name, entry.color, at, {width, 92}, entry.text, [&pop, click = entry.click] {
            (pop.*click)();
        }).Object();
    // Icon and caption are placed from the button's width. At 268 wide the icon's centre is at 46
    // - 134 = -88, and the caption's box is 172 wide around x 28, from -58 to 114, which keeps it
    // clear of the icon.
    AddIcon(button, entry.icon, {46 - width / 2, 4}, 50);
    Label& caption = *button.GetInChildren<Label>();
    caption.SetStyle(OutlinedText(29, caption.Style().outlineColor));
    caption.m_Box = {width - 96, 68};
    caption.Object().SetLocalXY({28, 5});
}

/// A round button over its caption. Gives its icon.
SpriteRenderer& AddSwitch(SceneObject& popup, const char* name, Sprite icon, int text, float x,
                          Action onClick) {
    AddText(popup, text, BodyText(25), {x, kSwitchRow - 74}, {170, 36});
    Button& button =
        AddRoundButton(popup, name, ButtonColor::Green, icon, {x, kSwitchRow}, 104, std::move(onClick));
    // Relies on AddRoundButton making the icon the first child of the button's object; another
    // child put before it would be returned or dereferenced in its place.
    return *button.Object().Children().front()->Get<SpriteRenderer>();
}

void AddLink(SceneObject& popup, const char* name, int text, float x, Action onClick) {
    constexpr Vec2 kSize{264, 60};
    SceneObject& link = popup.AddChild(name, {x, -446});
    // The plate is 8 taller than the area that takes the click, which is kSize alone.
    AddPlate(link, "list_row", {0, 0}, kSize + Vec2{0, 8});
    AddText(link, text, BodyText(23), {0, 2}, kSize - Vec2{28, 8});
    link.Add<Button>(kSize, std::move(onClick));
}

}  // namespace

void OptionPop::Build(SceneObject& popup) {
    popup.Add<Parent_Pop>();
    auto& pop = popup.Add<OptionPop>();
    AddCard(
        popup, 1070, [&pop] { pop.BackButtonClick(); }, 19);

    AddPlate(popup, "plate_inset", {0, kSwitchRow - 18}, {548, 166});
    pop.effect_off =
        &AddSwitch(popup, "Effects", "icon_sound", 550, -kSwitchStep, [&pop] { pop.EffectSoundSetting(); });
    pop.bgsound_off = &AddSwitch(popup, "Music", "icon_bgm", 551, 0, [&pop] { pop.BGSoundSetting(); });
    // AddSwitch gives the icon, so its parent is the button itself. The empty box and the tick
    // hang on that button at the same spot, and only the tick is kept, to be switched over the
    // box.
    SceneObject& bell = *AddSwitch(popup, "Notifications", "icon_bell", 20, kSwitchStep,
                                   [&pop] { pop.NotificationSetting(); })
                             .Object()
                             .Parent();
    AddIcon(bell, "checkbox", {42, -28}, 46);
    pop.chkeckon = &AddIcon(bell, "checkbox_on", {42, -28}, 46).Object();

    int place = 0;
    for (const MenuEntry& entry : kEntries) {
        // The remainder picks the column and the quotient the row: place 3 gives the right column
        // and y 132 - 106 = 26. The third row lies at -80, and Support follows one step of 106
        // below it at -186, so a seventh table entry would collide with it.
        AddEntry(popup, entry, {place % 2 ? kColumn : -kColumn, 132 - 106 * (place / 2)}, 268, pop);
        ++place;
    }
    // Found by the name in kEntries, so it must come after the loop, and renaming that entry would
    // break the lookup.
    pop.lb_fbLink = popup.FindChild("Community")->GetInChildren<Label>();
    AddEntry(popup, {"Support", ButtonColor::Teal, "icon_mail", 22, &OptionPop::Support}, {0, -186}, 320,
             pop);

    AddPlate(popup, "plate_inset", {0, kCouponRow + 30}, {548, 150});
    AddText(popup, 18, BodyText(26), {0, kCouponRow + 76}, {500, 38});
    SceneObject& field = popup.AddChild("CouponField", {-78, kCouponRow + 10});
    AddPlate(field, "text_field", {0, 0}, {360, 72});
    pop.lb_InputField =
        &field.Add<TextInput>(Vec2{360, 72}, AddLabel(field, "", BodyText(27), {0, 0}, {330, 60}));
    // Submitting the text and clicking Redeem both end in CpApply.
    pop.lb_InputField->m_Submitted.Join([&pop] { pop.CpApply(); });
    AddButton(popup, "Redeem", ButtonColor::Green, {186, kCouponRow + 10}, {150, 78}, 245,
              [&pop] { pop.CpApply(); });

    AddLink(popup, "Privacy", 216, -kColumn, [&pop] { pop.PrivacyPolicy(); });
    AddLink(popup, "Terms", 217, kColumn, [&pop] { pop.TermsofService(); });
}

}  // namespace crumbtrail
