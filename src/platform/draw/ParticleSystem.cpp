/*
 * Draws particles as a function of time, without storing or stepping them. `Play` fixes a seed and
 * a start time; `Draw` works out from the age which births may still be alive and rebuilds each of
 * those particles from its number. Seed and number give the same rolls every frame, which keeps a
 * particle's path steady. Trails are the exception: drawing records where the object was, and
 * `Play` forgets it.
 */
#include "platform/draw/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/draw/render/Painter.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneStatic.h"
#include "platform/scene/Time.h"

namespace crumbtrail {
namespace {

// As a stop age it loses every `std::min`, so only the duration or a call to `Stop` ends emission.
constexpr double kNever = std::numeric_limits<double>::infinity();
/// Keeps a loop of no length from emitting without end.
constexpr double kShortestRound = 0.01;
/// The particles of bursts are numbered from here, those of the steady stream from 1.
constexpr std::uint32_t kFirstOfBursts = 1U << 31;
// Slots are reused by number modulo 256, so trail particles keep separate origins while the living
// ones span no more than 256 numbers.
constexpr std::size_t kTrailMemory = 256;

// Counted up by every system's `Play`, so systems with equal settings still scatter differently.
SceneStatic<std::uint32_t> g_LastSeed;

/// The random numbers of one particle, the same whenever they are asked for.
class Dice {
public:
    // Seed and number fill separate halves of the state, so two different pairs never start alike.
    Dice(std::uint32_t seed, std::uint32_t particle)
        : m_State(static_cast<std::uint64_t>(seed) << 32 | particle) {}

    /// From 0 up to 1, by SplitMix64.
    float Roll() {
        std::uint64_t bits = m_State += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        // A float holds 24 bits exactly, so the result never rounds up to 1. `Pick` needs that to
        // stay below its count.
        return static_cast<float>(bits >> 40) / (1 << 24);
    }
    float Roll(Spread spread) { return std::lerp(spread.low, spread.high, Roll()); }

private:
    std::uint64_t m_State;
};

int Pick(float share, std::size_t count) {
    return static_cast<int>(share * static_cast<float>(count));
}

Vec2 Heading(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

// Two straight stretches that meet at half life: with growth {0, 1, 0.5}, a life of 0.75 gives
// 0.75.
float Growth(const ParticleSettings& settings, float life) {
    const auto [birth, middle, end] = settings.growth;
    return life < 0.5f ? std::lerp(birth, middle, life * 2) : std::lerp(middle, end, life * 2 - 1);
}

// Expects a life from 0 to below 1; a fade of 0 then never reaches its division. With a `fadeOut`
// of 0.3, a life of 0.85 gives 0.5.
float Opacity(const ParticleSettings& settings, float life) {
    if (life < settings.fadeIn) return life / settings.fadeIn;
    return 1 - life < settings.fadeOut ? (1 - life) / settings.fadeOut : 1;
}

}  // namespace

void ParticleSystem::OnEnable() {
    if (m_Settings.playOnEnable) Play();
}

void ParticleSystem::Play() {
    m_Seed = ++*g_LastSeed;
    m_Started = true;
    m_StartTime = Time::Now();
    m_StopAge = kNever;
    // Numbers begin again with each run, so old origins would be mistaken for those of new
    // particles.
    m_Origins.clear();
}

void ParticleSystem::Stop() {
    // The earliest stop wins. During the delay the age is negative, and stopping then prevents any
    // emission.
    m_StopAge = std::min(m_StopAge, Age());
}

double ParticleSystem::Age() const {
    return Time::Now() - m_StartTime - m_Settings.delay;
}

double ParticleSystem::EmissionEnd() const {
    return m_Settings.looping ? m_StopAge : std::min<double>(m_StopAge, m_Settings.duration);
}

bool ParticleSystem::IsPlaying() const {
    return m_Started && Age() < EmissionEnd() + StartLifetime();
}

void ParticleSystem::SetFrameRange(int first, int count) {
    m_FirstFrame = first;
    m_FrameCount = count;
}

int ParticleSystem::FrameCount() const {
    return m_FrameCount > 0 ? m_FrameCount : static_cast<int>(m_Settings.frames.size());
}

void ParticleSystem::Draw(Painter& painter) const {
    if (!IsPlaying() || m_Settings.frames.empty()) return;
    const double age = Age();
    // Whatever was born earlier is dead even with the longest lifetime. At rate 10, lifetime 1 and
    // age 3.05, only births 21 to 30 are visited.
    const double oldest = std::max(0.0, age - StartLifetime());
    const double newest = std::min(age, EmissionEnd());
    const auto forEachBirth = [&](double interval, double last, const auto& draw) {
        for (auto n = static_cast<std::uint32_t>(std::ceil(oldest / interval)); n * interval <= last; ++n) {
            draw(n, static_cast<float>(age - n * interval));
        }
    };

    if (m_Settings.rate > 0) {
        // Numbering starts from 1 because an unused `Origin` holds particle 0 and would pass for a
        // recorded one.
        forEachBirth(1.0 / m_Settings.rate, newest,
                     [&](std::uint32_t n, float since) { DrawParticle(painter, n + 1, since); });
    }
    // Without looping only round 0, at age 0, can pass; during the delay `newest` is negative and
    // even that one waits.
    const double lastBurst = m_Settings.looping ? newest : std::min(newest, 0.0);
    forEachBirth(std::max<double>(m_Settings.duration, kShortestRound), lastBurst,
                 [&](std::uint32_t round, float since) {
                     // Rounds take consecutive blocks of numbers: with a burst of 5, round 2 uses
                     // offsets 10 to 14.
                     for (int i = 0; i < m_Settings.burst; ++i)
                         DrawParticle(painter, kFirstOfBursts + round * m_Settings.burst + i, since);
                 });
}

void ParticleSystem::DrawParticle(Painter& painter, std::uint32_t number, float age) const {
    const ParticleSettings& settings = m_Settings;
    // Each roll gets its meaning from its place in the sequence, so adding, removing or reordering
    // rolls changes the look of everything after it.
    Dice dice(m_Seed, number);
    const float life = age / dice.Roll(settings.lifetime);
    // Phrased as a negation so that 0 / 0, from a lifetime of 0 at age 0, is dropped too.
    if (!(life < 1)) return;
    const int frame = m_FirstFrame + Pick(settings.animateFrames ? life : dice.Roll(), FrameCount());
    const Sprite sprite = settings.frames[std::clamp(frame, 0, static_cast<int>(settings.frames.size()) - 1)];
    if (!sprite) return;

    const Vec2 heading = Heading(dice.Roll(settings.direction));
    const float speed = dice.Roll(settings.speed);
    const float speedLeft = std::exp(-settings.drag * age);
    // The distance covered while the speed decays exponentially: speed 10 with drag 2 approaches
    // 5. Zero drag would divide by zero, hence the plain product.
    const float travelled = speed * (settings.drag > 0 ? (1 - speedLeft) / settings.drag : age);
    Vec2 centre = (Vec2{dice.Roll(), dice.Roll()} - 0.5f) * settings.box;
    centre += heading * (dice.Roll(settings.radius) + travelled) + settings.gravity * (age * age / 2);
    if (settings.trail) centre += TrailOffset(number);

    float angle = dice.Roll(settings.rotation);
    angle += dice.Roll(settings.spin) * age;
    if (settings.faceMotion) {
        const Vec2 velocity = heading * speed * speedLeft + settings.gravity * age;
        angle += Degrees(std::atan2(velocity.y, velocity.x));
    }
    const float width = settings.size.high > 0 ? dice.Roll(settings.size) : sprite.Size().x;
    const Vec2 right = Heading(angle) * (width * Growth(settings, life) / 2);
    // `right` turned a quarter counter-clockwise and scaled to keep the picture's proportions.
    const Vec2 up = Vec2(-right.y, right.x) * (sprite.Size().y / sprite.Size().x);

    Color color = m_Color * settings.color;
    if (!settings.palette.empty())
        color = color * settings.palette[Pick(dice.Roll(), settings.palette.size())];
    color.a *= Opacity(settings, life);

    const Patch patch = painter.Locate(sprite);
    const Pixel ink = painter.Ink(color, settings.blend);
    painter.DrawPolygon(patch.texture, std::array{Vertex{centre - right + up, ink, patch.At({0, 1})},
                                                  Vertex{centre + right + up, ink, patch.At({1, 1})},
                                                  Vertex{centre + right - up, ink, patch.At({1, 0})},
                                                  Vertex{centre - right - up, ink, patch.At({0, 0})}});
}

Vec2 ParticleSystem::TrailOffset(std::uint32_t number) const {
    // Bursts have no recorded origin and move with the object.
    if (number >= kFirstOfBursts) return Vec2(0);
    m_Origins.resize(kTrailMemory);
    Origin& origin = m_Origins[number % kTrailMemory];
    if (origin.particle != number) origin = {number, Object().Position()};
    // Converted anew at each draw, so the offset makes up for the object's movement since the
    // particle was first drawn.
    return Vec2(Object().ToLocal(origin.position));
}

}  // namespace crumbtrail
