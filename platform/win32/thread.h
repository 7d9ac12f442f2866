#pragma once
// Threads of the run-time library and the kernel calls on their handles.
//
// A thread handle names an entry in the platform's handle table. Entries are never reused, so a
// closed, stale or made-up handle makes every call below fail cleanly instead of touching freed
// memory.
//
// A thread is never killed in the middle of its work. TerminateThread only asks it to end; the
// thread ends at its next pause (Sleep, see sleep.h), where it is unwound by an exception of the
// platform's own. Code that runs on a platform thread must therefore let that exception pass on
// its way out: no noexcept function and no catch (...) that swallows it between the thread's entry
// and its pauses. Nothing that the thread holds across a pause is given back for it, which is why
// no lock may be held across a pause.

#include <cstdint>

#include "platform/win32/types.h"

constexpr unsigned CREATE_SUSPENDED = 0x00000004;

constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0x00000000;
constexpr DWORD WAIT_TIMEOUT = 0x00000102;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
constexpr DWORD STILL_ACTIVE = 0x00000103;

// Starts `start(arg)` on a new thread and returns its handle as an integer (0 on failure; the
// caller owns the handle and gives it back with CloseHandle). With CREATE_SUSPENDED in
// `initFlag` the thread runs nothing of `start` until ResumeThread. Returning from `start` ends
// the thread with the returned value as its exit code. `security` and `stackSize` are accepted
// and ignored; `threadId`, when not null, receives an id unique to this thread.
std::uintptr_t _beginthreadex(void* security, unsigned stackSize, unsigned (*start)(void*), void* arg,
                              unsigned initFlag, unsigned* threadId);

// Ends the calling thread at once with `code` as its exit code. Only threads started by
// _beginthreadex can be ended; on any other thread the call does nothing and returns.
void _endthreadex(unsigned code);

// Lets a suspended thread run. Returns the previous suspend count (1 when it was suspended, 0
// when it was already running or has ended), or (DWORD)-1 for a handle that is not a thread's.
DWORD ResumeThread(HANDLE hThread);

// Waits up to `milliseconds` (or INFINITE) for the thread to end. WAIT_OBJECT_0 once it has
// ended, WAIT_TIMEOUT when the time ran out first, WAIT_FAILED for a handle that is not a
// thread's.
DWORD WaitForSingleObject(HANDLE hHandle, DWORD milliseconds);

// Stores the thread's exit code, or STILL_ACTIVE while it has not ended (suspended included).
// FALSE, with *exitCode untouched, for a handle that is not a thread's or a null `exitCode`.
BOOL GetExitCodeThread(HANDLE hThread, DWORD* exitCode);

// Gives the handle back; it is invalid from then on. A thread whose handle is closed while it
// runs goes on running and frees its own state when it ends. FALSE for an unknown handle.
BOOL CloseHandle(HANDLE hObject);

// Asks the thread to end with `exitCode` at its next pause: a Sleep in progress on it returns at
// once and unwinds it, or the next one it takes does; a suspended thread ends without running.
// Whatever the thread does up to that pause (a step that holds a lock, say) completes first.
// Returns TRUE once the thread has ended. A thread that ends by itself before it pauses keeps its
// own exit code. Called by a thread on itself, it only leaves the request and returns TRUE at
// once: that thread ends at its own next pause. FALSE, at once, for a thread that has already
// ended or a handle that is not a thread's.
BOOL TerminateThread(HANDLE hThread, DWORD exitCode);
