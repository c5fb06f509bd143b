#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace crumbtrail {

/// Builds compact JSON text in the order of the calls, placing the commas itself.
class JsonWriter {
public:
    void Null() { Token("null"); }
    void Bool(bool value) { Token(value ? "true" : "false"); }
    void Integer(std::int64_t value);
    void Number(double value);
    /// Bytes that are not UTF-8 become the replacement character.
    void Text(std::string_view value);

    void BeginArray() { Open("["); }
    void EndArray() { Close(']'); }
    void BeginObject() { Open("{"); }
    void Key(std::string_view key);
    void EndObject() { Close('}'); }

    std::string TakeText() { return std::move(m_Text); }

private:
    void Token(std::string_view token);
    void Open(std::string_view bracket);
    void Close(char bracket);

    std::string m_Text;
    bool m_AfterValue = false;
};

}  // namespace crumbtrail
