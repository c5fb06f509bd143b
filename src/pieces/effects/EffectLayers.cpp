/*
 * Builds descriptions of particle systems as plain values; nothing here starts or draws a
 * particle. Light and Scatter hold the settings common to still lights and to bursts that fly
 * outwards, and the public functions add pictures, sizes and motion to them. Delayed, Multicolored
 * and SelfStarting take finished settings and return them with one property replaced, so they can
 * be wrapped around any layer.
 */
#include "pieces/effects/EffectLayers.h"

namespace crumbtrail::layers {
namespace {

constexpr Spread kAnyAngle{0, 360};

/// One particle of light that stays where it is.
ParticleSettings Light(Sprite picture, float size, float seconds, std::array<float, 3> growth, Color color) {
    // With burst 1 and duration 0 there is a single particle, and `seconds` is how long it lives.
    return {.frames = {picture},
            .blend = Blend::Additive,
            .burst = 1,
            .duration = 0,
            .lifetime = seconds,
            .size = size,
            .growth = growth,
            .color = color,
            .fadeOut = 0.6f};
}

/// Particles that start fast and come to rest at most `reach` away.
ParticleSettings Scatter(Sprite picture, int count, float reach, float drag, Spread lifetime) {
    // Under drag a particle covers about speed / drag before it rests, so the top speed reach *
    // drag ends at `reach`. With reach 0.8 and drag 7, speeds run from 2.52 to 5.6 and distances
    // from 0.36 to 0.8.
    return {.frames = {picture},
            .burst = count,
            .duration = 0,
            .lifetime = lifetime,
            .speed = {reach * drag * 0.45f, reach * drag},
            .drag = drag};
}

}  // namespace

ParticleSettings Glow(float size, float seconds, Color color) {
    return Light("fx_glow", size, seconds, {0.6f, 1, 1}, color);
}

ParticleSettings Flash(float size, float seconds, Color color) {
    ParticleSettings flash = Light("fx_flash", size, seconds, {0.45f, 1, 1.1f}, color);
    flash.rotation = kAnyAngle;
    flash.spin = {-70, 70};
    return flash;
}

ParticleSettings Wave(float size, float seconds, Color color) {
    // Growth ends at 1, which makes `size` the final width; a wave of size 1.2 begins 0.24 across.
    return Light("fx_wave", size, seconds, {0.2f, 0.78f, 1}, color);
}

ParticleSettings Spectrum(float size, float seconds) {
    return Light("fx_spectrum", size, seconds, {0.05f, 0.55f, 1}, kWhite.WithAlpha(0.8f));
}

ParticleSettings Pop(std::vector<Sprite> frames, float size, float seconds) {
    return {.frames = std::move(frames),
            .burst = 1,
            .duration = 0,
            .lifetime = seconds,
            .size = size,
            .growth = {0.45f, 1, 1.05f},
            .rotation = kAnyAngle,
            .fadeOut = 0.45f};
}

ParticleSettings Sparks(int count, float reach, Color color) {
    ParticleSettings sparks = Scatter("fx_spark", count, reach, 6, {0.25f, 0.45f});
    sparks.blend = Blend::Additive;
    sparks.radius = 0.15f;
    // Streaks lengthen with their range: reach 0.9 gives sizes from about 0.31 to 0.53.
    sparks.size = {0.2f + reach * 0.12f, 0.3f + reach * 0.25f};
    sparks.growth = {1, 0.8f, 0.2f};
    sparks.faceMotion = true;
    sparks.color = color;
    return sparks;
}

ParticleSettings Inrush(float reach, float seconds, Color color) {
    // A streak lives this long and covers 85% of the way in, so it fades out just short of the
    // centre. The negative speed is what turns the motion inwards; for reach 1 it is about -3.9.
    // New streaks come for `seconds`, and the last of them lives 0.22 seconds beyond that.
    constexpr float kWay = 0.22f;
    return {.frames = {"fx_spark"},
            .blend = Blend::Additive,
            .rate = 70,
            .duration = seconds,
            .lifetime = kWay,
            .radius = reach,
            .speed = -reach / kWay * 0.85f,
            .size = {reach * 0.3f, reach * 0.55f},
            .growth = {1, 1, 0.4f},
            .faceMotion = true,
            .color = color,
            .fadeIn = 0.3f};
}

ParticleSettings Sparkles(int count, float reach, Color color) {
    ParticleSettings sparkles = Scatter("fx_sparkle", count, reach, 5, {0.4f, 0.75f});
    sparkles.blend = Blend::Additive;
    sparkles.size = {0.2f, 0.36f + reach * 0.08f};
    sparkles.growth = {0.6f, 1, 0};
    sparkles.spin = {-120, 120};
    sparkles.color = color;
    return sparkles;
}

ParticleSettings Powder(int count, float reach) {
    ParticleSettings powder = Scatter("fx_dot", count, reach, 7, {0.4f, 0.8f});
    // Weak gravity lets the grains sink slowly once drag has used up their speed.
    powder.gravity = {0, -0.8f};
    powder.size = {0.06f, 0.15f};
    powder.growth = {1, 0.9f, 0.2f};
    return powder;
}

ParticleSettings Smoke(int count, float reach, float size, Color color) {
    ParticleSettings smoke = Scatter("fx_puff", count, reach, 7, {0.4f, 0.65f});
    smoke.radius = reach * 0.2f;
    // Gravity points upwards here, so the clouds rise as they slow down.
    smoke.gravity = {0, 1};
    smoke.size = {size * 0.6f, size};
    smoke.growth = {0.6f, 1, 0.45f};
    smoke.rotation = {-30, 30};
    smoke.color = color;
    smoke.fadeOut = 0.6f;
    return smoke;
}

ParticleSettings Debris(std::vector<Sprite> frames, int count, float force) {
    // The directions span the upper half circle and 10 degrees below the horizon on either side,
    // so bits go up first and gravity brings them down. `force` scales the speed alone; count,
    // size and lifetime stay as they are.
    return {.frames = std::move(frames),
            .burst = count,
            .duration = 0,
            .lifetime = {0.5f, 0.8f},
            .box = Vec2{0.3f},
            .direction = {-10, 190},
            .speed = {1.6f * force, 3.8f * force},
            .drag = 1.5f,
            .gravity = {0, -10},
            .size = {0.18f, 0.32f},
            .growth = {1, 1, 0.6f},
            .rotation = kAnyAngle,
            .spin = {-420, 420}};
}

ParticleSettings Sprinkles(int count, float force) {
    // The lines below replace what Debris has set: strands leave in all directions and fall with
    // half the gravity.
    ParticleSettings sprinkles = Multicolored(Debris({"fx_sprinkle"}, count, force));
    sprinkles.size = {0.16f, 0.24f};
    sprinkles.direction = kAnyAngle;
    sprinkles.gravity = {0, -5};
    return sprinkles;
}

ParticleSettings Trail(float rate, float seconds, float size) {
    // Emits steadily instead of in one burst: rate 36 over 1 second gives about 36 twinkles.
    return {.frames = {"fx_sparkle"},
            .blend = Blend::Additive,
            .rate = rate,
            .duration = seconds,
            .lifetime = {0.25f, 0.45f},
            .box = Vec2{size * 0.5f},
            .speed = {0, size},
            .trail = true,
            .size = {size * 0.6f, size},
            .growth = {1, 0.7f, 0},
            .spin = {-180, 180}};
}

ParticleSettings Delayed(float seconds, ParticleSettings settings) {
    // Replaces the delay rather than adding to it, so nesting two calls keeps the outer one.
    settings.delay = seconds;
    return settings;
}

ParticleSettings Multicolored(ParticleSettings settings) {
    settings.palette = {Color::Hex(0xff5d6c), Color::Hex(0xffe045), Color::Hex(0x74e645),
                        Color::Hex(0x3cc0ff), Color::Hex(0xd276ff), Color::Hex(0xffa032)};
    return settings;
}

ParticleSettings SelfStarting(ParticleSettings settings) {
    settings.playOnEnable = true;
    return settings;
}

}  // namespace crumbtrail::layers
