#include <gmock/gmock.h>

#include <QGuiApplication>

#include "support/FakePlatform.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // Only the tests that draw real 3D pixels are given a display, by their own setting.
  if (!qEnvironmentVariableIsSet("DAWNPORT_TEST_DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Drawn in the calls that ask for it, but by a test of Qt's own render thread, which sets it itself.
  if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
  const QGuiApplication application(argc, argv);
  const game::test::FakePlatform platform;
  return RUN_ALL_TESTS();
}
