/*
 * Builds small scenes on one canvas, renders them and judges the result by exact pixels, lit areas
 * and numbers of draw calls. Most tests put graphics on the canvas, take a Screenshot and compare
 * colours worked out by hand. Two tests render through CountingCanvas instead, which draws nothing
 * and shows which textures the renderer makes and lets go. Tests of animations and particles first
 * let game time pass with Wait.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "platform/draw/Label.h"
#include "platform/draw/Mask.h"
#include "platform/draw/MeshRenderer.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/draw/Screenshot.h"
#include "platform/draw/SpriteAnimation.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/draw/render/Renderer.h"
#include "platform/scene/UiPanel.h"
#include "platform/system/MissingAssets.h"
#include "support/SceneTest.h"

namespace crumbtrail {

// GoogleTest finds this printer by argument-dependent lookup, which would not see it inside the
// unnamed namespace below. The alpha channel is left out, so two pixels that differ just in alpha
// print alike.
static void PrintTo(Pixel pixel, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
}

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

// Each cast keeps the low eight bits, so 0xcc0033 becomes red 0xcc, green 0x00 and blue 0x33.
// Alpha is 255, so a comparison with a screenshot also demands an opaque pixel.
constexpr Pixel Rgb(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), 255};
}

/// The area, in screen units, of everything that is not black.
Rect LitArea(const Screenshot& shot) {
    // The rectangle starts inside out, so the first lit pixel sets its bounds and a black picture
    // leaves it empty.
    Rect lit{Vec2{1e9f}, Vec2{-1e9f}};
    for (int y = 0; y < shot.image.height; ++y) {
        for (int x = 0; x < shot.image.width; ++x) {
            // A pixel counts as a whole square: one at (3, 4) covers (3, 4) to (4, 5). Using bare
            // coordinates would make each area one pixel too small both ways.
            if (shot.image.At(x, y) != Rgb(0)) lit = lit.Union({{x, y}, {x + 1, y + 1}});
        }
    }
    // The inverse transform takes pixels back to screen units. Bounds puts the corners in order
    // again, as image rows and screen height may run in opposite directions.
    return lit.IsEmpty() ? Rect{} : shot.screenToPixels.Inverse().Bounds(lit);
}

/// The greatest difference in any channel between an area and the points that `map` takes it to.
int Difference(const Screenshot& shot, Rect area, const std::function<Vec2(Vec2)>& map) {
    int greatest = 0;
    // Starting half a unit in samples the middle of each unit square, away from the borders
    // between pixels where rounding could pick either neighbour.
    for (Vec2 point = area.min + 0.5f; point.y < area.max.y; ++point.y) {
        for (point.x = area.min.x + 0.5f; point.x < area.max.x; ++point.x) {
            const Pixel a = shot.At(point);
            const Pixel b = shot.At(map(point));
            // The channels are promoted to int before the subtraction, so a negative difference
            // survives for abs. Alpha is not compared.
            greatest = std::max({greatest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    }
    return greatest;
}

class Drawing : public SceneTest {
protected:
    // The exact counts in the tests rely on this size, at which one screen unit comes out as one
    // pixel. The origin is in the middle, so the screen runs from -200 to 200 both ways. The
    // canvas, being a member, is made before this body runs.
    Drawing() { Scene::Current().SetScreenSize({400, 400}); }

    // Makes a child of the canvas for each graphic and passes the remaining arguments on to the
    // component's constructor. Graphics put at the same z are drawn in the order they were added,
    // which the blending and mask tests rely on.
    template <typename T, typename... Args>
    T& Put(Vec2 position, Args&&... args) {
        return m_Canvas.AddChild("Graphic", position).Add<T>(std::forward<Args>(args)...);
    }

    SpriteRenderer& PutBlock(Vec2 position, Vec2 size, Color color) {
        SpriteRenderer& block = Put<SpriteRenderer>(position, "white", size);
        block.m_Color = color;
        return block;
    }

    SceneObject& m_Canvas = AddCanvas();
};

TEST_F(Drawing, BlendsTintsAndFades) {
    PutBlock({0, 0}, {300, 100}, kRed);
    // Blue at alpha 0.2 over red leaves 0.8 * 255 = 204 = 0xcc of red and adds 0.2 * 255 = 51 =
    // 0x33 of blue.
    PutBlock({-100, 0}, {50, 50}, kBlue).Object().SetAlpha(0.2f);
    PutBlock({0, 0}, {50, 50}, kBlue).m_Blend = Blend::Additive;
    // Brightness lifts black to 0.4 * 255 = 102 = 0x66 in each channel, and the red behind must
    // not show through.
    PutBlock({100, 0}, {50, 50}, kBlack).m_Brightness = 0.4f;
    const Screenshot shot = Screenshot::Take();
    EXPECT_EQ(shot.At({-100, 0}), Rgb(0xcc0033));
    EXPECT_EQ(shot.At({0, 0}), Rgb(0xff00ff));
    EXPECT_EQ(shot.At({100, 0}), Rgb(0x666666));
    // Neither a change of blending nor one of brightness may split the batch.
    EXPECT_EQ(shot.drawCalls, 1);
}

TEST_F(Drawing, KeepsSlicedCornersAndMirrorsFlippedPictures) {
    const Sprite button("button_green");
    // The compared corner ends two units inside the borders, clear of the place where the
    // stretched part begins.
    const Vec2 corner(button.Borders().left - 2, button.Borders().top - 2);
    // The pivot (0, 1) puts the top left corner at the given position. The second button hangs 110
    // units lower, from 190 to 80, which is the shift used in the comparison.
    Put<SpriteRenderer>({-190, 190}, button).m_Pivot = {0, 1};
    Put<SpriteRenderer>({-190, 80}, button, Vec2{300, 130}).m_Pivot = {0, 1};
    Put<SpriteRenderer>({-60, -120}, "icon_play");
    Put<SpriteRenderer>({60, -120}, "icon_play").m_FlipX = true;

    const Screenshot shot = Screenshot::Take();
    const Rect topLeft{{-190, 190 - corner.y}, {-190 + corner.x, 190}};
    EXPECT_LE(Difference(shot, topLeft, [](Vec2 p) { return p - Vec2{0, 110}; }), 2);
    const Rect icon = Rect::Around({-60, -120}, {60, 60});
    // The icons stand at -60 and 60, so the flipped one is the mirror image about x = 0.
    EXPECT_LE(Difference(shot, icon, [](Vec2 p) { return Vec2{-p.x, p.y}; }), 2);
    // A plain shift of 120 must not match. Otherwise an icon that is symmetric, or was not
    // flipped, could pass the check above.
    EXPECT_GT(Difference(shot, icon, [](Vec2 p) { return p + Vec2{120, 0}; }), 100);
}

TEST_F(Drawing, FillsFromEachSide) {
    using enum SpriteRenderer::FillFrom;
    SpriteRenderer& bar = PutBlock({0, 0}, {200, 40}, kWhite);
    bar.SetFillAmount(0.25f);
    // The bar spans -100 to 100 by -20 to 20, so a quarter of it is 50 wide when filled from a
    // side and 10 high when filled from the top or bottom.
    const std::pair<SpriteRenderer::FillFrom, Rect> cases[] = {{Left, {{-100, -20}, {-50, 20}}},
                                                               {Right, {{50, -20}, {100, 20}}},
                                                               {Bottom, {{-100, -20}, {100, -10}}},
                                                               {Top, {{-100, 10}, {100, 20}}}};
    for (const auto& [side, lit] : cases) {
        bar.m_FillFrom = side;
        EXPECT_EQ(LitArea(Screenshot::Take()), lit) << static_cast<int>(side);
    }
}

TEST_F(Drawing, TilesWithoutSeamsAndLetterboxes) {
    // White at 0.6 over black gives 153 = 0x99. Tiles that overlapped would blend twice and come
    // out lighter, and a gap would come out darker, so the count of exact 0x999999 pixels catches
    // both.
    PutBlock({0, 0}, {501, 501}, kWhite.WithAlpha(0.6f)).m_Mode = SpriteRenderer::Mode::Tiled;
    for (const int height : {173, 431}) {
        // The image is 100 pixels wider than high, so the square screen fills height * height
        // pixels and the bars beside it take the other height * 100. The odd heights make the
        // scale uneven, where seams would show.
        const Screenshot shot = Screenshot::Take({height + 100, height});
        EXPECT_EQ(std::ranges::count(shot.image.pixels, Rgb(0x999999)), height * height);
        EXPECT_EQ(std::ranges::count(shot.image.pixels, Rgb(0)), height * 100);
    }
}

TEST_F(Drawing, ClipsToPanelsAndCutsHolesOnlyInWhatLiesBehindAMask) {
    m_Canvas.Add<UiPanel>(0, Rect{{-150, -50}, {150, 50}});
    PutBlock({0, 0}, {400, 400}, kBlue);
    SpriteRenderer& dimmer = PutBlock({0, 0}, {600, 600}, kRed.WithAlpha(0.6f));
    dimmer.m_Maskable = true;
    // Turned by 30 degrees the dimmer still covers the whole panel, whose corners are about 158
    // units from the middle, so the clip has to hold for rotated graphics too.
    dimmer.Object().SetLocalRotation(30);
    Put<Mask>({-100, 0}, Rect::Around({0, 0}, {40, 40}));
    Put<Mask>({-80, 10}, Rect::Around({0, 0}, {40, 40}));
    // A larger z lies further back, so this mask is behind the dimmer and must leave it whole.
    Put<Mask>({100, 0}, Rect::Around({0, 0}, {40, 40})).Object().SetLocalZ(1);

    const Screenshot shot = Screenshot::Take();
    // The two front masks are 20 and 10 units apart and share 20 * 30, which must be counted once:
    // 3200 - 600 = 2600 pixels of plain blue.
    constexpr int kHoleArea = 2 * 40 * 40 - 20 * 30;
    EXPECT_EQ(LitArea(shot), (Rect{{-150, -50}, {150, 50}}));
    EXPECT_EQ(shot.At({-100, 0}), Rgb(0x0000ff));
    EXPECT_EQ(std::ranges::count(shot.image.pixels, Rgb(0x0000ff)), kHoleArea);
    // Red at 0.6 over blue gives 0x99 red and 0x66 blue, on the 30000 - 2600 = 27400 pixels left.
    EXPECT_EQ(std::ranges::count(shot.image.pixels, Rgb(0x990066)), 300 * 100 - kHoleArea);
}

TEST_F(Drawing, MergesDrawCallsButNeverAcrossWhatOverlaps) {
    for (int i = 0; i < 6; ++i) {
        // Places 60 apart keep the 50-wide blocks from touching each other. Blocks and labels
        // alternate in the scene, yet the blocks can go into one call and the labels into a
        // second.
        const Vec2 place(i * 60 - 150, 0);
        PutBlock(place, {50, 50}, kBlue);
        Put<Label>(place, "■");
    }
    EXPECT_EQ(Screenshot::Take().drawCalls, 2);

    // This one lies over a label, so it has to be drawn after the labels and costs a third call.
    // The other one has z 1, stays hidden behind its label and must not cost a fourth.
    PutBlock({-150, 0}, {10, 10}, kRed);
    PutBlock({150, 0}, {10, 10}, kRed).Object().SetLocalZ(1);
    const Screenshot shot = Screenshot::Take();
    EXPECT_EQ(shot.At({-150, 0}), Rgb(0xff0000));
    EXPECT_EQ(shot.At({150, 0}), Rgb(0xffffff));
    EXPECT_EQ(shot.drawCalls, 3);
}

TEST_F(Drawing, DrawsMeshesOfEitherWinding) {
    // The first triangle runs counter-clockwise and the second clockwise, so culling either
    // winding would lose half of the 3200 pixels. The u coordinates run to 7, past the edge of the
    // picture, and must still give white.
    Put<MeshRenderer>({0, 0}, "white").m_Mesh = {.vertices = {{0, 0, 0}, {80, 0, 0}, {0, 40, 0}, {80, 40, 0}},
                                                 .uv = {{0, 0}, {7, 0}, {0, 1}, {7, 1}},
                                                 .triangles = {0, 1, 2, 1, 2, 3}};
    EXPECT_EQ(std::ranges::count(Screenshot::Take().image.pixels, Rgb(0xffffff)), 80 * 40);
}

TEST_F(Drawing, LabelsStayInTheirBoxAndFollowTheirAlignment) {
    const Rect box = Rect::Around({0, 0}, {200, 100});
    Label& label = Put<Label>(
        {0, 0}, "HHH", TextStyle{.align = TextAlign::Right, .verticalAlign = VerticalAlign::Top}, box.Size());
    const Rect aligned = LitArea(Screenshot::Take());
    EXPECT_LT(glm::distance(aligned.max, box.max), 8);

    label.SetStyle(
        {.outline = 4, .outlineColor = kRed, .align = TextAlign::Right, .verticalAlign = VerticalAlign::Top});
    // An outline of 4 adds 4 units above and 4 below, hence 8.
    EXPECT_NEAR(LitArea(Screenshot::Take()).Size().y, aligned.Size().y + 8, 1);

    label.SetStyle({});
    label.SetText("Sammle alle Erdbeeren, bevor die Züge ausgehen! 時間切れ");
    const Rect wrapped = LitArea(Screenshot::Take());
    // Cutting the lit area by the box changes nothing just when no glyph sticks out.
    EXPECT_EQ(wrapped.Intersection(box), wrapped);
    EXPECT_GT(wrapped.Size().y, 70);
}

TEST_F(Drawing, LabelsFollowTheLanguagesFaceUnlessTheyHaveTheirOwn) {
    // This character has one code point but is drawn differently in Japanese and in Simplified
    // Chinese, so the pixels tell which face was used.
    Label& label = Put<Label>({0, 0}, "直");
    const Image japanese = Screenshot::Take().image;
    Label::SetDefaultFace(FontFace::SimplifiedChinese);
    EXPECT_FALSE(Screenshot::Take().image.pixels == japanese.pixels);
    label.m_Face = FontFace::Japanese;
    EXPECT_TRUE(Screenshot::Take().image.pixels == japanese.pixels);
    // The default face is set for the whole class, so it is put back for the tests that follow.
    Label::SetDefaultFace(FontFace::Japanese);
}

/// Counts the textures that exist and keeps the images that they were made of, and draws nothing.
class CountingCanvas : public Canvas {
public:
    std::unique_ptr<Texture> CreateTexture(Image image) override {
        m_Made.push_back(std::move(image));
        return std::make_unique<Counted>(m_Token);
    }
    void DrawTriangles(const Texture*, std::span<const Vertex>) override {}
    // Each texture holds a copy of the token, so the use count is the number of living textures
    // plus one for the canvas itself.
    long Textures() const { return m_Token.use_count() - 1; }
    const std::vector<Image>& Made() const { return m_Made; }

private:
    struct Counted : Texture {
        explicit Counted(std::shared_ptr<int> shared) : token(std::move(shared)) {}
        void Paste(const Image&, int, int) override {}
        std::shared_ptr<int> token;
    };

    std::shared_ptr<int> m_Token = std::make_shared<int>();
    std::vector<Image> m_Made;
};

TEST_F(Drawing, HoldsOnlyThePagesAndGlyphsInUse) {
    // Declared before the renderer, so that it is destroyed after it.
    CountingCanvas canvas;
    Renderer renderer(canvas);
    const auto render = [&](int frames) {
        for (int i = 0; i < frames; ++i) renderer.Render(Scene::Current(), {400, 400});
    };
    // At x = 900 the block is outside the 400-unit screen, and no page may be made for it.
    SceneObject& block = PutBlock({900, 0}, {10, 10}, kRed).Object();
    render(1);
    EXPECT_EQ(canvas.Textures(), 0);
    block.SetLocalXY({0, 0});
    render(PageCache::kFramesKept + 1);
    EXPECT_EQ(canvas.Textures(), 1);
    block.SetActive(false);
    // A page unused for longer than kFramesKept frames has to go.
    render(PageCache::kFramesKept + 1);
    EXPECT_EQ(canvas.Textures(), 0);

    Label& label = Put<Label>({0, 0}, "国语文字");
    // Fifty sizes need fifty sets of large glyphs. Staying within four textures is possible just
    // if the glyphs of former sizes are dropped.
    for (float size = 200; size < 250; ++size) {
        label.SetStyle({.size = size});
        render(5);
        EXPECT_LE(canvas.Textures(), 4);
    }
}

TEST_F(Drawing, APageReadAheadIsTheSameAsOneReadWhenFirstDrawn) {
    SpriteRenderer& block = PutBlock({0, 0}, {10, 10}, kRed);
    // Gives each run a canvas and renderer of its own, so no page is carried over, and returns a
    // copy of the images because the canvas ends with the call. The block is hidden for the first
    // frame, so that a page made before it is shown again can come from reading ahead alone.
    const auto pagesMade = [&](std::vector<std::string> readAhead) {
        CountingCanvas canvas;
        Renderer renderer(canvas);
        Scene::Current().ReadAhead(std::move(readAhead));
        block.Object().SetActive(false);
        renderer.Render(Scene::Current(), {400, 400});
        const bool ahead = !Scene::Current().AtlasesToReadAhead().empty();
        // ReadAhead is called again and again until a texture appears, for at least five seconds
        // before giving up. With nothing to read ahead the loop is skipped.
        for (int frame = 0; ahead && frame < 5000 && canvas.Textures() == 0; ++frame) {
            renderer.ReadAhead(Scene::Current());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        block.Object().SetActive(true);
        renderer.Render(Scene::Current(), {400, 400});
        // Asking once more after the page was drawn must not make it a second time.
        renderer.ReadAhead(Scene::Current());
        return canvas.Made();
    };
    const std::vector<Image> readWhenDrawn = pagesMade({});
    const std::vector<Image> readAhead = pagesMade({"ui", "no such atlas"});
    ASSERT_EQ(readWhenDrawn.size(), 1u);
    ASSERT_EQ(readAhead.size(), 1u) << "the page that was read ahead is the one drawn from";
    EXPECT_EQ(readAhead[0].width, readWhenDrawn[0].width);
    EXPECT_TRUE(readAhead[0].pixels == readWhenDrawn[0].pixels);
}

TEST_F(Drawing, ReportsAMissingPictureOnceAndDrawsNothing) {
    Put<SpriteRenderer>({0, 0}, "no_such_picture", Vec2{50, 50});
    Put<SpriteRenderer>({0, 0}, "no_such_picture");
    EXPECT_EQ(Screenshot::Take().drawCalls, 0);
    EXPECT_EQ(LogCount("no_such_picture"), 1);
    EXPECT_THAT(TakeMissingAssets(), testing::SizeIs(1));
}

TEST_F(Drawing, AFrameAnimationEndsOnItsLastFrameAndCanStartAgain) {
    SpriteRenderer& renderer = Put<SpriteRenderer>({0, 0});
    // Two pictures at 2 a second last half a second each, so the animation is still on at 0.9 s
    // and has ended at 1.1 s.
    auto& animation =
        renderer.Object().Add<SpriteAnimation>(std::vector<Sprite>{"white", "icon_play"}, 2, false);
    Wait(0.9f);
    EXPECT_TRUE(animation.IsEnabled());
    Wait(0.2f);
    EXPECT_FALSE(animation.IsEnabled());
    EXPECT_EQ(renderer.m_Sprite.Name(), "icon_play");

    animation.m_Loop = true;
    animation.ResetToBeginning();
    // After 1.2 s the loop is 0.2 s into its second round and shows the first picture again.
    Wait(1.2f);
    EXPECT_TRUE(animation.IsEnabled());
    EXPECT_EQ(renderer.m_Sprite.Name(), "white");
}

TEST_F(Drawing, AParticleFliesItsCourseAndEnds) {
    auto& particles = Put<ParticleSystem>({0, 0}, ParticleSettings{.frames = {"icon_play", "white"},
                                                                   .burst = 1,
                                                                   .direction = 0,
                                                                   .speed = 200,
                                                                   .gravity = {0, -400},
                                                                   .size = 10});
    // Restricts the particle to frame 1, the plain white one, so that the lit area is its exact
    // square.
    particles.SetFrameRange(1, 1);
    particles.SetStartColor(kRed);
    particles.Play();
    // In 0.5 s the particle moves 200 * 0.5 = 100 to the right and falls 400 * 0.5 * 0.5 / 2 = 50.
    Wait(0.5f);
    const Screenshot shot = Screenshot::Take();
    EXPECT_EQ(LitArea(shot), Rect::Around({100, -50}, {10, 10}));
    EXPECT_EQ(shot.At({100, -50}), Rgb(0xff0000));
    Wait(0.7f);
    EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(Drawing, ALoopingStreamIsTheSameWhenDrawnAgainAndDiesOutOnceStopped) {
    auto& particles = Put<ParticleSystem>(
        {0, 0},
        ParticleSettings{
            .frames = {"white"}, .rate = 30, .looping = true, .playOnEnable = true, .speed = {50, 150}});
    Wait(20);
    // No time passes between the two pictures, so drawing must not itself move the particles or
    // use up random numbers.
    EXPECT_TRUE(Screenshot::Take().image.pixels == Screenshot::Take().image.pixels);
    particles.Stop();
    // Even at the slowest speed, 50, a particle has left the origin by about 25 units by now,
    // while those already on their way are still seen.
    Wait(0.5f);
    EXPECT_GT(LitArea(Screenshot::Take()).Size().x, 50);
    EXPECT_EQ(Screenshot::Take().At({0, 0}), Rgb(0));
    Wait(0.6f);
    EXPECT_TRUE(LitArea(Screenshot::Take()).IsEmpty());
}

}  // namespace
}  // namespace crumbtrail
