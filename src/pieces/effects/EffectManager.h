#pragma once

#include "foundation/stage/StageEnums.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneStatic.h"

namespace crumbtrail {

class Board;
class Item;
class LineEffect;
class MatchManager;
class ParticleManager;
class Prefab;
class SpriteRenderer;

/// Plays the visuals of a stage. Each call takes a copy of a template (EffectTemplates.h) from the pool and
/// plays it on the field at a world position; the copy goes back by itself.
class EffectManager : public Component {
public:
    static inline SceneStatic<EffectManager*> Instance;

    /// The colour of the pieces of that kind.
    static Color GetColor(ColorType color);

    // Pieces.
    void SwitchEffect(Vec3 pos);
    /// Powder and crumbs.
    void BrustEffect(Vec3 pos, ColorType color);
    /// These two are powder alone.
    void PounderEffect(Vec3 pos, ColorType color);
    void BrustEffet_NotPiece(Vec3 pos, ColorType color);
    /// Crumbs alone.
    void PieceEffect(Vec3 pos, ColorType color);
    /// The extra flare of a piece that an ability hits.
    void LineBombEffect(Vec3 pos, ColorType color);
    void ItemChangeEffect(Vec3 pos);
    void SpiralEffect(Vec3 pos);
    void DonutEffect(Vec3 pos);
    void TimeBombEffect(Vec3 pos, ColorType color);
    void ChameleonEffect(Vec3 pos);
    void BigBrustEffect(Vec3 pos);
    void BlockEffect(Vec3 pos);

    // Abilities.
    void BombEffect(Vec3 pos, ColorType color);
    void BonusBombEffect(Vec3 pos, ColorType color);
    void BombBigEffect(Vec3 pos);
    void RainbowX2Effect(Vec3 pos);
    void CashItemEffect(Vec3 pos);
    void HammerEffect(Vec3 pos);
    void SmokeEffect(Vec3 pos);
    /// A trail that travels with `parent`.
    void ButterflyEffect(SceneObject& parent, ColorType color);
    /// Makes a piece's picture flash for `time` seconds.
    void SignEffect(SpriteRenderer* spr, float brightness, float time);
    /// For the caller to play.
    LineEffect* GetLineEffect();
    /// A beam from `parent` that makes the piece pulse when it arrives.
    void RainbowEffect(SceneObject& parent, Item* target, float time);
    /// A beam from `parent` that turns the cell's piece into a bomb and sets it off, unless that piece is
    /// gone or bursting by then.
    void OwlEffect(SceneObject& parent, Board* target, float time);

    // Panels. `index` chooses among the template's debris pictures.
    void WaferEffect(Vec3 pos, int index);
    void WaferEffect2(Vec3 pos, int index);
    void BreadEffect(Vec3 pos, int index);
    void BreadEffect2(Vec3 pos, int index);
    void LollyCageEffect(Vec3 pos, int index);
    void LollyCageEffect2(Vec3 pos, int index);
    void IceCageEffect(Vec3 pos, int index);
    void IceCreamEffect(Vec3 pos, int index);
    void CakeEffect(Vec3 pos, int index);
    void CrackerEffect(Vec3 pos, int index);
    void BottleEffect(Vec3 pos, int index);
    void BottleEffect2(Vec3 pos, int index);
    void BottleEffect3(Vec3 pos, int index);
    void SteleHideEffect(Vec3 pos, int index);
    void JamEffect(Vec3 pos);
    void S_TreeEffect(Vec3 pos);
    void JewelTreeEffect(Vec3 pos);
    void MagicColorEffect(Vec3 pos);
    /// The trail of a flying key; the caller hangs it under the key.
    ParticleManager* BottleShine(Vec3 pos, ColorType color);

    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;

private:
    /// A copy under the field, upright and at its own size.
    SceneObject& Take(const Prefab& prefab);
    void PlayParticle(const Prefab& prefab, Vec3 pos, int index = 0);
    ParticleManager* PlayTinted(const Prefab& prefab, Vec3 pos, Color tint);
    void SendBeam(SceneObject& parent, Vec3 to, float time, Action arrive);

    MatchManager* matchMgr = nullptr;
};

}  // namespace crumbtrail
