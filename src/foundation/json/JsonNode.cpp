/*
 * Wraps values of an nlohmann::json tree in small nodes, so that a failed type or range check
 * becomes a `DataError` saying where in the text it arose. `Parse` owns the tree and lends its
 * root to a callback; nodes below it come from `Element`, `Member` and `ForEachMember`. Each node
 * points to its value and its parent, and the chain of parents is walked when a message needs a
 * path.
 */
#include "foundation/json/JsonNode.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "foundation/common/DataError.h"
#include "foundation/common/ParseInteger.h"

namespace crumbtrail {
namespace {

constexpr std::size_t kLongestQuotation = 48;

/// Text from the input, made short and printable so that a message stays one line.
std::string Excerpt(std::string_view text) {
    // `substr` stops at the end of a shorter text, so an empty one gives an empty excerpt.
    std::string excerpt(text.substr(0, kLongestQuotation));
    for (char& c : excerpt) {
        if (c < ' ' || c > '~') c = '?';
    }
    return text.size() > kLongestQuotation ? excerpt + "..." : excerpt;
}

nlohmann::json ParseText(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // Library exceptions are translated here so that callers of `Parse` can catch bad text as
        // `DataError`.
        throw DataError(fmt::format("not valid JSON (at byte {})", error.byte));
    } catch (const nlohmann::json::out_of_range&) {
        // The parser throws this for a number that no double can hold, such as 1e999.
        throw DataError("not valid JSON (a number is too large)");
    }
}

}  // namespace

void JsonNode::Parse(std::string_view text, const std::function<void(const JsonNode&)>& read) {
    // The tree lives until `read` returns, so neither a node nor a reference from `AsText` may be
    // kept beyond the callback.
    const nlohmann::json root = ParseText(text);
    read(JsonNode(root, nullptr, {}, 0));
}

bool JsonNode::IsNull() const {
    return m_Value->is_null();
}

bool JsonNode::AsBool() const {
    Require(m_Value->is_boolean(), "true or false");
    return m_Value->get<bool>();
}

std::int64_t JsonNode::AsInteger(std::int64_t lowest, std::int64_t highest) const {
    // A number written as 1.0 is stored as floating point and refused, as is an integer too big
    // for 64 bits.
    Require(m_Value->is_number_integer(), "a whole number");
    const auto number = m_Value->get<std::int64_t>();
    // Unsigned values from 2^63 up turn negative in the conversion: 18446744073709551615 reads as
    // -1, which could pass a range check. `dump` still prints the number as it was written.
    const bool wrapped = m_Value->is_number_unsigned() && number < 0;
    if (wrapped || number < lowest || number > highest) {
        Fail(fmt::format("{} is out of range ({} to {})", m_Value->dump(), lowest, highest));
    }
    return number;
}

double JsonNode::AsNumber() const {
    Require(m_Value->is_number(), "a number");
    return m_Value->get<double>();
}

const std::string& JsonNode::AsText() const {
    Require(m_Value->is_string(), "a string");
    return m_Value->get_ref<const std::string&>();
}

std::size_t JsonNode::ArraySize() const {
    Require(m_Value->is_array(), "an array");
    return m_Value->size();
}

JsonNode JsonNode::Element(std::size_t index) const {
    return {m_Value->at(index), this, {}, index};
}

std::optional<JsonNode> JsonNode::Member(std::string_view key) const {
    Require(m_Value->is_object(), "an object");
    const auto found = m_Value->find(key);
    if (found == m_Value->end()) return std::nullopt;
    // The node keeps only a view of its key, so it takes the one stored in the tree; the caller's
    // `key` may be a temporary.
    return JsonNode(*found, this, found.key(), 0);
}

void JsonNode::ForEachMember(const std::function<void(const std::string&, const JsonNode&)>& visit) const {
    Require(m_Value->is_object(), "an object");
    // nlohmann::json keeps its objects sorted, so the visits follow the order of the keys, not of
    // the text.
    for (auto member = m_Value->begin(); member != m_Value->end(); ++member) {
        visit(member.key(), JsonNode(*member, this, member.key(), 0));
    }
}

void JsonNode::Fail(std::string_view reason) const {
    // The root has no path, so its reason stands without a prefix.
    throw DataError(m_Parent ? fmt::format("{}: {}", Path(), reason) : std::string(reason));
}

void JsonNode::FailUnknownName(std::string_view name) const {
    Fail(fmt::format("unknown member name \"{}\"", Excerpt(name)));
}

void JsonNode::RequireArraySize(std::size_t size) const {
    if (ArraySize() != size) Fail(fmt::format("has {} entries, needs {}", ArraySize(), size));
}

int JsonNode::NumberOfKey(std::string_view key) const {
    const std::optional<int> number = ParseInteger(key);
    if (!number) Fail("the key is not a whole number");
    return *number;
}

void JsonNode::Require(bool isExpectedKind, std::string_view expected) const {
    if (!isExpectedKind) Fail(fmt::format("expected {}, found {}", expected, m_Value->type_name()));
}

// Builds the path from the root down by recursion: element 3 of member `levels`, then its member
// `name`, gives `levels[3].name`. The parent's type decides between an index and a key.
std::string JsonNode::Path() const {
    if (!m_Parent) return {};
    const std::string above = m_Parent->Path();
    if (m_Parent->m_Value->is_array()) return fmt::format("{}[{}]", above, m_Index);
    return above.empty() ? Excerpt(m_Key) : fmt::format("{}.{}", above, Excerpt(m_Key));
}

}  // namespace crumbtrail
