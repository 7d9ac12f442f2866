#pragma once
// CKestruneDocManager: the application's document manager. Its open dialog offers, after each
// document type's filter, one for the Life pattern files the program opens as new Life documents.

#include "platform/afx/docmgr/doc_manager.h"

class CKestruneDocManager : public CDocManager {
 public:
  // The open dialog without a template: each template's filter, then "Life patterns", then all
  // files. Every other dialog as the framework's.
  BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                        CDocTemplate* pTemplate) override;
};

// The open dialog's filter for pattern files, "Name|patterns|".
inline constexpr char kLifePatternFilter[] =
    "Life patterns (*.lif, *.life, *.rle, *.cells, *.mc)|"
    "*.lif;*.life;*.rle;*.cells;*.mc|";
