// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/runningcopy.h"

#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <memory>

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

bool RunningCopyListener::listen(const std::string& lockPath,
                                 std::function<void(const std::string&)> onCall) {
  const QString name = runningCopyName(lockPath);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  // This copy holds the lock: a socket of that name was left by one that crashed.
  QLocalServer::removeServer(name);
  if (!server_.listen(name)) return false;
  QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this, onCall] {
    while (QLocalSocket* s = server_.nextPendingConnection()) {
      // The caller writes its token and a line end, then hangs up. One that
      // says nothing within a second is answered without a token.
      auto heard = std::make_shared<QByteArray>();
      auto answered = std::make_shared<bool>(false);
      auto answer = [s, heard, answered, onCall] {
        if (*answered) return;
        *answered = true;
        const qsizetype end = heard->indexOf('\n');
        const std::string token = end >= 0 ? heard->left(end).toStdString() : std::string();
        s->disconnectFromServer();
        s->deleteLater();
        onCall(isActivationToken(token) ? token : std::string());
      };
      auto read = [s, heard, answer] {
        heard->append(s->readAll());
        if (heard->contains('\n') || heard->size() > qsizetype(kMaxTokenLength) + 1) answer();
      };
      QObject::connect(s, &QLocalSocket::readyRead, s, read);
      QObject::connect(s, &QLocalSocket::disconnected, s, [read, answer] {
        read();
        answer();
      });
      QTimer::singleShot(1000, s, answer);
      if (s->bytesAvailable() > 0 || s->state() != QLocalSocket::ConnectedState) read();
    }
  });
  return true;
}

bool callRunningCopy(const std::string& lockPath, const std::string& token) {
  QLocalSocket socket;
  socket.connectToServer(runningCopyName(lockPath));
  if (!socket.waitForConnected(1000)) return false;
  socket.write(QByteArray::fromStdString(isActivationToken(token) ? token : std::string()) + '\n');
  socket.waitForBytesWritten(1000);
  socket.disconnectFromServer();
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
