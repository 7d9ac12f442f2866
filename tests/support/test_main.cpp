// Test entry: every test program runs inside one Qt application on the offscreen platform unless
// the environment chooses another, so window tests need no display. Every test must give back
// what it made (see leak_check.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/qt/qt_backend.h"
#include "support/leak_check.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  platform::qt::QtBackend backend;
  platform::BackendInstallation installed(backend);
  ::testing::InitGoogleTest(&argc, argv);
  // Appended after the printer, so its end-of-test check runs first and the verdict printed counts it.
  ::testing::UnitTest::GetInstance()->listeners().Append(new testing_support::LeakCheck);
  return RUN_ALL_TESTS();
}
