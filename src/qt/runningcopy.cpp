// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/runningcopy.h"

#include "platform/posix/copysocket.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <memory>

namespace zv::qt {

namespace {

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
        if (heard_.take(std::string_view(buffer, size_t(n)))) return answer();
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
      // Hung up, or the connection failed. One that hangs up without a
      // line said nothing: a second copy looking whether this one runs.
      if (!heard_.ended()) return drop();
      return answer();
    }
  }

  void drop() {
    answered_ = true;
    notifier_.setEnabled(false);
    deleteLater();
  }

  void answer() {
    if (answered_) return;
    answered_ = true;
    notifier_.setEnabled(false);
    const std::string token = heard_.token();
    deleteLater();
    onCall_(token);
  }

  int socket_;
  std::function<void(const std::string&)> onCall_;
  QSocketNotifier notifier_;
  posix::CallMessage heard_;
  bool answered_ = false;
};

}  // namespace

RunningCopyListener::RunningCopyListener() = default;

RunningCopyListener::~RunningCopyListener() { close(); }

bool RunningCopyListener::listen(const std::string& lockPath,
                                 std::function<void(const std::string&)> onCall) {
  close();
  const posix::CopyName name = posix::claimCopyName(posix::copySocketName(lockPath));
  if (name.hold != posix::CopyName::Hold::Ours) return false;
  return listenOn(name.fd, std::move(onCall));
}

bool RunningCopyListener::listenOn(int socket, std::function<void(const std::string&)> onCall) {
  close();
  if (socket < 0) return false;
  socket_ = socket;
  onCall_ = std::move(onCall);
  notifier_ = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, &calls_, [this] { takeCalls(); });
  // Calls made before this copy was ready wait in the queue.
  takeCalls();
  return true;
}

void RunningCopyListener::takeCalls() {
  for (;;) {
    const int c = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (c < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;  // none waiting (or none to be had now: the next call tries again)
    }
    // Only a copy of this user's may call: another user's process that
    // connects is told nothing and changes nothing.
    if (!posix::peerIsUser(c, ::getuid())) {
      ::close(c);
      continue;
    }
    new Call(c, onCall_, &calls_);
  }
}

void RunningCopyListener::close() {
  if (socket_ < 0) return;
  notifier_.reset();
  ::close(socket_);
  socket_ = -1;
}

bool callRunningCopy(const std::string& lockPath, const std::string& token) {
  // Connected only when the one holding the name runs as this user.
  const int s = posix::connectToCopy(posix::copySocketName(lockPath));
  if (s < 0) return false;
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
