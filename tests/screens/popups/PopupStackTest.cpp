/*
 * Tests the rules of the pop-up stack: when a pushed pop-up appears, what input it takes while
 * closing, and which entries leave the stack. The tests start from a launched game with a saved
 * player, push notices and offers, and compare the stack itself with the number of times the
 * offers' actions ran.
 */
#include "screens/ScreenTest.h"
#include "screens/popups/base/GenericPopups.h"

namespace crumbtrail {
namespace {

class PopupStackTest : public ScreenTest {
protected:
    void SetUp() override {
        SavePlayer();
        Launch();
        Wait(2);
    }

    // The pop-ups take their content from static fields, so these are filled before the push. The
    // counters then tell how often each answer was carried out.
    void Offer(int number) {
        OneButtonPopup::TitleIndex = 18;
        OneButtonPopup::NoticeIndex = 131;
        OneButtonPopup::Count = 1000;
        OneButtonPopup::ImageName = "gold_pack_1";
        OneButtonPopup::OKButtonAction = [this] { ++m_Taken; };
        TwoButtonPopup::CloseButtonAction = [this] { ++m_Declined; };
        Popups().Popup_Push(number);
    }

    int m_Taken = 0, m_Declined = 0;
};

TEST_F(PopupStackTest, APushLocksTheTouchUntilThePopupShowsAndIsNotRepeated) {
    Popups().ShowNotice("Hello");
    Popups().ShowNotice("Hello");
    // The touch stays locked for eleven frames, and the pop-up shows on the twelfth. The second,
    // equal push falls into that time and is dropped.
    Step(11);
    EXPECT_FALSE(Game().m_isTouch);
    EXPECT_FALSE(Says("Hello"));
    Step();
    EXPECT_TRUE(Game().m_isTouch);
    EXPECT_TRUE(Says("Hello"));
    EXPECT_EQ(Popups().popup_stack.size(), 1);
}

TEST_F(PopupStackTest, AClosingPopupTakesNoMoreInputAndPopsOnlyItself) {
    Popups().ShowNotice("Below");
    ASSERT_TRUE(WaitForPopup(Popup::Notice));
    Picture("notice");
    Offer(Popup::TwoButton);
    ASSERT_TRUE(WaitForPopup(Popup::TwoButton));
    Picture("offer");
    ExpectTextsFit();

    Tap("Decline");
    // "Decline" has already started the closing. "OK" and the Back key come during it and must
    // neither take the offer nor reach the notice below.
    Tap("OK");
    PressKey(Key::Back);
    Wait(2);
    EXPECT_EQ(m_Declined, 1);
    EXPECT_EQ(m_Taken, 0);
    EXPECT_EQ(Popups().popup_stack, std::vector<int>{Popup::Notice});
}

TEST_F(PopupStackTest, APopupOpenedByAClosingOneStaysOpen) {
    // The action pushes the offer while the notice is still leaving. The notice must then take
    // away its own entry, not whichever is on top.
    Popups().ShowNotice("First", [this] { Offer(Popup::OneButton); });
    ASSERT_TRUE(WaitForPopup(Popup::Notice));
    Tap("OK");
    Wait(2);
    EXPECT_EQ(Popups().popup_stack, std::vector<int>{Popup::OneButton});
    EXPECT_TRUE(Says("+1000"));

    // On this pop-up the Back key counts as "OK"; with the stack empty it asks about quitting
    // instead.
    PressKey(Key::Back);
    Wait(2);
    EXPECT_EQ(m_Taken, 1);
    EXPECT_EQ(Popups().Top(), -1);
    PressKey(Key::Back);
    EXPECT_TRUE(WaitForPopup(Popup::Quit));
}

TEST_F(PopupStackTest, APopupPushedAgainComesOverTheOthersAndClosesFromEveryPlace) {
    Offer(Popup::OneButton);
    ASSERT_TRUE(WaitForPopup(Popup::OneButton));
    Popups().ShowNotice("Between");
    ASSERT_TRUE(WaitForPopup(Popup::Notice));

    OneButtonPopup::Count = 5;
    Popups().Popup_Push(Popup::OneButton);
    const SceneObject& offer = *Popups().popup_list[Popup::OneButton];
    // The offer already lies at the bottom of the stack. It must not blink out in any of the
    // twelve frames before it comes up again with its new count.
    for (int frame = 0; frame < 12; ++frame, Step()) ASSERT_TRUE(offer.IsActive()) << frame;
    EXPECT_EQ(Popups().popup_stack, (std::vector<int>{Popup::OneButton, Popup::Notice, Popup::OneButton}));
    EXPECT_TRUE(Says("+5"));
    Picture("pushed_again");

    // One tap removes both entries of the offer but runs its action once, leaving only the notice
    // between them.
    Tap("OK");
    Wait(2);
    EXPECT_EQ(m_Taken, 1);
    EXPECT_EQ(Popups().popup_stack, std::vector<int>{Popup::Notice});
    EXPECT_TRUE(Says("Between"));
    PressKey(Key::Back);
    EXPECT_TRUE(WaitForPopup(-1, 2));
}

}  // namespace
}  // namespace crumbtrail
