#pragma once
// CCreateContext: what a frame needs to build its view. The document template fills it in when it
// makes a frame for a document; LoadFrame hands it on to OnCreateClient and CreateView.
// It owns nothing.

#include "platform/afx/core/object.h"

class CDocument;
class CDocTemplate;
class CView;
class CFrameWnd;

struct CCreateContext {
  const CRuntimeClass* m_pNewViewClass = nullptr;  // the view class to create; null makes no view
  CDocument* m_pCurrentDoc = nullptr;              // the document the new view shows
  CDocTemplate* m_pNewDocTemplate = nullptr;       // the template making the frame
  CView* m_pLastView = nullptr;                    // a view the new one is made like (unused here)
  CFrameWnd* m_pCurrentFrame = nullptr;            // the frame the new one is made beside (New Window)
};
