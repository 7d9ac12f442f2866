#pragma once
// The toolkit's start without a display. Where no display can be opened, the toolkit ends the
// process with an abort after a page of advice meant for its own developers; the program instead
// says in one line that it cannot open a display, with the reason the toolkit gave, and ends with
// status 1.

namespace platform::qt {

class DisplayGuard {
 public:
  // Watches the toolkit's messages from here until the object goes (around the making of the
  // toolkit's application object). program prefixes the line.
  explicit DisplayGuard(const char* program);
  ~DisplayGuard();
  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;
};

}  // namespace platform::qt
