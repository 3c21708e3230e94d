#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game::server {

/// A file of resources/world, without its last line break.
std::string ReadWorldText(std::string_view name);

/// One line of a sheet, by column name. A cell that holds "-" is empty, or 0.
class Row {
 public:
  Row(const std::vector<std::string>& columns, const std::vector<std::string>& cells);

  const std::string& Text(const std::string& column) const;
  int Int(const std::string& column) const;
  std::int64_t Long(const std::string& column) const;
  float Float(const std::string& column) const;

 private:
  std::map<std::string, std::string> cells_;
};

/// A table of resources/world: "#" comments, a line of column names, then cells separated by spaces.
std::vector<Row> ReadSheet(std::string_view name);

/// The numbers of a comma-separated list; none for the empty text.
std::vector<int> ParseIds(std::string_view list);
std::string JoinIds(const std::vector<int>& ids);

}  // namespace game::server
