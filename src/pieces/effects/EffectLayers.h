#pragma once

#include <vector>

#include "platform/draw/ParticleSystem.h"

/// The particle systems that the board's effects are put together from. Sizes are in world units, where a
/// cell is 0.72 wide.
namespace crumbtrail::layers {

/// A soft light that swells and dies.
ParticleSettings Glow(float size, float seconds, Color color = kWhite);
/// A spiky flash.
ParticleSettings Flash(float size, float seconds, Color color = kWhite);
/// A ring that runs outwards until it is `size` across.
ParticleSettings Wave(float size, float seconds, Color color = kWhite);
/// The same in the colours of the rainbow.
ParticleSettings Spectrum(float size, float seconds);
/// One solid picture that pops up and fades.
ParticleSettings Pop(std::vector<Sprite> frames, float size, float seconds);
/// Streaks that shoot out about `reach` far.
ParticleSettings Sparks(int count, float reach, Color color = kWhite);
/// Streaks drawn in to the centre from `reach` away.
ParticleSettings Inrush(float reach, float seconds, Color color = kWhite);
/// Twinkles that drift out about `reach` far.
ParticleSettings Sparkles(int count, float reach, Color color = kWhite);
/// Fine grains that puff out and sink.
ParticleSettings Powder(int count, float reach);
/// Clouds that billow out about `reach` far.
ParticleSettings Smoke(int count, float reach, float size, Color color = kWhite);
/// Bits that are thrown up, tumble and fall; `force` 1 suits a single cell.
ParticleSettings Debris(std::vector<Sprite> frames, int count, float force = 1);
/// Debris of many-coloured sugar strands.
ParticleSettings Sprinkles(int count, float force = 1);
/// Twinkles left behind by a moving object.
ParticleSettings Trail(float rate, float seconds, float size);

ParticleSettings Delayed(float seconds, ParticleSettings settings);
/// Gives each particle one of the six piece colours.
ParticleSettings Multicolored(ParticleSettings settings);
/// Plays whenever its object is enabled.
ParticleSettings SelfStarting(ParticleSettings settings);

}  // namespace crumbtrail::layers
