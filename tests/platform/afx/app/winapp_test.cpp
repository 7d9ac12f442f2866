#include "platform/afx/app/winapp.h"

#include <gtest/gtest.h>

namespace {

TEST(CWinApp, TheApplicationObjectIsFoundWhileItLives) {
  EXPECT_EQ(AfxGetApp(), nullptr);
  EXPECT_EQ(AfxGetMainWnd(), nullptr);
  {
    CWinApp app;
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    int window = 0;  // stands for a main window; only its address is used
    app.m_pMainWnd = reinterpret_cast<CWnd*>(&window);
    EXPECT_EQ(AfxGetMainWnd(), app.m_pMainWnd);
    app.m_pMainWnd = nullptr;
  }
  EXPECT_EQ(AfxGetApp(), nullptr);
}

}  // namespace
