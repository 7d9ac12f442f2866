#pragma once
// One instance of the program per session. The first start owns the application's id as a name
// on the session bus and serves the desktop's org.freedesktop.Application interface there; a
// later start finds the name taken, asks the first to open its files (Open) or just to come to
// the front (Activate), and ends. Without a session bus every start runs alone.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QString;

namespace platform::qt {

// A local path (bytes, absolute) as a file URI: every byte outside the unreserved set and '/' is
// percent-encoded, so that any file name survives the trip whatever its encoding.
std::string FileUriOfPath(const std::string& absolutePath);
// The local path of a file URI ("file:///…" or "file://localhost/…"), or nothing for any other.
std::optional<std::string> PathOfFileUri(const std::string& uri);

class SingleInstance {
 public:
  enum class Role {
    kAlone,       // no session bus, or it would not answer: this process runs on its own
    kFirst,       // this process owns the name and serves the later starts
    kHandedOver,  // a running instance took the files: this process ends
  };
  // What a later start asks of the first: the paths to open (none: only come to the front).
  using Request = std::function<void(const std::vector<std::string>& paths)>;

  SingleInstance();
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Claims appId on the session bus for this process, or hands paths (absolute) over to the
  // process that has it. onRequest serves later starts while this object lives (kFirst). A
  // hand-over that the running instance does not answer is written to standard error, and this
  // process runs alone.
  Role Claim(const QString& appId, const std::vector<std::string>& paths, Request onRequest);

 private:
  class Service;
  std::unique_ptr<Service> m_service;
};

}  // namespace platform::qt
