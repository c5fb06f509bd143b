#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/draw/Blend.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Graphic.h"

namespace crumbtrail {

/// Each particle takes its own value between the two; one number gives all the same.
struct Spread {
    constexpr Spread(float value = 0) : low(value), high(value) {}
    constexpr Spread(float from, float to) : low(from), high(to) {}

    float low;
    float high;
};

/// The look and motion of a particle system. Lengths are in its object's units, angles in degrees
/// counter-clockwise from the right, times in seconds.
struct ParticleSettings {
    std::vector<Sprite> frames;  ///< The sheet. Each particle shows one frame, chosen at random.
    bool animateFrames = false;  ///< Each particle runs through the frames instead.
    Blend blend = Blend::Normal;

    int burst = 0;   ///< Particles at the start, and at each repeat.
    float rate = 0;  ///< Particles a second throughout the duration.
    float duration = 0.1f;
    bool looping = false;
    bool playOnEnable = false;
    float delay = 0;  ///< Before the first particle.
    Spread lifetime = 1;

    Vec2 box{0};    ///< Particles start anywhere in a box of this size...
    Spread radius;  ///< ...and this far along their direction.
    Spread direction{0, 360};
    Spread speed;
    float drag = 0;  ///< How quickly the speed dies away; a particle gets speed / drag far.
    Vec2 gravity{0};
    bool trail = false;  ///< The particles of `rate` stay behind when the object moves on.

    Spread size;                           ///< Width; 0 for the picture's own.
    std::array<float, 3> growth{1, 1, 1};  ///< Times the size: at birth, in mid-life and at the end.
    Spread rotation;
    Spread spin;              ///< Degrees a second.
    bool faceMotion = false;  ///< The picture's right side points the way it flies.

    Color color = kWhite;        ///< The start colour.
    std::vector<Color> palette;  ///< If given, each particle is also tinted with one of these.
    float fadeIn = 0;            ///< As shares of the lifetime.
    float fadeOut = 0.3f;
};

/// Sparks, crumbs and confetti. Nothing is simulated: where a particle is follows from a seed and its age,
/// and is worked out only when it is drawn. The game's random numbers are left alone.
class ParticleSystem : public Graphic {
public:
    explicit ParticleSystem(ParticleSettings settings = {}) : m_Settings(std::move(settings)) {}

    /// Starts from the beginning, with a new seed.
    void Play();
    /// Emits no more; the particles in the air live out their time.
    void Stop();
    /// Stops, and removes the particles too. Disabling does the same.
    void Clear() { m_Started = false; }
    /// Whether it emits or has particles left.
    bool IsPlaying() const;

    /// The time from `Play` to the last emission of one round.
    float Duration() const { return m_Settings.delay + m_Settings.duration; }
    /// The longest that a particle lives.
    float StartLifetime() const { return m_Settings.lifetime.high; }
    void SetStartColor(Color color) { m_Settings.color = color; }
    /// Uses only `count` frames of the sheet, from `first`.
    void SetFrameRange(int first, int count);
    /// Uses the whole sheet again.
    void ResetFrameRange() { SetFrameRange(0, 0); }
    int FirstFrame() const { return m_FirstFrame; }
    int FrameCount() const;

    void Draw(Painter& painter) const override;
    void OnEnable() override;
    void OnDisable() override { Clear(); }

    ParticleSettings m_Settings;

private:
    /// Where the object was when a particle of a trail was first drawn.
    struct Origin {
        std::uint32_t particle = 0;
        Vec3 position{0};
    };

    /// The time since emission began, and the time at which it ends.
    double Age() const;
    double EmissionEnd() const;
    void DrawParticle(Painter& painter, std::uint32_t number, float age) const;
    Vec2 TrailOffset(std::uint32_t number) const;

    bool m_Started = false;
    double m_StartTime = 0;
    double m_StopAge = 0;
    std::uint32_t m_Seed = 0;
    int m_FirstFrame = 0;
    int m_FrameCount = 0;
    mutable std::vector<Origin> m_Origins;
};

}  // namespace crumbtrail
