#include "engine/world/DrawList.h"

#include <QQmlEngine>
#include <QQuaternion>
#include <QQuick3DGeometry>

#include <unordered_map>

#include "engine/world/Projection.h"

namespace game::world {
namespace {

enum Role { kGeometry = Qt::UserRole, kPosition, kRotation, kScale, kDashes };

struct Vertex {
  Vec3 position;
  Vec3 colour;
  float opacity = 1;
};

QVector3D ToQt(Vec3 v) { return {v.x, v.y, v.z}; }

template <typename T>
QByteArray Bytes(const std::vector<T>& items) {
  return {reinterpret_cast<const char*>(items.data()), static_cast<qsizetype>(items.size() * sizeof(T))};
}

/// The faces to draw, the highest first: what they hide of the ground then fails the depth test early. The
/// camera never turns, so a mesh that is not turned either can do without its back.
std::vector<const Mesh::Face*> FacesToDraw(const Mesh& mesh, bool turned) {
  std::vector<const Mesh::Face*> faces;
  for (const Mesh::Face& face : mesh.Faces()) {
    if (turned || FacesCamera(face.normal)) faces.push_back(&face);
  }
  std::ranges::stable_sort(faces, std::greater{},
                           [&](const Mesh::Face* face) { return mesh.Corners(*face)[0].y; });
  return faces;
}

/// Null when there is nothing to draw: Quick 3D crashes on an empty geometry.
std::shared_ptr<QQuick3DGeometry> MakeGeometry(const Mesh& mesh, bool turned) {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  for (const Mesh::Face* face : FacesToDraw(mesh, turned)) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vec3 corner : mesh.Corners(*face)) vertices.push_back({corner, Channels(face->colour)});
    for (std::uint32_t i = 2; i < face->count; ++i)
      indices.insert(indices.end(), {first, first + i - 1, first + i});
  }
  if (indices.empty()) return nullptr;

  using Attribute = QQuick3DGeometry::Attribute;
  // A model that lets go of it may still be drawing it this frame.
  std::shared_ptr<QQuick3DGeometry> geometry(new QQuick3DGeometry,
                                             [](QObject* unused) { unused->deleteLater(); });
  geometry->setStride(sizeof(Vertex));
  geometry->addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
  geometry->addAttribute(Attribute::ColorSemantic, offsetof(Vertex, colour), Attribute::F32Type);
  geometry->addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
  geometry->setVertexData(Bytes(vertices));
  geometry->setIndexData(Bytes(indices));
  geometry->setBounds(ToQt(mesh.Min()), ToQt(mesh.Max()));
  QQmlEngine::setObjectOwnership(geometry.get(), QQmlEngine::CppOwnership);
  return geometry;
}

float DashesOf(const Object& object) {
  const auto count = object.GetPropertyBlock().find("_Cnt");
  const bool dotted =
      object.GetMaterial().shader == Material::kDotted && count != object.GetPropertyBlock().end();
  return dotted ? count->second : 0;
}

}  // namespace

DrawList::DrawList() { QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership); }

DrawList::~DrawList() = default;

bool DrawList::Follow(const Object& root, const Bounds& area) {
  std::vector<Row> wanted;
  Collect(root, {}, area, wanted);
  // An object has one row at most.
  std::unordered_map<std::uint64_t, std::size_t> wantedById;
  for (std::size_t i = 0; i < wanted.size(); ++i) wantedById.emplace(wanted[i].id, i);

  // The rows that keep their mesh follow their object; the others are emptied, but only once the newcomers
  // are in, so that a geometry that both use is never left without a model. A newcomer takes a row that an
  // earlier call emptied, or a new one.
  bool changed = false;
  std::vector<bool> placed(wanted.size());
  std::vector<std::size_t> going;
  std::vector<std::size_t> empty;
  for (std::size_t at = 0; at < rows_.size(); ++at) {
    const Row& row = rows_[at];
    if (!row.geometry) {
      empty.push_back(at);
      continue;
    }
    const auto found = wantedById.find(row.id);
    if (found == wantedById.end() || wanted[found->second].geometry != row.geometry) {
      going.push_back(at);
      continue;
    }
    placed[found->second] = true;
    changed = Put(at, std::move(wanted[found->second])) || changed;
  }
  auto free = empty.begin();
  std::vector<Row> added;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    if (placed[i]) continue;
    if (free != empty.end()) {
      changed = Put(*free++, std::move(wanted[i])) || changed;
    } else {
      added.push_back(std::move(wanted[i]));
    }
  }
  if (!added.empty()) {
    beginInsertRows({}, static_cast<int>(rows_.size()), static_cast<int>(rows_.size() + added.size()) - 1);
    std::ranges::move(added, std::back_inserter(rows_));
    endInsertRows();
    changed = true;
  }
  // What is emptied keeps its place and dashes: they are the model's, until a newcomer brings its own.
  for (const std::size_t at : going) {
    Row emptied = rows_[at];
    emptied.id = 0;
    emptied.geometry = nullptr;
    changed = Put(at, std::move(emptied)) || changed;
  }
  if (!going.empty()) std::erase_if(geometries_, [](const auto& known) { return known.second.expired(); });
  return changed;
}

bool DrawList::Put(std::size_t at, Row row) {
  const Row before = std::exchange(rows_[at], std::move(row));
  if (before == rows_[at]) return false;
  const QModelIndex changed = index(static_cast<int>(at));
  Q_EMIT dataChanged(changed, changed);
  return true;
}

int DrawList::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant DrawList::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const Row& row = rows_[index.row()];
  const Rotation& axes = row.place.rotation;
  switch (role) {
    case kGeometry:
      return QVariant::fromValue<QObject*>(row.geometry.get());
    case kPosition:
      return ToQt(row.place.position);
    case kRotation:
      return QQuaternion::fromAxes(ToQt(axes.right), ToQt(axes.up), ToQt(axes.forward));
    case kScale:
      return ToQt(row.place.scale);
    case kDashes:
      return row.dashes;
    default:
      return {};
  }
}

QHash<int, QByteArray> DrawList::roleNames() const {
  return {{kGeometry, "geometry"},
          {kPosition, "position"},
          {kRotation, "rotation"},
          {kScale, "scale"},
          {kDashes, "dashes"}};
}

void DrawList::Collect(const Object& object, const Transform& parent, const Bounds& area,
                       std::vector<Row>& rows) {
  if (!object.IsActive()) return;
  const Transform place = parent * object.Local();
  const auto& mesh = object.GetMesh();
  if (mesh && object.GetMaterial().shader != Material::kHidden &&
      ProjectBox(mesh->Min(), mesh->Max(), place).Overlaps(area)) {
    if (const auto geometry = GeometryOf(mesh, place.rotation != Rotation{})) {
      rows.push_back({object.Id(), geometry, place, DashesOf(object)});
    }
  }
  for (const auto& child : object.Children()) Collect(*child, place, area, rows);
}

std::shared_ptr<QQuick3DGeometry> DrawList::GeometryOf(const std::shared_ptr<const Mesh>& mesh, bool turned) {
  std::weak_ptr<QQuick3DGeometry>& known = geometries_[{mesh, turned}];
  auto geometry = known.lock();
  if (!geometry) known = geometry = MakeGeometry(*mesh, turned);
  return geometry;
}

}  // namespace game::world
