#pragma once

#include "platform/scene/SceneStatic.h"

namespace crumbtrail {

/// Gives the piece or panel class `Kind` a count of its active objects, wherever they are: the loose copies
/// that animations show count too.
template <typename Kind, typename Base>
class Counted : public Base {
public:
    static inline SceneStatic<int> m_Count;

    void OnEnable() override {
        Base::OnEnable();
        ++*m_Count;
    }
    void OnDisable() override {
        Base::OnDisable();
        --*m_Count;
    }
};

}  // namespace crumbtrail
