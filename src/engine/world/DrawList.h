#pragma once

#include <QAbstractListModel>

#include <map>
#include <memory>
#include <vector>

#include "engine/world/Object.h"

class QQuick3DGeometry;

namespace game::world {

/// The meshes in sight, one to a row, for Quick 3D to make its models from. What lies outside the view has no
/// row in use, so it costs the renderer nothing, even when it moves.
///
/// A row stays once made. When its mesh goes out of sight it is emptied, without geometry, and the next mesh
/// that comes into sight takes it: Quick 3D then draws the newcomer with the model it already has, whose
/// buffers and bindings it keeps, where a new model would cost it buffers, and bindings it keeps for good.
/// Panning back and forth, or a building shown and taken away again, so makes no more models than the most
/// that were ever in sight at once.
class DrawList : public QAbstractListModel {
 public:
  DrawList();
  ~DrawList() override;

  /// Brings the rows in line with the objects that show in an area of the view plane. Tells whether any row
  /// came, changed or was emptied.
  bool Follow(const Object& root, const Bounds& area);

  int rowCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  struct Row {
    std::uint64_t id = 0;
    /// Null in an empty row.
    std::shared_ptr<QQuick3DGeometry> geometry;
    Transform place;
    float dashes = 0;

    friend bool operator==(const Row&, const Row&) = default;
  };

  void Collect(const Object& object, const Transform& parent, const Bounds& area, std::vector<Row>& rows);
  /// Tells whether the row changed.
  bool Put(std::size_t at, Row row);
  std::shared_ptr<QQuick3DGeometry> GeometryOf(const std::shared_ptr<const Mesh>& mesh, bool turned);

  // A geometry lasts only while some row shows it: once Quick 3D has let go of one, it draws it empty.
  std::map<std::pair<std::shared_ptr<const Mesh>, bool>, std::weak_ptr<QQuick3DGeometry>> geometries_;
  std::vector<Row> rows_;
};

}  // namespace game::world
