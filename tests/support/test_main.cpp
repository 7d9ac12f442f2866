// Test entry: every test program runs inside one Qt application on the offscreen platform unless
// the environment chooses another, so window tests need no display, over the test backend
// (test_backend.h). Every test must give back
// what it made (see leak_check.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "support/leak_check.h"
#include "support/test_backend.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  const testing_support::TestBackendInstallation backend;
  ::testing::InitGoogleTest(&argc, argv);
  // Appended after the printer, so its end-of-test check runs first and the verdict printed counts it.
  ::testing::UnitTest::GetInstance()->listeners().Append(new testing_support::LeakCheck);
  return RUN_ALL_TESTS();
}
