// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <cstdio>

#include "qt/desktop.h"
#include "qt/stacking.h"

namespace zv::qt {

QtDialogs::QtDialogs(EventLoop* loop) : loop_(loop) {
  if (!loop_) return;
  loop_->gate().onHurry = [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) box->reject();
  };
}

MsgResult QtDialogs::messageBox(const std::string& title, const std::string& text, MsgIcon icon,
                                MsgButtons buttons, MsgResult defaultButton) {
  if (loop_ && loop_->gate().hurrying()) return buttons == MsgButtons::Ok ? MsgResult::Ok : defaultButton;
  QString body = QString::fromStdString(text);
  body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // Over the window the player sees on top, even when none of the game's
  // windows has the focus (a disabled main window never has).
  QWidget* over = QApplication::activeWindow();
  if (!over || !over->isEnabled()) over = windowOnTop();
  QMessageBox box(over);
  // As large as the game's windows are drawn.
  if (const double scale = windowScale(); scale > 1.0) {
    QFont font = box.font();
    font.setPointSizeF(font.pointSizeF() * scale);
    box.setFont(font);
  }
  if (over) {
    makeSecondary(&box, over, true);
    // Centred on that window as the game's own windows are, once the box
    // has its size, which it takes as it is shown.
    QTimer::singleShot(0, &box, [&box, over = QPointer<QWidget>(over)] {
      if (over) placeOnShow(&box, desktopSpace(over->screen()));
    });
  }
  box.setWindowTitle(QString::fromStdString(title));
  box.setText(body);
  switch (icon) {
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Stop: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
  }
  QMessageBox::StandardButton answer = QMessageBox::Ok;
  if (buttons == MsgButtons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    answer = defaultButton == MsgResult::Yes ? QMessageBox::Yes : QMessageBox::No;
    box.setDefaultButton(answer);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  if (qEnvironmentVariableIsSet("ZV_AUTO_ANSWER")) {
    std::fprintf(stderr, "message box: %s: %s\n", title.c_str(), body.toStdString().c_str());
    QTimer::singleShot(0, &box, [&box, answer] { box.button(answer)->click(); });
  }
  const int result = box.exec();
  if (buttons == MsgButtons::Ok) return MsgResult::Ok;
  if (loop_ && loop_->gate().hurrying()) return defaultButton;
  return result == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}

}  // namespace zv::qt
