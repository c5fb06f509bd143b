/*
 * Shows cards and a banner as objects under the scene's root, each with its own camera. ShowCard
 * builds a card, and the countdown, the back key or the close button ends it through one shared
 * finish function. That takes the card down and, for a rewarded one, raises one of the two events;
 * an interstitial raises none. The pointers s_Card and s_Banner tell what is up, and Dismiss
 * clears them.
 */
#include "platform/ads/CardAdvertising.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/Label.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"

namespace crumbtrail {
namespace {

constexpr Vec2 kBarSize{600, 14};

class Countdown : public Component {
public:
    /// `finish` is told whether the time ran out.
    Countdown(float seconds, std::function<void(bool)> finish)
        : m_Length(seconds), m_Finish(std::move(finish)) {}

    // Late in the frame, so that the game has seen the card still showing and left the back key alone.
    void OnAnimate() override {
        // On the real clock: the game's stands still under the card.
        m_Elapsed += std::min(Time::RealDelta(), Time::kLongestFrame);
        // Rounded up, so 0 appears just as the time runs out: after 1.5 of 5 seconds the label
        // shows 4 and the bar stands at 0.3.
        m_Seconds->SetText(std::to_string(static_cast<int>(std::ceil(m_Length - m_Elapsed))));
        m_Bar->SetFillAmount(m_Elapsed / m_Length);
        const bool over = m_Elapsed >= m_Length;
        // A back key in the very frame the time runs out still counts as watched. The call takes
        // down the card this component sits on, so it comes last.
        if (over || Input::Current().KeyWentDown(Key::Back)) m_Finish(over);
    }

    Label* m_Seconds = nullptr;
    SpriteRenderer* m_Bar = nullptr;

private:
    float m_Length;
    float m_Elapsed = 0;
    std::function<void(bool)> m_Finish;
};

/// Stops the game's time while the card shows, as a real advertisement stops the whole game: what was
/// under way beneath it goes on where it stood when the card closes.
class GameTimeStop : public Component {
public:
    void OnEnable() override {
        // Kept rather than taken to be 1, so a game running at another scale gets that one back.
        m_Scale = Time::Scale();
        Time::SetScale(0);
    }
    void OnDisable() override { Time::SetScale(m_Scale); }
    void OnDestroy() override { Time::SetScale(m_Scale); }

private:
    float m_Scale = 1;
};

SpriteRenderer& AddBlock(SceneObject& parent, Vec2 at, Vec2 size, Color color) {
    auto& block = parent.AddChild("Block", at).Add<SpriteRenderer>(Sprite(), size);
    block.m_Mode = SpriteRenderer::Mode::Solid;
    block.m_Color = color;
    return block;
}

void BuildCard(SceneObject& root, const CardAdvertising::Content& content, bool rewarded,
               const std::function<void(bool)>& finish) {
    const Vec2 screen = Scene::Current().ScreenSize();
    root.Add<GameTimeStop>();
    SceneObject& canvas = root.Add<Camera>(CardAdvertising::kCardOrder).AddCanvas(root, "Canvas");
    AddBlock(canvas, {0, 0}, screen, Color::Hex(0x1b2429)).Object().Add<Collider>(screen);
    canvas.AddChild("Poster", {0, 30}).Add<SpriteRenderer>(content.poster);
    canvas.AddChild("Heading", {0, 540}).Add<Label>(content.heading, TextStyle{.size = 34}, Vec2{420, 60});
    if (rewarded)
        canvas.AddChild("Hint", {0, -500})
            .Add<Label>(content.rewardHint, TextStyle{.size = 30}, Vec2{600, 100});

    // OnAnimate uses the label and the bar unchecked, so both are set below as part of the build.
    auto& countdown = canvas.Add<Countdown>(
        rewarded ? CardAdvertising::kRewardedSeconds : CardAdvertising::kInterstitialSeconds, finish);
    countdown.m_Seconds = &canvas.AddChild("Seconds", {-270, 540}).Add<Label>("", TextStyle{.size = 52});
    AddBlock(canvas, {0, -410}, kBarSize, kWhite.WithAlpha(0.2f));
    countdown.m_Bar = &AddBlock(canvas, {0, -410}, kBarSize, Color::Hex(0xffc83c));

    SceneObject& close = canvas.AddChild("AdClose", {270, 540});
    close.Add<SpriteRenderer>(content.closeButton);
    // The action is captured by copy, since the referenced one doesn't outlast ShowCard and the
    // button does.
    close.Add<Button>(Vec2{96}, [finish] { finish(false); });
}

void Dismiss(SceneStatic<SceneObject*>& shown) {
    // Clearing the pointer first makes a second call do nothing. Deactivating the object runs
    // OnDisable, which lets the game's time go on.
    if (SceneObject* object = std::exchange(shown.Get(), nullptr)) {
        object->SetActive(false);
        object->Destroy();
    }
}

}  // namespace

void CardAdvertising::ShowCard(bool rewarded) {
    const auto finish = [this, rewarded](bool watched) {
        // The card goes first, so a handler of either event finds IsShowing false and can ask for
        // another advertisement.
        Dismiss(s_Card);
        if (rewarded) (watched ? RewardedAdCompleted : RewardedAdClosed).Raise();
    };
    s_Card = &Scene::Current().Root().BuildChild(
        "AdCard", [&](SceneObject& root) { BuildCard(root, m_Content(), rewarded, finish); });
}

void CardAdvertising::ShowRewardedAd() {
    if (IsRewardedAdReady()) ShowCard(true);
}

bool CardAdvertising::IsInterstitialAdReady() const {
    // The stamp starts at 0, so the first card also waits out the gap; one shown at 700 seconds
    // allows the next at 1300.
    return !m_Removed && !IsShowing() && Time::RealNow() - m_LastInterstitial >= kInterstitialGap;
}

void CardAdvertising::ShowInterstitialAd() {
    if (!IsInterstitialAdReady()) return;
    m_LastInterstitial = Time::RealNow();
    ShowCard(false);
}

void CardAdvertising::ShowBannerAd() {
    if (m_Removed || s_Banner.Get()) return;
    s_Banner = &Scene::Current().Root().BuildChild("AdBanner", [this](SceneObject& root) {
        const Sprite picture = m_Content().banner;
        // Positions count from the middle of the screen: with a height of 1280 and a banner of
        // 100, y is 590 and the banner's top edge lies at 640, the edge of the screen.
        const float y = (Scene::Current().ScreenSize().y - picture.Size().y) / 2;
        SceneObject& canvas = root.Add<Camera>(CardAdvertising::kBannerOrder).AddCanvas(root, "Canvas");
        canvas.AddChild("Picture", {0, y}).Add<SpriteRenderer>(picture);
    });
}

void CardAdvertising::HideBannerAd() {
    Dismiss(s_Banner);
}

float CardAdvertising::BannerHeight() const {
    return s_Banner.Get() ? s_Banner->GetInChildren<SpriteRenderer>()->Size().y : 0;
}

void CardAdvertising::RemoveAds() {
    m_Removed = true;
    HideBannerAd();
}

}  // namespace crumbtrail
