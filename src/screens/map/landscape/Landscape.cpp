/*
 * Turns a map plan into scene objects: a ground, a road cut into strips, clouds and randomly
 * strewn scenery. The strips are made first, because scenery is later hung into the strip that its
 * centre falls in and is shown and hidden with it. Candidates are drawn from a random stream
 * seeded by the plan's height, and those too near the part's borders, the road or earlier scenery
 * are dropped. Positions are in the part's own space, while Road works in map space, so m_Bottom
 * is added or taken off wherever the two meet.
 */
#include "screens/map/landscape/Landscape.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/RandomStream.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "screens/map/MapDecorations.h"
#include "screens/map/MapView.h"
#include "screens/map/landscape/MapPlan.h"
#include "screens/map/landscape/Road.h"
#include "screens/map/landscape/SceneryMotions.h"

namespace crumbtrail {
namespace {

/// The landscape is shown and hidden in strips.
constexpr float kStripHeight = 320;
constexpr float kStripOverhang = 260;  ///< The most that scenery reaches out of its strip.
constexpr int kStripsPerCloudGroup = 5;
constexpr float kCloudReach = 600;

constexpr float kScreenHeight = 2 * MapView::kHalfHeight;
constexpr float kFurthestX = 325;
constexpr float kEdgeClearance = 90;  ///< From the borders between parts.
constexpr float kRoadClearance = 58;  ///< From the road's middle.
constexpr float kFootprint = 0.42f;   ///< The radii that scenery keeps free, as a share of its size.
// Claim searches this far beyond the wanted radius, so scenery with a larger upright radius could
// be missed as a neighbour.
constexpr float kLargestRadius = 200;
constexpr int kTriesPerPlace = 12;
constexpr Vec2 kFoot{0.5f, 0.08f};
// Layers are 1 apart, so this shift stays within its layer up to a height of 50000; at 10000 it
// comes to 0.2.
constexpr float kZPerUnit = 2e-5f;  ///< What stands higher on the map is further away.
// Puts a rider in front of what carries it, by as much as 5 units of map height would.
constexpr float kZPerRider = 1e-4f;

// Works through one part and is then thrown away; the scene objects stay. It holds references to
// the plan, road and part, which must outlive Build. Parts of equal height start from the same
// random sequence.
class LandscapeBuilder {
public:
    LandscapeBuilder(SceneObject& part, const MapPlan& plan, const Road& road, AnimationManager& animations)
        : m_Part(part),
          m_Plan(plan),
          m_Road(road),
          m_Animations(animations),
          m_Bottom(part.LocalPosition().y),
          m_Random(static_cast<std::uint64_t>(plan.height)) {}

    // Scatter needs the complete list of strips. The rules run in plan order, and as they share
    // one random stream and one record of taken room, changing a rule can move the scenery of
    // those after it.
    void Build() {
        AddGround();
        for (float bottom = 0; bottom < m_Plan.height; bottom += kStripHeight) AddStrip(bottom);
        for (const ScatterRule& rule : m_Plan.scatter) Scatter(rule);
    }

private:
    struct Footprint {
        Vec2 centre, radii;
    };

    void AddGround() {
        SceneObject& ground = m_Part.AddChild("Ground", {0, m_Plan.height / 2});
        ground.SetLocalZ(MapLayer::kGround);
        ground.Add<SpriteRenderer>(m_Plan.ground, Vec2{2 * MapView::kHalfWidth, m_Plan.height});
        SceneObject& border = m_Part.AddChild("Border");
        border.SetLocalZ(MapLayer::kBorder);
        border.Add<SpriteRenderer>(m_Plan.border);
    }

    /// An object in the part's own space that is active only while the screen is within `reach` of height
    /// `y`.
    SceneObject& AddNearbyGroup(const char* name, float y, float reach) {
        // The anchor sits at the height to be watched and stays active itself, while its content
        // is switched. Moving the content back by the same height lets callers place children in
        // the part's coordinates.
        SceneObject& anchor = m_Part.AddChild(name, {0, y});
        SceneObject& content = anchor.AddChild("Content", {0, -y});
        content.SetActive(false);
        anchor.Add<ShownNearby>(content, reach);
        return content;
    }

    void AddStrip(float bottom) {
        SceneObject& strip =
            AddNearbyGroup("Strip", bottom + kStripHeight / 2, kStripHeight / 2 + kStripOverhang);
        m_Strips.push_back(&strip);
        // The mesh comes in map coordinates, so its object is moved down by the part's own height
        // on the map.
        SceneObject& piece = strip.AddChild("Road", {0, -m_Bottom});
        piece.SetLocalZ(MapLayer::kRoad);
        const Sprite paving(m_Plan.road);
        const float top = std::min(bottom + kStripHeight, m_Plan.height);
        piece.Add<MeshRenderer>(paving).m_Mesh =
            m_Road.Piece(m_Bottom + bottom, m_Bottom + top, paving.Size());
        // The strip was already added to the list, so clouds come with the 5th, 10th and later
        // fifth strips, the first at a height of 1280.
        if (m_Plan.clouds && m_Strips.size() % kStripsPerCloudGroup == 0) AddClouds(bottom);
    }

    void AddClouds(float y) {
        SceneObject& group = AddNearbyGroup("Clouds", y, kCloudReach).AddChild("Cloud", {-150, y});
        group.SetLocalZ(MapLayer::kClouds);
        Cloud& cloud = group.Add<Cloud>();
        // The third number of each place is the puff's scale.
        for (const Vec3 place : {Vec3{-170, -240, 1}, Vec3{20, -20, 0.8f}, Vec3{190, -150, 0.6f}}) {
            SceneObject& puff = group.AddChild("Puff", place);
            puff.SetLocalScale(place.z);
            puff.Add<SpriteRenderer>("map_cloud");
            cloud.cloudlist.push_back(&puff);
        }
    }

    /// Each piece has a stretch of the part to itself, which spreads them evenly.
    void Scatter(const ScatterRule& rule) {
        const Vec2 size = Sprite(rule.scenery.picture).Size();
        // With a perScreen of 4, each stretch is a quarter of the screen's height. A stretch gets
        // at most one piece, and stays empty if all twelve tries fail.
        const float stretch = kScreenHeight / rule.perScreen;
        for (float bottom = 0; bottom < m_Plan.height; bottom += stretch) {
            for (int attempt = 0; attempt < kTriesPerPlace; ++attempt) {
                const float scale = m_Random.Float(rule.smallest, rule.largest);
                const Vec2 centre{m_Random.Float(-kFurthestX, kFurthestX),
                                  m_Random.Float(bottom, bottom + stretch)};
                const Footprint footprint{centre, size * scale * kFootprint};
                // Claim comes last because it records the room it finds; a piece refused at the
                // border must not take any. An underlay skips it and so neither needs nor blocks
                // room.
                if (!IsWithinPart(footprint) || (!rule.underlay && !Claim(footprint))) continue;
                Place(rule, centre, size.y * scale, scale);
                break;
            }
        }
    }

    bool IsWithinPart(const Footprint& footprint) const {
        // A picture 100 high at scale 1 has an upright radius of 42, so its centre keeps 132 from
        // both borders.
        const float margin = footprint.radii.y + kEdgeClearance;
        return footprint.centre.y > margin && footprint.centre.y < m_Plan.height - margin;
    }

    /// Takes the room, if it is free.
    bool Claim(const Footprint& wanted) {
        if (m_Road.Crosses(wanted.centre + Vec2{0, m_Bottom}, wanted.radii + kRoadClearance)) return false;
        // Two footprints can touch only if their heights differ by less than the sum of their
        // upright radii, so the map sorted by height need be searched only in this band.
        const float reach = wanted.radii.y + kLargestRadius;
        const auto end = m_Taken.upper_bound(wanted.centre.y + reach);
        for (auto other = m_Taken.lower_bound(wanted.centre.y - reach); other != end; ++other) {
            const Footprint& taken = other->second;
            // The distance is measured in units of the summed radii, and below 1 counts as
            // overlap. With radii of 40 across each, centres 60 apart sideways give 0.75 and
            // clash, while 90 gives 1.125 and fits.
            if (glm::length((taken.centre - wanted.centre) / (taken.radii + wanted.radii)) < 1) return false;
        }
        m_Taken.emplace(wanted.centre.y, wanted);
        return true;
    }

    void Place(const ScatterRule& rule, Vec2 centre, float height, float scale) {
        const bool flat = rule.scenery.flat;
        // The footprint was claimed around the picture's centre, but standing scenery hangs from
        // its foot. The position is lowered by 0.42 of the height, 42 units for a picture 100
        // high, so the picture still covers the claimed place.
        const Vec2 position = flat ? centre : centre - Vec2{0, (0.5f - kFoot.y) * height};
        // IsWithinPart has kept the centre inside the part, so the index is in range; a centre at
        // 700 falls in strip 2.
        SceneObject& strip = *m_Strips[static_cast<std::size_t>(centre.y / kStripHeight)];
        SceneObject& holder = strip.AddChild(rule.scenery.picture, position);
        const float layer = rule.underlay ? MapLayer::kUnderlay
                            : flat        ? MapLayer::kFlat
                                          : MapLayer::kStanding;
        holder.SetLocalZ(layer + position.y * kZPerUnit);
        // The size goes on the holder and the motion on the body below, so a clip that sets the
        // body's scale does not wipe it out.
        holder.SetLocalScale(scale);
        AddScenery(holder, rule.scenery);
    }

    void AddScenery(SceneObject& parent, const Scenery& scenery) {
        SceneObject& body = parent.AddChild("Body", {scenery.x, scenery.y});
        body.SetLocalZ(-kZPerRider);
        SpriteRenderer& picture = body.Add<SpriteRenderer>(scenery.picture);
        if (!scenery.flat) picture.m_Pivot = kFoot;
        if (!scenery.motion.empty()) AddSceneryMotion(body, scenery.motion, m_Animations);
        // Riders become children of the body, not of the holder, so they move along with its
        // motion.
        for (const Scenery& rider : scenery.on) AddScenery(body, rider);
    }

    SceneObject& m_Part;
    const MapPlan& m_Plan;
    const Road& m_Road;
    AnimationManager& m_Animations;
    float m_Bottom;
    RandomStream m_Random;
    std::vector<SceneObject*> m_Strips;
    std::multimap<float, Footprint> m_Taken;  ///< By height.
};

}  // namespace

void AddLandscape(SceneObject& part, const MapPlan& plan, const Road& road, AnimationManager& animations) {
    LandscapeBuilder(part, plan, road, animations).Build();
}

}  // namespace crumbtrail
