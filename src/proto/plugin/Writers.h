#pragma once

#include <string>

#include "proto/plugin/Schema.h"

// Each function gives the text of one generated file.
namespace game::plugin {

inline constexpr char kBanner[] = "// Generated from the wire schema by protoc-gen-records. Do not edit.\n";

/// The plain structs and enum classes of one schema file.
std::string WriteStructs(const File& file);

/// `TableOf<Record>` for each table of the container.
std::string WriteTableOf(const Schema& schema);

/// All that the headers declare: conversions to and from protobuf's classes, and comparisons.
std::string WriteCodec(const Schema& schema);

}  // namespace game::plugin
