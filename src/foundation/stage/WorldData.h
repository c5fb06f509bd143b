#pragma once

#include <map>
#include <string>

#include "foundation/json/JsonField.h"
#include "foundation/stage/StageEnums.h"

namespace crumbtrail {

/// What the world map knows of the stages without opening their files.
struct WorldData {
    /// The main mission type of every map stage, by the stage's number in decimal.
    std::map<std::string, MissionType> m_DicMissionType;

    static JsonFields<WorldData> Fields();
};

}  // namespace crumbtrail
