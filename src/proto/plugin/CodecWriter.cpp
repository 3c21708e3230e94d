/*
 * Writes the C++ source that converts the plain structs to and from the mirror classes. WriteCodec
 * walks the schema once, gathering includes, declarations and definitions, and joins them with the
 * embedded schema at the end. For each message, Functions builds the field statements and inserts
 * them into the raw-string templates, where a doubled brace stands for one brace of the output.
 * The member and header names come from the same helpers that HeaderWriter uses, so the two
 * outputs agree.
 */
#include <fmt/core.h>
#include <google/protobuf/compiler/cpp/names.h>

#include "proto/plugin/Writers.h"

namespace game::plugin {
namespace {

using fmt::format;

/// The statement that copies one member of the struct `from` into the protobuf message `to`.
std::string PackField(const Field& field) {
  const std::string member = "from." + MemberName(field);
  // protoc's own helper gives the accessor name, so that `set_` and `mutable_` match what its C++
  // generator writes, lower case and keywords included.
  const std::string name = google::protobuf::compiler::cpp::FieldName(&field);
  // Repeated comes first because a map or a list of messages also has a message type, and a list
  // of enums an enum type; the later tests would take them for single values.
  if (field.is_repeated()) return format("  PackList({}, *to.mutable_{}(), texts);\n", member, name);
  // `mutable_` creates the submessage, so the call stands behind the test: an empty member leaves
  // the field absent on the wire.
  if (field.message_type()) return format("  if ({0}) Pack(*{0}, *to.mutable_{1}(), texts);\n", member, name);
  if (field.enum_type()) {
    return format("  to.set_{}(static_cast<mirror::{}>({}));\n", name, field.enum_type()->name(), member);
  }
  // Only string fields go through `texts`; a bytes field falls to the last line and is copied as
  // it is.
  if (field.type() == Field::TYPE_STRING) return format("  to.set_{}(texts.Check({}));\n", name, member);
  return format("  to.set_{}({});\n", name, member);
}

/// The statement that copies one field of the protobuf message `from` into the struct `to`.
std::string UnpackField(const Field& field) {
  const std::string member = "to." + MemberName(field);
  const std::string name = google::protobuf::compiler::cpp::FieldName(&field);
  if (field.is_repeated()) return format("  UnpackList(from.{}(), {});\n", name, member);
  if (field.message_type()) {
    // The counterpart of the test in PackField: an absent submessage leaves the member untouched,
    // while a present but empty one still fills it.
    return format("  if (from.has_{0}()) Unpack(from.{0}(), {1}.emplace());\n", name, member);
  }
  if (field.enum_type()) {
    return format("  {} = static_cast<{}>(from.{}());\n", member, field.enum_type()->name(), name);
  }
  return format("  {} = from.{}();\n", member, name);
}

constexpr char kDeclarations[] = R"(void Pack(const {0}& from, mirror::{0}& to, TextCheck& texts);
void Unpack(const mirror::{0}& from, {0}& to);
)";

// The arguments are {0} the message's name, {1} its full name in the schema, {2} and {3} the field
// statements of the two directions, and {4} the comparisons. Unknown fields are carried both ways
// and compared too.
constexpr char kFunctions[] = R"(
void Pack(const {0}& from, mirror::{0}& to, TextCheck& texts) {{
{2}  SetUnknownFields(to, from.UnknownFields);
}}
void Unpack(const mirror::{0}& from, {0}& to) {{
{3}  to.UnknownFields = UnknownFieldsOf(from);
}}
bool operator==(const {0}& a, const {0}& b) {{
  return {4}a.UnknownFields == b.UnknownFields;
}}
std::string Encode(const {0}& message) {{ return EncodeAs<mirror::{0}>(message); }}
std::string ToJson(const {0}& message) {{ return ToJsonAs<mirror::{0}>(message, "{1}"); }}
void Decode(std::string_view bytes, {0}& message) {{ DecodeAs<mirror::{0}>(bytes, message); }}
void FromJson(std::string_view json, {0}& message) {{ Decode(JsonToBytes(json, "{1}"), message); }}
)";

// Defines what the headers declare for the container: its special members, and the Clone and
// Destroy by which a header that only forward-declares the struct can still copy and delete it.
constexpr char kContainerMembers[] = R"(
{0}::{0}() = default;
{0}::{0}(const {0}&) = default;
{0}::{0}({0}&&) noexcept = default;
{0}& {0}::operator=(const {0}&) = default;
{0}& {0}::operator=({0}&&) noexcept = default;
{0}::~{0}() = default;
{0}* Clone(const {0}& message) {{ return new {0}(message); }}
void Destroy({0}* message) noexcept {{ delete message; }}
)";

// Each record needs an id list in the container, named after the record type and not after the map
// field: a map of Foo requires a member FooIds.
constexpr char kTableAccessors[] = R"(
std::vector<std::int32_t>& TableOf<{0}>::Ids({1}& tables) {{ return tables.{0}Ids; }}
const std::vector<std::int32_t>& TableOf<{0}>::Ids(const {1}& tables) {{ return tables.{0}Ids; }}
RecordMap<{0}>& TableOf<{0}>::Records({1}& tables) {{ return tables.{2}; }}
const RecordMap<{0}>& TableOf<{0}>::Records(const {1}& tables) {{ return tables.{2}; }}
)";

constexpr char kEnumName[] = R"(
std::string ToString({0} value) {{ return NameOrNumber(*mirror::{0}_descriptor(), static_cast<int>(value)); }}
)";

std::string Functions(const Message& message) {
  std::string pack, unpack, comparison, accessors;
  for (const Field* field : FieldsOf(message)) {
    pack += PackField(*field);
    unpack += UnpackField(*field);
    // Each term ends in `&&` because the template always adds the comparison of the unknown
    // fields; a message without fields yields that comparison alone.
    comparison += format("Same(a.{0}, b.{0}) && ", MemberName(*field));
    if (field->is_map()) {
      accessors += format(kTableAccessors, MapValue(*field).name(), message.name(), MemberName(*field));
    }
  }
  std::string text = format(kFunctions, message.name(), message.full_name(), pack, unpack, comparison);
  if (HasMaps(message)) text += format(kContainerMembers, message.name()) + accessors;
  return text;
}

/// The schema as it is declared, maps and all: the JSON form follows that, not the mirror.
std::string EmbeddedSchema(const Schema& schema) {
  google::protobuf::FileDescriptorSet files;
  for (const File* file : schema) {
    auto& copy = *files.add_file();
    file->CopyTo(&copy);
  }
  const std::string bytes = files.SerializeAsString();
  constexpr std::size_t kBytesPerLine = 32;
  std::string literal;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Closes the literal of the line before and opens a new one. At i = 0 it closes the empty
    // literal that the final format opens; adjacent literals are joined by the compiler.
    if (i % kBytesPerLine == 0) literal += "\"\n    \"";
    // Three octal digits are the most that an escape can take, so a following byte can never be
    // read as part of this one.
    literal += format("\\{:03o}", static_cast<unsigned char>(bytes[i]));
  }
  // The size is passed explicitly because the bytes may contain zeros, at which a plain C string
  // would end.
  return format("\nconst std::string_view kSchemaDescriptors{{\"{}\", {}}};\n", literal, bytes.size());
}

}  // namespace

std::string WriteCodec(const Schema& schema) {
  std::string includes, declarations, definitions;
  for (const File* file : schema) {
    includes += format("#include \"{}\"\n", HeaderName(*file));
    for (const Enum* type : EnumsOf(*file)) definitions += format(kEnumName, type->name());
    for (const Message* message : MessagesOf(*file)) {
      declarations += format(kDeclarations, message->name());
      definitions += Functions(*message);
    }
  }
  // The declarations precede all definitions, so a Pack may call that of a message defined further
  // down. Inserted text is not scanned for braces again.
  return format(R"({}{}#include "proto/CodecSupport.h"
#include "proto/Mirror.pb.h"
#include "proto/TableOf.wire.h"

namespace game::wire {{

{}{}{}
}}  // namespace game::wire
)",
                kBanner, includes, declarations, definitions, EmbeddedSchema(schema));
}

}  // namespace game::plugin
