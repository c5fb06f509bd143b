#pragma once

#include <cstddef>

#include "foundation/common/Enumeration.h"

namespace crumbtrail {

/// Steps through an enumeration in declared order, wrapping at both ends.
struct Extensions {
    /// The member after `src`; the first one if `src` is the last or no member.
    template <NamedEnum Enum>
    static Enum Next(Enum src) {
        const auto members = AllMembers<Enum>();
        for (std::size_t i = 0; i + 1 < members.size(); ++i) {
            if (members[i].value == src) return members[i + 1].value;
        }
        return members.front().value;
    }

    /// The member before `src`; the last one if `src` is the first or no member.
    template <NamedEnum Enum>
    static Enum Before(Enum src) {
        const auto members = AllMembers<Enum>();
        for (std::size_t i = 1; i < members.size(); ++i) {
            if (members[i].value == src) return members[i - 1].value;
        }
        return members.back().value;
    }
};

}  // namespace crumbtrail
