#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace crumbtrail {

/// A value inside a parsed JSON text that knows its own path. Asking it for something that it is not throws
/// a `DataError` naming that path. A node must not outlive the one it was taken from.
class JsonNode {
public:
    /// Parses `text`, which may start with a byte-order mark, and hands its root to `read`.
    static void Parse(std::string_view text, const std::function<void(const JsonNode&)>& read);

    bool IsNull() const;
    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t lowest, std::int64_t highest) const;
    double AsNumber() const;
    const std::string& AsText() const;

    std::size_t ArraySize() const;
    JsonNode Element(std::size_t index) const;

    /// The member called `key` of an object, if it has one.
    std::optional<JsonNode> Member(std::string_view key) const;
    void ForEachMember(const std::function<void(const std::string& key, const JsonNode&)>& visit) const;

    [[noreturn]] void Fail(std::string_view reason) const;
    [[noreturn]] void FailUnknownName(std::string_view name) const;
    void RequireArraySize(std::size_t size) const;
    /// The number that `key`, the key of this node, spells.
    int NumberOfKey(std::string_view key) const;

private:
    JsonNode(const nlohmann::json& value, const JsonNode* parent, std::string_view key, std::size_t index)
        : m_Value(&value), m_Parent(parent), m_Key(key), m_Index(index) {}

    void Require(bool isExpectedKind, std::string_view expected) const;
    std::string Path() const;

    const nlohmann::json* m_Value;
    const JsonNode* m_Parent;
    std::string_view m_Key;
    std::size_t m_Index;
};

}  // namespace crumbtrail
