#include "engine/world/MeshPainter.h"

#include <array>
#include <optional>

#include "base/SideBySide.h"
#include "engine/world/Outline.h"

namespace game::world {
namespace {

/// Where a pixel is sampled: a turned grid, which gives shallow and steep edges four shades each.
constexpr std::array<Vec2, 4> kSamples{
    {{0.375f, 0.125f}, {0.875f, 0.375f}, {0.125f, 0.625f}, {0.625f, 0.875f}}};

constexpr std::uint64_t kChannelBytes = 0x00FF00FF00FF00FF;

/// From how many pixels a picture's samples are painted side by side, each on a thread of its own. Only the
/// start scene's island is that large; the buildings' pictures, which a window may paint side by side, are
/// not.
constexpr std::size_t kSideBySidePixels = 512 * 512;

/// A face as it lies on the picture, where its nearness is a linear function of the position.
struct ScreenFace {
  Outline outline;
  Bounds bounds;
  float nearness = 0;  // at the first corner
  Vec2 slope;
  std::uint32_t pixel = 0;
};

std::vector<ScreenFace> VisibleFaces(const Mesh& mesh, const View& view) {
  std::vector<ScreenFace> visible;
  for (const Mesh::Face& face : mesh.Faces()) {
    if (!FacesCamera(face.normal)) continue;
    ScreenFace& shown = visible.emplace_back();
    for (const Vec3 corner : mesh.Corners(face)) shown.outline.push_back(view.ToScreen(corner));
    shown.bounds = BoundsOf(shown.outline);
    shown.nearness = Nearness(mesh.Corners(face).front());
    const Vec2 tilt = Project(face.normal) / (Nearness(face.normal) * view.scale);
    shown.slope = {-tilt.x, tilt.y};
    shown.pixel = 0xFF000000 | face.colour;
  }
  return visible;
}

/// The first pixel of a row or column whose sample lies at or beyond a position.
int FirstPixelFrom(float position, int limit) {
  return static_cast<int>(std::ceil(std::clamp(position, 0.f, static_cast<float>(limit))));
}

/// The picture as seen through one sample of each pixel.
class Layer {
 public:
  Layer(int width, int height, Vec2 sample)
      : width_(width),
        height_(height),
        sample_(sample),
        pixels_(static_cast<std::size_t>(width) * height),
        nearness_(pixels_.size(), -Bounds::kFar) {}

  void Draw(const ScreenFace& face) {
    const int end = FirstPixelFrom(face.bounds.max.y - sample_.y, height_);
    for (int row = FirstPixelFrom(face.bounds.min.y - sample_.y, height_); row < end; ++row)
      DrawRow(face, row);
  }

  /// Adds each pixel to its sum, in which every channel has 16 bits of its own.
  void AddTo(std::vector<std::uint64_t>& sums) const {
    std::uint64_t* sum = sums.data();
    for (const std::uint64_t pixel : pixels_) *sum++ += (pixel & 0x00FF00FF) | (pixel & 0xFF00FF00) << 24;
  }

 private:
  void DrawRow(const ScreenFace& face, int row) {
    const float y = static_cast<float>(row) + sample_.y;
    float left = Bounds::kFar;
    float right = -Bounds::kFar;
    Vec2 from = face.outline.back();
    for (const Vec2 to : face.outline) {
      if ((from.y <= y) != (to.y <= y)) {
        // From the upper end, so that two faces agree to the last bit on the edge they share.
        const Vec2 top = from.y < to.y ? from : to;
        const float x = top.x + (y - top.y) * ((to.x - from.x) / (to.y - from.y));
        left = std::min(left, x);
        right = std::max(right, x);
      }
      from = to;
    }
    const int end = FirstPixelFrom(right - sample_.x, width_);
    const Vec2 origin = face.outline.front();
    const float atStart =
        face.nearness + (y - origin.y) * face.slope.y + (sample_.x - origin.x) * face.slope.x;
    std::uint32_t* pixels = pixels_.data() + static_cast<std::size_t>(row) * width_;
    float* nearest = nearness_.data() + static_cast<std::size_t>(row) * width_;
    for (int column = FirstPixelFrom(left - sample_.x, width_); column < end; ++column) {
      const float nearness = atStart + static_cast<float>(column) * face.slope.x;
      if (nearness < nearest[column]) continue;
      nearest[column] = nearness;
      pixels[column] = face.pixel;
    }
  }

  int width_;
  int height_;
  Vec2 sample_;
  std::vector<std::uint32_t> pixels_;
  std::vector<float> nearness_;
};

}  // namespace

Bitmap Paint(const Mesh& mesh, const View& view) {
  Bitmap bitmap{static_cast<int>(view.size.x), static_cast<int>(view.size.y)};
  const std::vector<ScreenFace> faces = VisibleFaces(mesh, view);
  std::vector<std::uint64_t> sums(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  const auto paint = [&](Vec2 sample) {
    Layer layer(bitmap.width, bitmap.height, sample);
    for (const ScreenFace& face : faces) layer.Draw(face);
    return layer;
  };
  if (sums.size() < kSideBySidePixels) {
    for (const Vec2 sample : kSamples) paint(sample).AddTo(sums);
  } else {
    std::array<std::optional<Layer>, kSamples.size()> layers;
    SideBySide(kSamples.size(), kSamples.size(),
               [&](std::size_t i) { layers[i].emplace(paint(kSamples[i])); });
    for (const std::optional<Layer>& layer : layers) layer->AddTo(sums);
  }
  bitmap.pixels.reserve(sums.size());
  for (const std::uint64_t sum : sums) {
    const std::uint64_t mean = sum / kSamples.size() & kChannelBytes;
    bitmap.pixels.push_back(static_cast<std::uint32_t>(mean | mean >> 24));
  }
  return bitmap;
}

Bounds ProjectedBounds(const Mesh& mesh) {
  Bounds bounds;
  for (const Vec3 point : mesh.Points()) bounds.Include(Project(point));
  return bounds;
}

}  // namespace game::world
