/*
 * Finds out whether the scene graph's chosen renderer can work, and returns the reason when it
 * cannot. Flat renderers are ruled out by name. OpenGL and Vulkan are tried out with temporary
 * objects that are gone before the result is returned.
 */
#include "app/Graphics.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QVulkanInstance>

namespace game {
namespace {

constexpr char kFlatRenderer[] =
    "cannot draw: the city is in 3D, which the renderer that QT_QUICK_BACKEND asks for cannot draw";

std::string OpenGLProblem() {
  QOpenGLContext context;
  QOffscreenSurface surface;
  // The surface takes the context's format because makeCurrent needs the two to be compatible.
  surface.setFormat(context.format());
  surface.create();
  if (context.create() && surface.isValid() && context.makeCurrent(&surface)) {
    context.doneCurrent();
    return "";
  }
  return "cannot draw: OpenGL does not work here; install a graphics driver (on Debian, libgl1-mesa-dri)";
}

std::string VulkanProblem() {
#if QT_CONFIG(vulkan)
  QVulkanInstance instance;
  if (instance.create()) return "";
#endif
  // Also the answer when Qt was built without Vulkan, since the trial above is then compiled out.
  return "cannot draw: Vulkan, which QSG_RHI_BACKEND asks for, does not work here";
}

/// Qt tells of the renderer that QT_QUICK_BACKEND asks for only once there is a window.
bool AsksForAFlatRenderer() {
  // The first name found decides: the backend Qt reports, then QT_QUICK_BACKEND, then
  // QMLSCENE_DEVICE.
  QString backend = QQuickWindow::sceneGraphBackend();
  if (backend.isEmpty()) backend = qEnvironmentVariable("QT_QUICK_BACKEND");
  if (backend.isEmpty()) backend = qEnvironmentVariable("QMLSCENE_DEVICE");
  return backend == "software" || backend == "softwarecontext" || backend == "openvg";
}

}  // namespace

std::string GraphicsProblem() {
  // Comes before the switch because, with no window yet, graphicsApi() may not reflect a flat
  // renderer.
  if (AsksForAFlatRenderer()) return kFlatRenderer;
  switch (QQuickWindow::graphicsApi()) {
    case QSGRendererInterface::OpenGL:
      return OpenGLProblem();
    case QSGRendererInterface::Vulkan:
      return VulkanProblem();
    case QSGRendererInterface::Null:     // Draws nothing, on purpose.
    case QSGRendererInterface::Unknown:  // A renderer of a plugin, which Qt tries itself.
      return "";
    case QSGRendererInterface::Software:
    case QSGRendererInterface::OpenVG:
      return kFlatRenderer;
    // Direct3D and Metal end here without a trial.
    default:
      return "cannot draw: the graphics API that QSG_RHI_BACKEND asks for is not on this system";
  }
}

}  // namespace game
