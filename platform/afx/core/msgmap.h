#pragma once
// Message maps: a static table of entries per class, chained to the base class's table.
// An entry matches a window message, or a command id range with a notification code, and
// calls the class's handler through a small typed thunk generated from the member pointer.

#include <type_traits>

#include "platform/win32/messages.h"
#include "platform/win32/types.h"

class CCmdTarget;
class CCmdUI;

// What a handler thunk is given: the message's parameters and, for command updates, the CCmdUI.
struct AFX_MSGCALL {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  void* pExtra;
};

typedef LRESULT (*AFX_PMSG_THUNK)(CCmdTarget* target, const AFX_MSGCALL& call);

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // window message, or WM_COMMAND for commands and command updates
  int nCode;      // for WM_COMMAND: CN_COMMAND or CN_UPDATE_COMMAND_UI
  UINT nID;       // first command id
  UINT nLastID;   // last command id
  AFX_PMSG_THUNK pfn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;  // ends with an entry whose pfn is null
};

namespace afx {

template <class M>
struct MemberClass;
template <class C, class R, class... A>
struct MemberClass<R (C::*)(A...)> {
  using type = C;
};
template <class C, class R, class... A>
struct MemberClass<R (C::*)(A...) const> {
  using type = C;
};
template <auto F>
using MemberClassOf = typename MemberClass<decltype(F)>::type;

template <auto F>
MemberClassOf<F>* Target(CCmdTarget* target) {
  return static_cast<MemberClassOf<F>*>(target);
}

// Thunks shared by every kind of target. Window-message thunks live with CWnd.
template <auto F>
LRESULT CommandThunk(CCmdTarget* t, const AFX_MSGCALL&) {
  (Target<F>(t)->*F)();
  return TRUE;
}
template <auto F>
LRESULT CommandRangeThunk(CCmdTarget* t, const AFX_MSGCALL& c) {
  (Target<F>(t)->*F)(UINT(c.wParam));
  return TRUE;
}
template <auto F>
LRESULT CommandExThunk(CCmdTarget* t, const AFX_MSGCALL& c) {
  return (Target<F>(t)->*F)(UINT(c.wParam));
}
template <auto F>
LRESULT UpdateThunk(CCmdTarget* t, const AFX_MSGCALL& c) {
  (Target<F>(t)->*F)(static_cast<CCmdUI*>(c.pExtra));
  return TRUE;
}
template <auto F>
LRESULT MessageThunk(CCmdTarget* t, const AFX_MSGCALL& c) {
  return (Target<F>(t)->*F)(c.wParam, c.lParam);
}

}  // namespace afx

// clang-format off
#define DECLARE_MESSAGE_MAP()                   \
 protected:                                     \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                        \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }   \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                   \
    typedef theClass ThisClass;                                                       \
    typedef baseClass TheBaseClass;                                                   \
    [[maybe_unused]] ThisClass* ignoredThis = nullptr;                                \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {
#define END_MESSAGE_MAP()                                                             \
  {0, 0, 0, 0, nullptr}};                                                             \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
  return &messageMap;                                                                 \
  }

// Handlers are named as member pointers: ON_COMMAND(ID_START, &CKestruneView::OnStart).
#define ON_COMMAND(id, memberFxn) {WM_COMMAND, CN_COMMAND, UINT(id), UINT(id), &afx::CommandThunk<memberFxn>},
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
  {WM_COMMAND, CN_COMMAND, UINT(id), UINT(idLast), &afx::CommandRangeThunk<memberFxn>},
// BOOL OnX(UINT nID): FALSE when it declines the command, which then goes on along the route.
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn) \
  {WM_COMMAND, CN_COMMAND, UINT(id), UINT(idLast), &afx::CommandExThunk<memberFxn>},
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
  {WM_COMMAND, CN_UPDATE_COMMAND_UI, UINT(id), UINT(id), &afx::UpdateThunk<memberFxn>},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
  {WM_COMMAND, CN_UPDATE_COMMAND_UI, UINT(id), UINT(idLast), &afx::UpdateThunk<memberFxn>},
#define ON_MESSAGE(message, memberFxn) {UINT(message), 0, 0, 0, &afx::MessageThunk<memberFxn>},
// clang-format on
