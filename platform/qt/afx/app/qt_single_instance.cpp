// The session-bus side of one instance per session (qt_single_instance.h).
#include "platform/qt/afx/app/qt_single_instance.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <cstdio>

namespace platform::qt {
namespace {

constexpr char kInterface[] = "org.freedesktop.Application";
// How long a later start waits for the first to answer: the first may be busy opening files of
// its own, or showing a message about one.
constexpr int kAnswerTimeoutMs = 60000;

// '/' passes unescaped because whole paths are encoded in one go and their separators must stay.
// The ranges are plain ASCII, so any byte from 0x80 up is escaped whatever the locale.
bool Unreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == '/';
}

// Takes both cases of hex digit. -1 marks anything else, so callers test the sign.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The object path the desktop expects for an application id: its dots as slashes.
QString ObjectPath(const QString& appId) {
  // "org.example.My-App" becomes "/org/example/My_App": a D-Bus object path may not contain a
  // dash, though a bus name may.
  QString path = "/" + appId;
  path.replace('.', '/');
  path.replace('-', '_');
  return path;
}

}  // namespace

std::string FileUriOfPath(const std::string& absolutePath) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string uri = "file://";
  // The byte must be unsigned, or c >> 4 would be negative from 0x80 up and index outside kHex.
  // Byte 0xE9 gives "%E9", a space "%20".
  for (unsigned char c : absolutePath) {
    if (Unreserved(c)) {
      uri += char(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xF];
    }
  }
  return uri;
}

std::optional<std::string> PathOfFileUri(const std::string& uri) {
  std::string rest;
  for (const char* prefix : {"file:///", "file://localhost/"}) {
    const std::string p = prefix;
    if (uri.compare(0, p.size(), p) == 0) {
      rest = uri.substr(p.size() - 1);
      break;
    }
  }
  // A matched prefix leaves at least "/", so empty means that neither prefix fitted.
  if (rest.empty()) return std::nullopt;
  std::string path;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] != '%') {
      path += rest[i];
      continue;
    }
    // Both digits must lie inside the string: "%4" at the end fails here, and "%4G" fails on the
    // second digit. Either refuses the whole URI.
    const int high = i + 2 < rest.size() ? HexValue(rest[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(rest[i + 2]) : -1;
    if (low < 0) return std::nullopt;
    path += char(high * 16 + low);
    i += 2;
  }
  // "%00" decodes to a zero byte, which would cut the path short wherever it is passed on as a C
  // string.
  if (path.find('\0') != std::string::npos) return std::nullopt;
  return path;
}

// The first instance's object on the bus: Activate and Open of the desktop's interface (and
// ActivateAction, which names no action of this program and is refused).
class SingleInstance::Service : public QDBusVirtualObject {
 public:
  explicit Service(Request onRequest) : m_onRequest(std::move(onRequest)) {}

  QString introspect(const QString&) const override {
    return QStringLiteral(
        "<interface name=\"org.freedesktop.Application\">"
        "<method name=\"Activate\"><arg type=\"a{sv}\" name=\"platform_data\" direction=\"in\"/></method>"
        "<method name=\"Open\"><arg type=\"as\" name=\"uris\" direction=\"in\"/>"
        "<arg type=\"a{sv}\" name=\"platform_data\" direction=\"in\"/></method>"
        "<method name=\"ActivateAction\"><arg type=\"s\" name=\"action_name\" direction=\"in\"/>"
        "<arg type=\"av\" name=\"parameter\" direction=\"in\"/>"
        "<arg type=\"a{sv}\" name=\"platform_data\" direction=\"in\"/></method>"
        "</interface>");
  }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    // False tells Qt that the message was not handled here; true, that a reply has been sent.
    if (message.type() != QDBusMessage::MethodCallMessage || message.interface() != kInterface) return false;
    const QString member = message.member();
    const QList<QVariant> args = message.arguments();
    std::vector<std::string> paths;
    if (member == "Open" && args.size() == 2 && args[0].canConvert<QStringList>()) {
      // All URIs are decoded before any file is opened, so one bad URI refuses the whole request.
      for (const QString& uri : args[0].toStringList()) {
        std::optional<std::string> path = PathOfFileUri(uri.toStdString());
        if (!path) {
          connection.send(message.createErrorReply(QDBusError::InvalidArgs, "not a local file: " + uri));
          return true;
        }
        paths.push_back(*path);
      }
    } else if (member != "Activate" || args.size() != 1) {
      // Activate with its single argument falls past this branch with paths still empty. An Open
      // whose arguments do not fit also ends up here.
      connection.send(message.createErrorReply(QDBusError::UnknownMethod, "no such method: " + member));
      return true;
    }
    // The answer first: the caller ends at once, while the documents open here.
    connection.send(message.createReply());
    if (m_onRequest) m_onRequest(paths);
    return true;
  }

 private:
  Request m_onRequest;
};

SingleInstance::SingleInstance() = default;

SingleInstance::~SingleInstance() {
  // Set only when Claim returned kFirst; its other outcomes have already taken the object off the
  // bus. The object name holds the bus path, and unregistering comes before the member is
  // destroyed.
  if (!m_service) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  bus.unregisterObject(m_service->objectName());
}

SingleInstance::Role SingleInstance::Claim(const QString& appId, const std::vector<std::string>& paths,
                                           Request onRequest) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (appId.isEmpty() || !bus.isConnected()) return Role::kAlone;
  const QString path = ObjectPath(appId);
  auto service = std::make_unique<Service>(std::move(onRequest));
  service->setObjectName(path);
  // The object goes on the bus before the name is claimed, so that a later start that finds the
  // name also finds something to call.
  if (!bus.registerVirtualObject(path, service.get())) return Role::kAlone;
  // Twice at most: the first owner may end between our claim and our call.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (bus.registerService(appId)) {
      m_service = std::move(service);
      return Role::kFirst;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(appId, path, kInterface, paths.empty() ? "Activate" : "Open");
    QStringList uris;
    for (const std::string& file : paths) uris << QString::fromStdString(FileUriOfPath(file));
    // Open carries the URIs and then the platform data, Activate the platform data alone: the two
    // and one arguments that handleMessage checks for.
    if (!paths.empty()) call << uris;
    call << QVariantMap();
    const QDBusMessage reply = bus.call(call, QDBus::Block, kAnswerTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage) {
      // The registration must go before service is destroyed on return, since the bus holds only a
      // bare pointer to it.
      bus.unregisterObject(path);
      return Role::kHandedOver;
    }
    // ServiceUnknown on the first attempt means the owner has gone, so the loop claims the name
    // again. Any other error, a timeout included, gives up at once.
    if (reply.errorName() != "org.freedesktop.DBus.Error.ServiceUnknown" || attempt == 1) {
      std::fprintf(stderr, "%s: the running instance did not answer (%s); this one runs alone\n",
                   qPrintable(QCoreApplication::applicationName()), qPrintable(reply.errorMessage()));
      break;
    }
  }
  bus.unregisterObject(path);
  return Role::kAlone;
}

}  // namespace platform::qt
