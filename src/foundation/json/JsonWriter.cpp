/*
 * Appends tokens to one string, with `m_AfterValue` telling whether the next needs a comma before
 * it. Nesting is not tracked, so callers must pair the brackets and give each object member its
 * key first.
 */
#include "foundation/json/JsonWriter.h"

#include <nlohmann/json.hpp>

namespace crumbtrail {

void JsonWriter::Integer(std::int64_t value) {
    Token(std::to_string(value));
}

void JsonWriter::Number(double value) {
    Token(nlohmann::json(value).dump());
}

void JsonWriter::Text(std::string_view value) {
    // By default, `dump` throws on invalid UTF-8.
    Token(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JsonWriter::Key(std::string_view key) {
    Text(key);
    m_Text += ':';
    // The value after a colon takes no comma.
    m_AfterValue = false;
}

void JsonWriter::Token(std::string_view token) {
    if (m_AfterValue) m_Text += ',';
    m_Text += token;
    m_AfterValue = true;
}

void JsonWriter::Open(std::string_view bracket) {
    Token(bracket);
    m_AfterValue = false;
}

void JsonWriter::Close(char bracket) {
    m_Text += bracket;
    m_AfterValue = true;
}

}  // namespace crumbtrail
