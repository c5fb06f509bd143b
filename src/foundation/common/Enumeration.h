#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace crumbtrail {

template <typename Enum>
struct EnumMember {
    Enum value;
    std::string_view name;
};

/// The members of an enumeration in declared order. An enumeration offers them by declaring, beside itself,
/// `EnumMembers<Enum> MembersOf(Enum)`.
template <typename Enum>
using EnumMembers = std::span<const EnumMember<Enum>>;

/// One row of a member table, for use after `using enum`.
#define CRUMBTRAIL_MEMBER(member) \
    { member, #member }

template <typename Enum>
concept NamedEnum = requires(Enum value) {
    MembersOf(value);
};

template <NamedEnum Enum>
EnumMembers<Enum> AllMembers() {
    return MembersOf(Enum{});
}

/// The member's name, as files store it; empty for a value that is no member.
template <NamedEnum Enum>
std::string_view EnumName(Enum value) {
    for (const auto& member : AllMembers<Enum>()) {
        if (member.value == value) return member.name;
    }
    return {};
}

/// The member with exactly this name, if there is one.
template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const auto& member : AllMembers<Enum>()) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

}  // namespace crumbtrail
