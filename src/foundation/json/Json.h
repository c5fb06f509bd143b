#pragma once

// Records as JSON. A record lists its fields once, in its source file:
//
//     JsonFields<MissionInfo> MissionInfo::Fields() {
//         using Record = MissionInfo;
//         static constexpr JsonField<Record> kFields[] = {CRUMBTRAIL_FIELD(type), CRUMBTRAIL_FIELD(count)};
//         return kFields;
//     }
//
// A field is a bool, a number, a string, a named enumeration, another record, or a std::array, std::vector,
// std::optional or std::map (with text or int keys) of these. Absent keys keep the record's defaults, unknown
// keys are ignored, and null empties a string, vector, map or optional.

#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/common/DataError.h"
#include "foundation/common/Enumeration.h"
#include "foundation/json/JsonField.h"
#include "foundation/json/JsonNode.h"
#include "foundation/json/JsonWriter.h"

namespace crumbtrail {

/// How one type is read and written.
template <typename T>
struct JsonCodec;

template <typename T>
void ReadJson(const JsonNode& node, T& value) {
    JsonCodec<T>::Read(node, value);
}

template <typename T>
void WriteJson(JsonWriter& writer, const T& value) {
    JsonCodec<T>::Write(writer, value);
}

/// Reads a `T` from JSON text. Throws a `DataError` that names the field at fault.
template <typename T>
T FromJson(std::string_view text) {
    T value{};
    JsonNode::Parse(text, [&value](const JsonNode& root) { ReadJson(root, value); });
    return value;
}

/// The compact JSON text of `value`.
template <typename T>
std::string ToJson(const T& value) {
    JsonWriter writer;
    WriteJson(writer, value);
    return writer.TakeText();
}

template <typename Record, auto Member, bool NullKeepsDefault = false>
constexpr JsonField<Record> MakeJsonField(std::string_view name) {
    return {name,
            [](const JsonNode& node, Record& record) {
                if (!NullKeepsDefault || !node.IsNull()) ReadJson(node, record.*Member);
            },
            [](JsonWriter& writer, const Record& record) { WriteJson(writer, record.*Member); }};
}

/// A field of `Record`, stored under its own name.
#define CRUMBTRAIL_FIELD(name) MakeJsonField<Record, &Record::name>(#name)
/// The same, where null counts as an absent key.
#define CRUMBTRAIL_NULLABLE_FIELD(name) MakeJsonField<Record, &Record::name, true>(#name)

template <>
struct JsonCodec<bool> {
    static void Read(const JsonNode& node, bool& value) { value = node.AsBool(); }
    static void Write(JsonWriter& writer, bool value) { writer.Bool(value); }
};

template <std::signed_integral T>
struct JsonCodec<T> {
    static void Read(const JsonNode& node, T& value) {
        value = static_cast<T>(node.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static void Write(JsonWriter& writer, T value) { writer.Integer(value); }
};

template <std::floating_point T>
struct JsonCodec<T> {
    static void Read(const JsonNode& node, T& value) { value = static_cast<T>(node.AsNumber()); }
    static void Write(JsonWriter& writer, T value) { writer.Number(value); }
};

template <>
struct JsonCodec<std::string> {
    static void Read(const JsonNode& node, std::string& value) {
        value.clear();
        if (!node.IsNull()) value = node.AsText();
    }
    static void Write(JsonWriter& writer, const std::string& value) { writer.Text(value); }
};

template <NamedEnum Enum>
struct JsonCodec<Enum> {
    static void Read(const JsonNode& node, Enum& value) {
        const std::optional<Enum> member = ParseEnum<Enum>(node.AsText());
        if (!member) node.FailUnknownName(node.AsText());
        value = *member;
    }
    static void Write(JsonWriter& writer, Enum value) { writer.Text(EnumName(value)); }
};

template <typename Record>
requires requires {
    Record::Fields();
}
struct JsonCodec<Record> {
    static void Read(const JsonNode& node, Record& record) {
        for (const JsonField<Record>& field : Record::Fields()) {
            if (const auto member = node.Member(field.name)) field.read(*member, record);
        }
    }
    static void Write(JsonWriter& writer, const Record& record) {
        writer.BeginObject();
        for (const JsonField<Record>& field : Record::Fields()) {
            writer.Key(field.name);
            field.write(writer, record);
        }
        writer.EndObject();
    }
};

template <typename T>
struct JsonCodec<std::optional<T>> {
    static void Read(const JsonNode& node, std::optional<T>& value) {
        value.reset();
        if (!node.IsNull()) ReadJson(node, value.emplace());
    }
    static void Write(JsonWriter& writer, const std::optional<T>& value) {
        value ? WriteJson(writer, *value) : writer.Null();
    }
};

template <typename Sequence>
struct JsonSequenceCodec {
    static void ReadElements(const JsonNode& node, Sequence& values) {
        for (std::size_t i = 0; i < values.size(); ++i) ReadJson(node.Element(i), values[i]);
    }
    static void Write(JsonWriter& writer, const Sequence& values) {
        writer.BeginArray();
        for (const auto& value : values) WriteJson(writer, value);
        writer.EndArray();
    }
};

template <typename T, std::size_t Size>
struct JsonCodec<std::array<T, Size>> : JsonSequenceCodec<std::array<T, Size>> {
    static void Read(const JsonNode& node, std::array<T, Size>& values) {
        node.RequireArraySize(Size);
        JsonCodec::ReadElements(node, values);
    }
};

template <typename T>
struct JsonCodec<std::vector<T>> : JsonSequenceCodec<std::vector<T>> {
    static void Read(const JsonNode& node, std::vector<T>& values) {
        values = std::vector<T>(node.IsNull() ? 0 : node.ArraySize());
        JsonCodec::ReadElements(node, values);
    }
};

template <typename Key, typename T>
struct JsonCodec<std::map<Key, T>> {
    static void Read(const JsonNode& node, std::map<Key, T>& values) {
        values.clear();
        if (node.IsNull()) return;
        node.ForEachMember([&values](const std::string& key, const JsonNode& member) {
            if constexpr (std::same_as<Key, int>) {
                ReadJson(member, values[member.NumberOfKey(key)]);
            } else {
                ReadJson(member, values[key]);
            }
        });
    }
    static void Write(JsonWriter& writer, const std::map<Key, T>& values) {
        writer.BeginObject();
        for (const auto& [key, value] : values) {
            if constexpr (std::same_as<Key, int>) {
                writer.Key(std::to_string(key));
            } else {
                writer.Key(key);
            }
            WriteJson(writer, value);
        }
        writer.EndObject();
    }
};

}  // namespace crumbtrail
