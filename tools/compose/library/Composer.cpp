// Reading the sources, and deciding what each stage is about.

#include "compose/library/Composer.h"

#include <algorithm>
#include <cctype>

#include "foundation/common/DataError.h"
#include "foundation/save/MapParts.h"
#include "platform/core/RandomStream.h"

namespace crumbtrail::compose {
namespace {

constexpr int kSpecialLevels = 5;
// The numbers of special stages step by ten from part to part, though only the first
// kSpecialLevels of each ten are used.
constexpr int kSpecialsPerPart = 10;
constexpr int kUsualWeight = 10;
/// For so many stages after its lesson, an ingredient comes up more often.
constexpr int kFreshFor = 25;
/// An ingredient grows likelier with every stage that it sits out, up to this many.
constexpr int kLongestRest = 30;

/// Later on, a board with nothing but a few single things looks empty.
constexpr int kLastBareStage = 100;
// Limits only the extra ingredient that fills a bare board, not the twists drawn before it.
constexpr std::size_t kMostIngredients = 3;

// Takes a pointer so that it can be applied directly to a plan's list of ingredients.
bool FillsTheBoard(const Record* ingredient) {
    return std::ranges::any_of(ingredient->All("paint"), [](const Words& paint) {
        return paint.at(1) == "floor" || paint.at(1) == "heap";
    });
}

// An ingredient always clashes with itself, even without a slot, which keeps it from being chosen
// twice for a stage.
bool ShareASlot(const Record& a, const Record& b) {
    const Words slots = a.First("slot");
    const Words others = b.First("slot");
    return &a == &b || std::ranges::find_first_of(slots, others) != slots.end();
}

// Draws in a single pass: each record replaces the one held with a chance of its weight over the
// total so far. With weights 3 and 1 the first is taken for certain and then replaced one time in
// four. Records of weight 0 use up no random number, and if there are no others the result is
// null.
template <typename WeightOf>
const Record* DrawWeighted(const std::vector<Record>& records, RandomStream& random, WeightOf weightOf) {
    const Record* drawn = nullptr;
    int total = 0;
    for (const Record& record : records) {
        const int weight = weightOf(record);
        total += weight;
        if (weight > 0 && random.Int(0, total) < weight) drawn = &record;
    }
    return drawn;
}

/// None or one at first; one or two on the last stretch.
int DrawTwistCount(int place, RandomStream& random) {
    // The random part is 0 to 99. At place 1 the sum is 60 to 159, so one twist comes in 60 of 100
    // cases; at place 200 it is 100 to 199, always one; at place 500 two come in 60 of 100.
    return (60 + place / 5 + random.Int(0, 100)) / 100;
}

}  // namespace

// The ordinary stages come first and the special ones after them, and PlanAll plans in this order.
std::vector<int> AllStageNumbers() {
    std::vector<int> numbers(kMapStageCount);
    std::iota(numbers.begin(), numbers.end(), 1);
    for (int part = 0; part < kMapPartCount; ++part) {
        for (int level = 0; level < kSpecialLevels; ++level)
            numbers.push_back(kSpecialStageBase + 1 + kSpecialsPerPart * part + level);
    }
    return numbers;
}

int PlaceOnMap(int number) {
    // A special stage may be played at the very start of its part, so it uses only what came before.
    constexpr int kInFirstPart = 22;
    if (number <= kSpecialStageBase) return number;
    // The division drops the level: 23 above the base is part 2, level 3, and its place is the
    // number of stages before part 2, or 22 if that is more.
    return std::max(StagesBeforePart((number - kSpecialStageBase) / kSpecialsPerPart), kInFirstPart);
}

// Planning comes last because it needs the drawn stages and the arrivals. The plans point into
// m_Ingredients, so that list must not change afterwards.
Composer::Composer(const std::filesystem::path& sources)
    : m_Ingredients(ReadRecords(sources / "ingredients.txt")) {
    for (const char* file : {"opening.txt", "lessons.txt"}) {
        for (const Sketch& sketch : ReadRecords(sources / file)) {
            const int number = sketch.Number("stage", 0);
            // A stage found in both files keeps the sketch from lessons.txt, the later one.
            m_Drawn[number] = sketch;
            for (const std::string& name : sketch.First("teaches")) m_Arrivals[name] = number;
        }
    }
    ReadStock(sources / "shapes.txt");
    ReadStock(sources / "motifs.txt");
    PlanAll();
}

void Composer::ReadStock(const std::filesystem::path& file) {
    for (const Record& record : ReadRecords(file)) {
        std::vector<Drawing>& family = m_Stock[record.First("stock").at(0)];
        for (const Layer& layer : record.layers) {
            // A layer with a small initial starts a new drawing, and one with a capital joins the
            // drawing before it: layers a, B, c make two drawings, a with B, and c. Records with
            // the same stock name add to one family.
            if (family.empty() || std::islower(layer.name.front())) family.emplace_back();
            family.back().push_back(layer);
        }
    }
}

int Composer::ArrivalOf(const Record& ingredient) const {
    const std::string name = ingredient.First("ingredient").at(0);
    // Planning weighs ingredients by their arrival, so one that no drawn stage teaches stops it
    // here.
    if (!m_Arrivals.contains(name)) throw DataError("no stage teaches " + name);
    return m_Arrivals.at(name);
}

const Record* Composer::PractisedOn(int number) const {
    // A lesson's ingredients take turns on every second stage after it; a lone one has two turns.
    for (const auto& [lesson, sketch] : m_Drawn) {
        // If stage 30 teaches two ingredients, 31 practises the first and 33 the second. If it
        // teaches one, both stages practise that one, since the index wraps round.
        const Words taught = sketch.First("teaches");
        const int since = number - lesson;
        if (taught.empty() || since < 0 || since % 2 == 0 || since / 2 >= std::max<int>(taught.size(), 2))
            continue;
        for (const Record& ingredient : m_Ingredients) {
            if (ingredient.First("ingredient").at(0) == taught[since / 2 % taught.size()]) return &ingredient;
        }
    }
    return nullptr;
}

void Composer::PlanAll() {
    std::map<const Record*, int> lastUse;
    // Throws for a stage that is neither drawn nor planned, so the loop below checks its
    // neighbours first.
    const auto typeOf = [this](int number) {
        return TypeOfGoal(m_Drawn.contains(number) ? m_Drawn.at(number).First("goals").at(0)
                                                   : m_Plans.at(number).goals.at(0));
    };
    for (const int number : AllStageNumbers()) {
        if (m_Drawn.contains(number)) continue;
        std::vector<MissionType> avoided;
        // Plans are made upwards, so the next stage counts only if it is drawn.
        for (const int neighbour : {number - 1, number + 1}) {
            if (m_Drawn.contains(neighbour) || m_Plans.contains(neighbour))
                avoided.push_back(typeOf(neighbour));
        }
        m_Plans[number] = MakePlan(number, avoided, lastUse);
        // Noted after planning, so a plan sees only the uses before it. Drawn stages are skipped
        // and leave no trace here.
        for (const Record* used : m_Plans[number].ingredients) lastUse[used] = number;
    }
}

Composer::Plan Composer::MakePlan(int number, const std::vector<MissionType>& avoided,
                                  const std::map<const Record*, int>& lastUse) const {
    // Seeded by the number alone, so a stage draws the same numbers on every run. One more draw in
    // the middle shifts all choices after it.
    RandomStream random(number);
    const int place = PlaceOnMap(number);
    const Record* practised = PractisedOn(number);
    std::vector<const Record*> chosen;
    if (practised) chosen.push_back(practised);

    const auto weightOf = [&](const Record& ingredient) {
        const int age = place - ArrivalOf(ingredient);
        // An ingredient stays out up to and including the place of its own lesson.
        if (age <= 0 ||
            std::ranges::any_of(chosen, [&](auto* other) { return ShareASlot(ingredient, *other); }))
            return 0;
        // An ingredient not used yet counts as fully rested. With the usual weight, a rest of 12
        // and an age of 8, the result is 10 * 12 * 3 = 360; from age 25 on it would be 120.
        const int rest = lastUse.contains(&ingredient) ? number - lastUse.at(&ingredient) : kLongestRest;
        return ingredient.Number("weight", kUsualWeight) * std::min(rest, kLongestRest) *
               (age < kFreshFor ? 3 : 1);
    };
    // A practised ingredient with goals leads the stage itself, whatever its neighbours ask for.
    // Otherwise a lead is put in front of it, and beside a practised ingredient only a "lead-only"
    // one will do.
    if (!practised || !practised->Has("goals")) {
        chosen.insert(chosen.begin(), DrawWeighted(m_Ingredients, random, [&](const Record& lead) {
                          if (!lead.Has("goals") || (practised && !lead.Has("lead-only"))) return 0;
                          return std::ranges::count(avoided, TypeOfGoal(lead.First("goals").at(0))) > 0
                                     ? 0
                                     : weightOf(lead);
                      }));
    }
    const auto addTwist = [&](bool mustFill) {
        const Record* twist = DrawWeighted(m_Ingredients, random, [&](const Record& ingredient) {
            return ingredient.Has("lead-only") || (mustFill && !FillsTheBoard(&ingredient))
                       ? 0
                       : weightOf(ingredient);
        });
        if (twist) chosen.push_back(twist);
    };
    // Refers to the record and not to the list's element, so it stays valid while twists are
    // added.
    const Record& lead = *chosen.front();
    // Practice gets no twists. Elsewhere a lead that paints nothing gets at least one.
    const int twists = practised ? 0 : std::max(DrawTwistCount(place, random), lead.Has("paint") ? 0 : 1);
    for (int i = 0; i < twists; ++i) addTwist(false);
    const bool isFirstPractice = practised && place == ArrivalOf(*practised) + 1;
    // The stage right after a lesson is left bare, even late on the map.
    if (place > kLastBareStage && !isFirstPractice && chosen.size() < kMostIngredients &&
        std::ranges::none_of(chosen, FillsTheBoard)) {
        addTwist(true);
    }
    const std::vector<Words> orders = lead.All("goals");
    return {chosen, orders[random.Int(0, static_cast<int>(orders.size()))]};
}

}  // namespace crumbtrail::compose
