// The application's settings: where they are kept, the standard ones, and the profile functions.
#include <cstdlib>
#include <string>

#include "platform/afx/app/app_backend.h"
#include "platform/afx/app/profile_store.h"
#include "platform/afx/app/winapp.h"
#include "platform/afx/docmgr/recent_file_list.h"

namespace {

constexpr const char* kFileSection = "Recent File List";
constexpr const char* kFileEntry = "File%d";
constexpr const char* kPreviewSection = "Settings";
constexpr const char* kPreviewEntry = "PreviewPages";

// An absent or empty registry key makes the profile name serve as the organisation too: a null key
// with profile name "Editor" gives {"Editor", "Editor"}. A null profile name becomes an empty
// application name, so neither pointer has to be checked by the callers.
afx::ProfileLocation Location(LPCTSTR registryKey, LPCTSTR profileName) {
  CString application = profileName ? profileName : "";
  CString organization = registryKey && *registryKey ? CString(registryKey) : application;
  return {organization, application};
}

}  // namespace

// m_pszRegistryKey points into the member string, so it has to be taken again after each
// assignment. m_pszProfileName copies the m_pszAppName pointer as it stands at this call, not its
// text.
void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey) {
  m_strRegistryKey = lpszRegistryKey;
  m_pszRegistryKey = m_strRegistryKey;
  m_pszProfileName = m_pszAppName;
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
  // Deleting the old list first allows repeated calls, and the null pointer makes
  // SaveStdProfileSettings skip the list when nMaxMRU is 0.
  delete m_pRecentFileList;
  m_pRecentFileList = nullptr;
  if (nMaxMRU != 0) {
    m_pRecentFileList = new CRecentFileList(1, kFileSection, kFileEntry, int(nMaxMRU));
    m_pRecentFileList->ReadList();
  }
  m_nNumPreviewPages = GetProfileInt(kPreviewSection, kPreviewEntry, 0);
}

void CWinApp::SaveStdProfileSettings() {
  if (m_pRecentFileList != nullptr) m_pRecentFileList->WriteList();
  if (m_nNumPreviewPages != 0) WriteProfileInt(kPreviewSection, kPreviewEntry, int(m_nNumPreviewPages));
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) {
  std::optional<CString> value =
      afx::AppToolkit().ReadProfileValue(Location(m_pszRegistryKey, m_pszProfileName), lpszSection, lpszEntry);
  // An empty text has to be caught here: strtol would stop at its terminator at once and the check
  // below would accept it as 0.
  if (!value || value->IsEmpty()) return UINT(nDefault);
  char* end = nullptr;
  long number = std::strtol(*value, &end, 10);
  // The whole text must be a decimal number: "12" gives 12, while "12px" stops at the 'p' and
  // gives nDefault. A negative number wraps around in the cast to UINT.
  return *end == '\0' ? UINT(number) : UINT(nDefault);
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault) {
  std::optional<CString> value =
      afx::AppToolkit().ReadProfileValue(Location(m_pszRegistryKey, m_pszProfileName), lpszSection, lpszEntry);
  // A stored empty string is returned as it is; the default stands in only for a value that does
  // not exist.
  return value ? *value : CString(lpszDefault);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue) {
  return WriteProfileString(lpszSection, lpszEntry, std::to_string(nValue).c_str());
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) {
  const afx::ProfileLocation where = Location(m_pszRegistryKey, m_pszProfileName);
  // The entry is tested before the value, so a call with both null removes the whole section.
  if (lpszEntry == nullptr) return afx::AppToolkit().RemoveProfileSection(where, lpszSection);
  if (lpszValue == nullptr) return afx::AppToolkit().RemoveProfileValue(where, lpszSection, lpszEntry);
  return afx::AppToolkit().WriteProfileValue(where, lpszSection, lpszEntry, lpszValue);
}
