#pragma once

#include <span>
#include <string_view>

namespace crumbtrail {

class JsonNode;
class JsonWriter;

/// One field of a record that is stored as JSON.
template <typename Record>
struct JsonField {
    std::string_view name;
    void (*read)(const JsonNode&, Record&);
    void (*write)(JsonWriter&, const Record&);
};

/// A record's fields in the order they are written. The record's header declares
/// `static JsonFields<Record> Fields();` and its source lists them (see Json.h).
template <typename Record>
using JsonFields = std::span<const JsonField<Record>>;

}  // namespace crumbtrail
