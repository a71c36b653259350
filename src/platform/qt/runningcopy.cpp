// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/runningcopy.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

namespace zv::qt {

QString runningCopyName(const std::string& lockPath) {
  const QByteArray hash =
      QCryptographicHash::hash(QByteArray::fromStdString(lockPath), QCryptographicHash::Sha256)
          .toHex()
          .left(16);
  const QString name =
      QStringLiteral("zuruv-valdoran-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return runtime + QLatin1Char('/') + name;
  return name;
}

bool isActivationToken(const std::string& token) {
  if (token.empty() || token.size() > kMaxTokenLength) return false;
  return std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 127; });
}

namespace {

// Where the socket of a name lies: the name itself when it is a path, else
// in the folder for temporary files.
QByteArray socketPath(const QString& name) {
  return QFile::encodeName(name.startsWith(QLatin1Char('/'))
                               ? name
                               : QDir::cleanPath(QDir::tempPath()) + QLatin1Char('/') + name);
}

// The address of a socket at path; none when the path is too long for one.
std::optional<sockaddr_un> addressOf(const QByteArray& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path) return std::nullopt;
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  return address;
}

// One call being heard: the caller writes its token and a line end, then
// hangs up. One that says nothing within a second is answered without a
// token.
class Call : public QObject {
 public:
  Call(int socket, std::function<void(const std::string&)> onCall, QObject* parent)
      : QObject(parent), socket_(socket), onCall_(std::move(onCall)),
        notifier_(socket, QSocketNotifier::Read) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, this, [this] { read(); });
    QTimer::singleShot(1000, this, [this] { answer(); });
    read();
  }
  ~Call() override {
    if (socket_ >= 0) ::close(socket_);
  }

 private:
  void read() {
    if (answered_) return;
    char buffer[512];
    for (;;) {
      const ssize_t n = ::read(socket_, buffer, sizeof buffer);
      if (n > 0) {
        heard_.append(buffer, n);
        if (heard_.contains('\n') || heard_.size() > qsizetype(kMaxTokenLength) + 1) return answer();
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
      return answer();  // hung up, or the connection failed
    }
  }

  void answer() {
    if (answered_) return;
    answered_ = true;
    notifier_.setEnabled(false);
    const qsizetype end = heard_.indexOf('\n');
    const std::string token = end >= 0 ? heard_.left(end).toStdString() : std::string();
    deleteLater();
    onCall_(isActivationToken(token) ? token : std::string());
  }

  int socket_;
  std::function<void(const std::string&)> onCall_;
  QSocketNotifier notifier_;
  QByteArray heard_;
  bool answered_ = false;
};

}  // namespace

RunningCopyListener::RunningCopyListener() = default;

RunningCopyListener::~RunningCopyListener() { close(); }

bool RunningCopyListener::listen(const std::string& lockPath,
                                 std::function<void(const std::string&)> onCall) {
  close();
  const QByteArray path = socketPath(runningCopyName(lockPath));
  const auto address = addressOf(path);
  if (!address) return false;
  // This copy holds the lock: a socket of that name was left by one that crashed.
  ::unlink(path.constData());
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (s < 0) return false;
  // Only its user may call: the socket is made private before any call
  // can reach it.
  if (::bind(s, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
      ::chmod(path.constData(), S_IRUSR | S_IWUSR | S_IXUSR) != 0 || ::listen(s, 16) != 0) {
    ::close(s);
    ::unlink(path.constData());
    return false;
  }
  socket_ = s;
  path_ = path;
  onCall_ = std::move(onCall);
  notifier_ = std::make_unique<QSocketNotifier>(s, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, &calls_, [this] { takeCalls(); });
  return true;
}

void RunningCopyListener::takeCalls() {
  for (;;) {
    const int c = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (c < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;  // none waiting (or none to be had now: the next call tries again)
    }
    new Call(c, onCall_, &calls_);
  }
}

void RunningCopyListener::close() {
  if (socket_ < 0) return;
  notifier_.reset();
  ::close(socket_);
  socket_ = -1;
  ::unlink(path_.constData());
  path_.clear();
}

bool callRunningCopy(const std::string& lockPath, const std::string& token) {
  const auto address = addressOf(socketPath(runningCopyName(lockPath)));
  if (!address) return false;
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return false;
  // A copy too busy to take the call within a second is taken for none.
  timeval second{1, 0};
  ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &second, sizeof second);
  int connected;
  do {
    connected = ::connect(s, reinterpret_cast<const sockaddr*>(&*address), sizeof *address);
  } while (connected != 0 && errno == EINTR);
  if (connected != 0) {
    ::close(s);
    return false;
  }
  const QByteArray message =
      QByteArray::fromStdString(isActivationToken(token) ? token : std::string()) + '\n';
  for (qsizetype sent = 0; sent < message.size();) {
    const ssize_t n = ::send(s, message.constData() + sent, size_t(message.size() - sent), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // it hung up or stalled: the call was made all the same
    sent += n;
  }
  ::close(s);
  return true;
}

std::string takeActivationToken() {
  const std::string token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN").toStdString();
  qunsetenv("XDG_ACTIVATION_TOKEN");
  return token;
}

void bringForward(QWidget* mainWindow, const std::string& token) {
  QWidget* front = nullptr;
  if (mainWindow && mainWindow->isVisible()) {
    if (mainWindow->isMinimized()) mainWindow->showNormal();
    mainWindow->raise();
    front = mainWindow;
  }
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = w->windowType();
    if (w == mainWindow || !w->isVisible() || (type != Qt::Window && type != Qt::Dialog)) continue;
    w->raise();
    front = w;
  }
  if (QWidget* modal = QApplication::activeModalWidget()) {
    modal->raise();
    front = modal;
  }
  if (!front) return;
  // Qt's Wayland support asks the compositor to activate a window with the
  // token it finds in the environment, and spends it; where it finds none
  // (or cannot ask), the token is let go, so that no program the game starts
  // later inherits it.
  const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  if (wayland && isActivationToken(token))
    qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(token));
  front->activateWindow();
  qunsetenv("XDG_ACTIVATION_TOKEN");
}

}  // namespace zv::qt
