#pragma once

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include <string>
#include <vector>

namespace game::plugin {

using Enum = google::protobuf::EnumDescriptor;
using Field = google::protobuf::FieldDescriptor;
using File = google::protobuf::FileDescriptor;
using Message = google::protobuf::Descriptor;

/// The schema's files, each after those that it imports.
using Schema = std::vector<const File*>;

std::vector<const Message*> MessagesOf(const File& file);
std::vector<const Enum*> EnumsOf(const File& file);

/// In field-number order.
std::vector<const Field*> FieldsOf(const Message& message);

/// True for the table container, the one message that has maps.
bool HasMaps(const Message& message);

/// The record type of a map field.
const Message& MapValue(const Field& field);

/// A field's name in code: `Build_lv_all` gives BuildLvAll, `nums` gives Nums.
std::string MemberName(const Field& field);

/// The header that holds a schema file's structs, as it is included.
std::string HeaderName(const File& file);

/// The whole schema as one file for protoc's C++ generator, with every map declared as the list of entries
/// that it is on the wire. protobuf's own map forgets the order of arrival, on which the caches depend.
google::protobuf::FileDescriptorProto Mirror(const Schema& schema);

}  // namespace game::plugin
