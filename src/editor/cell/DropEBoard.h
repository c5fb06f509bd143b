#pragma once

#include <array>
#include <vector>

#include "editor/palette/Comp.h"

namespace crumbtrail {

/// The arrows of an editor cell. Each points the way that pieces move, away from the side that feeds the
/// cell.
class DropEBoard : public Component {
public:
    /// Makes a child of `cell` with all arrows hidden.
    static DropEBoard& AddTo(SceneObject& cell);

    /// The sides whose arrows are shown, in the order D, U, R, L, List; just `U` when there is none.
    std::vector<DROP_DIR> DropComps() const;
    void SetDropImage(const DropComp& comp);
    void DeleteDropImage();

private:
    std::array<SceneObject*, 5> m_Arrows{};  ///< By `DROP_DIR`.
};

}  // namespace crumbtrail
