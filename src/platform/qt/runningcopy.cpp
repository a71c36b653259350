// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/runningcopy.h"

#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalSocket>
#include <QWidget>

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

bool RunningCopyListener::listen(const std::string& lockPath, std::function<void()> onCall) {
  const QString name = runningCopyName(lockPath);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  // This copy holds the lock: a socket of that name was left by one that crashed.
  QLocalServer::removeServer(name);
  if (!server_.listen(name)) return false;
  QObject::connect(&server_, &QLocalServer::newConnection, &server_,
                   [this, onCall = std::move(onCall)] {
                     while (QLocalSocket* s = server_.nextPendingConnection()) {
                       s->disconnectFromServer();
                       s->deleteLater();
                       onCall();
                     }
                   });
  return true;
}

bool callRunningCopy(const std::string& lockPath) {
  QLocalSocket socket;
  socket.connectToServer(runningCopyName(lockPath));
  if (!socket.waitForConnected(1000)) return false;
  socket.disconnectFromServer();
  return true;
}

void bringForward(QWidget* mainWindow) {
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
  if (front) front->activateWindow();
}

}  // namespace zv::qt
