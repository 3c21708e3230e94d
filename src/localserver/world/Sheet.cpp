/*
 * Reads the world's text files from the Qt resources and offers their lines as rows keyed by
 * column name. In ReadSheet the first line that is neither blank nor a comment names the columns,
 * and each later one becomes a Row. Cells stay text until a typed getter parses them.
 */
#include "localserver/world/Sheet.h"

#include <QFile>

#include "base/Failure.h"
#include "base/Format.h"
#include "base/Strings.h"

namespace game::server {

std::string ReadWorldText(std::string_view name) {
  QFile file(QString::fromStdString(Format(":/world/{0}", name)));
  if (!file.open(QIODevice::ReadOnly)) throw Failure(Format("the world has no file {0}", name));
  return file.readAll().trimmed().toStdString();
}

Row::Row(const std::vector<std::string>& columns, const std::vector<std::string>& cells) {
  if (cells.size() != columns.size()) throw Failure("a row does not fit its sheet: " + Join(cells, " "));
  // Turns the "-" placeholder into empty text, which the number getters read as 0.
  for (std::size_t i = 0; i < cells.size(); ++i) cells_[columns[i]] = cells[i] == "-" ? "" : cells[i];
}

// A column name that the sheet lacks throws std::out_of_range, unlike an empty cell.
const std::string& Row::Text(const std::string& column) const { return cells_.at(column); }

int Row::Int(const std::string& column) const { return Text(column).empty() ? 0 : ParseInt(Text(column)); }

std::int64_t Row::Long(const std::string& column) const {
  return Text(column).empty() ? 0 : ParseLong(Text(column));
}

float Row::Float(const std::string& column) const {
  return Text(column).empty() ? 0 : ParseFloat(Text(column));
}

std::vector<Row> ReadSheet(std::string_view name) {
  std::vector<std::string> columns;
  std::vector<Row> rows;
  for (const std::string& line : Split(ReadWorldText(name), "\n")) {
    if (line.empty() || line.starts_with('#')) continue;
    std::vector<std::string> cells = Split(line, " ");
    // Drops the empty pieces between repeated spaces, so columns may be padded into line. An empty
    // cell therefore needs its "-" to be counted.
    std::erase(cells, "");
    if (columns.empty()) {
      columns = std::move(cells);
    } else {
      rows.emplace_back(columns, cells);
    }
  }
  return rows;
}

std::vector<int> ParseIds(std::string_view list) {
  std::vector<int> ids;
  // Returns before ParseInt could be handed an empty piece.
  if (list.empty()) return ids;
  for (const std::string& id : Split(list, ",")) ids.push_back(ParseInt(id));
  return ids;
}

std::string JoinIds(const std::vector<int>& ids) {
  std::string list;
  // The comma goes before every id but the first: 4, 7 and 9 give "4,7,9", which ParseIds reads
  // back.
  for (const int id : ids) list += (list.empty() ? "" : ",") + std::to_string(id);
  return list;
}

}  // namespace game::server
