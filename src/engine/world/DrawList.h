#pragma once

#include <QAbstractListModel>

#include <map>
#include <memory>
#include <vector>

#include "engine/world/Object.h"

class QQuick3DGeometry;

namespace game::world {

/// One row for each mesh in sight, for Quick 3D to make its models from. What lies outside the view has no
/// row, so it costs the renderer nothing, even when it moves.
class DrawList : public QAbstractListModel {
 public:
  DrawList();
  ~DrawList() override;

  /// Brings the rows in line with the objects that show in an area of the view plane. Tells whether any row
  /// came, went or changed.
  bool Follow(const Object& root, const Bounds& area);

  int rowCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  struct Row {
    std::uint64_t id = 0;
    std::shared_ptr<QQuick3DGeometry> geometry;
    Transform place;
    float dashes = 0;

    friend bool operator==(const Row&, const Row&) = default;
  };

  bool Append(std::vector<Row> rows);
  void Collect(const Object& object, const Transform& parent, const Bounds& area, std::vector<Row>& rows);
  std::shared_ptr<QQuick3DGeometry> GeometryOf(const std::shared_ptr<const Mesh>& mesh, bool turned);

  // A geometry lasts only while some row shows it: once Quick 3D has let go of one, it draws it empty.
  std::map<std::pair<std::shared_ptr<const Mesh>, bool>, std::weak_ptr<QQuick3DGeometry>> geometries_;
  std::vector<Row> rows_;
};

}  // namespace game::world
