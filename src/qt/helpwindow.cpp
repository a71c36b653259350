// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/helpwindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QSvgRenderer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <set>

#include "handbook/handbook.h"
#include "qt/desktop.h"
#include "qt/resources.h"
#include "qt/stacking.h"

namespace zv::qt {

namespace {

// The one Help window, held as a guarded pointer: it turns null by itself once the window, deleted
// on close, is destroyed, so the next open builds a fresh one.
QPointer<QWidget>& theWindow() {
  static QPointer<QWidget> window;
  return window;
}

// A symbol as a reel shows it: its cell's backdrop with the symbol over it,
// drawn from the reel's own art.
QImage symbolPicture(const QString& symbol, int pixels) {
  // The reel art is read once for the whole run; when the resource cannot be opened the array
  // stays empty, indexOf finds nothing below, and every picture comes out transparent.
  static const QByteArray reel = [] {
    ensureResources();
    QFile f(QStringLiteral(":/art/reel1.svg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  const qsizetype from = reel.indexOf("<defs>");
  const qsizetype to = reel.indexOf("</defs>");
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // Without a <defs> block, or with its closing tag before its opening one, there is nothing to
  // draw from, and the blank image is returned.
  if (from < 0 || to < from) return image;
  QByteArray svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      "version=\"1.2\" baseProfile=\"tiny\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">";
  // The slice runs from "<defs>" through the closing tag: 7 is the length of "</defs>", so to + 7
  // is one past its last character.
  svg += reel.mid(from, to + 7 - from);
  // The backdrop is drawn first and the symbol over it, both as uses of ids defined in the reel's
  // defs, the symbol's as "sym-" followed by its name in Latin-1.
  svg += "<use xlink:href=\"#backdrop\"/><use xlink:href=\"#sym-" + symbol.toLatin1() + "\"/></svg>";
  QSvgRenderer art(svg);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A document the renderer refuses leaves the image transparent rather than failing.
  if (art.isValid()) art.render(&p, QRectF(0, 0, pixels, pixels));
  return image;
}

QString escaped(const QString& s) { return s.toHtmlEscaped(); }

// A paragraph keeps its own <b> and <i>; everything else of it is text.
QString paragraphHtml(const QString& text) {
  // Everything is escaped first, then only the exact tags <b>, </b>, <i> and </i> are turned back,
  // so a tag with attributes or any other markup in the text shows as text.
  QString html = escaped(text);
  for (const char* tag : {"b", "i"}) {
    html.replace(QStringLiteral("&lt;%1&gt;").arg(QLatin1String(tag)),
                 QStringLiteral("<%1>").arg(QLatin1String(tag)));
    html.replace(QStringLiteral("&lt;/%1&gt;").arg(QLatin1String(tag)),
                 QStringLiteral("</%1>").arg(QLatin1String(tag)));
  }
  return html;
}

// Builds one page: an h1 carrying the page's anchor, then each section's heading, paragraphs and
// tables; a row with a symbol gets an image cell naming "symbol:NAME", and the name is added to
// symbols so the caller can register its picture before the HTML is set.
QString pageHtml(const QString& anchor, const QString& title,
                 const std::vector<handbook::Section>& sections, int picture,
                 std::set<QString>& symbols) {
  QString html = QStringLiteral("<h1><a name=\"%1\"></a>%2</h1>").arg(anchor, escaped(title));
  for (const handbook::Section& s : sections) {
    // A section whose anchor is an empty string gets no anchor of its own.
    if (*s.anchor) html += QStringLiteral("<a name=\"%1\"></a>").arg(QLatin1String(s.anchor));
    html += QStringLiteral("<h2>%1</h2>").arg(escaped(s.title));
    for (const handbook::Block& b : s.blocks) {
      if (b.kind == handbook::Block::Kind::Paragraph) {
        html += QStringLiteral("<p>%1</p>").arg(paragraphHtml(b.text));
        continue;
      }
      html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"4\">");
      for (const handbook::Row& r : b.rows) {
        html += QStringLiteral("<tr>");
        if (!r.symbol.isEmpty()) {
          symbols.insert(r.symbol);
          // Width and height are logical pixels; the picture registered for this name carries the
          // screen's device pixel ratio, so it is drawn sharp at this size.
          html += QStringLiteral("<td><img src=\"symbol:%1\" width=\"%2\" height=\"%2\" alt=\"%3\"></td>")
                      .arg(r.symbol)
                      .arg(picture)
                      .arg(escaped(r.term));
        }
        html += QStringLiteral("<td valign=\"middle\"><b>%1</b></td><td valign=\"middle\">%2</td></tr>")
                    .arg(escaped(r.term), paragraphHtml(r.text));
      }
      html += QStringLiteral("</table>");
    }
  }
  return html;
}

QString anchorOf(HelpTopic topic) {
  // Every topic other than Keys opens at How to Play.
  return topic == HelpTopic::Keys ? QStringLiteral("keys") : QStringLiteral("howtoplay");
}

QWidget* makeWindow(QWidget* main, double scale) {
  // A window with no parent, deleted when closed, which is what clears the pointer of theWindow.
  auto* window = new QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                          Qt::WindowCloseButtonHint);
  window->setObjectName(QStringLiteral("helpwindow"));
  // The key router reads this property to pass the Help window's keys on to the game.
  window->setProperty(kHelpWindow, true);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(QCoreApplication::translate("Handbook", "Zuruv Valdoran Help"));
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* browser = new QTextBrowser(window);
  browser->setObjectName(QStringLiteral("helptext"));
  browser->setOpenLinks(true);
  // Links within the page (#howtoplay, #keys) scroll the browser itself; no link is handed to an
  // outside program.
  browser->setOpenExternalLinks(false);
  layout->addWidget(browser);

  // The text grows with the game, as its own text does.
  QFont font = browser->font();
  // At scale 1 the text is 13 pixels; at scale 0.5 it would be 7 (lround of 6.5), so it is raised
  // to the floor of 12.
  font.setPixelSize(std::max(12, static_cast<int>(std::lround(13 * scale))));
  browser->setFont(font);
  const int picture = static_cast<int>(std::lround(40 * scale));
  // Without a main window the pictures are drawn at one device pixel per logical pixel.
  const qreal dpr = main ? main->devicePixelRatioF() : 1.0;

  std::set<QString> symbols;
  QString html = QStringLiteral("<html><body>");
  html += QStringLiteral("<p><a href=\"#howtoplay\">%1</a> &nbsp;&middot;&nbsp; <a href=\"#keys\">%2</a></p>")
              .arg(escaped(QCoreApplication::translate("Handbook", "How to Play")),
                   escaped(QCoreApplication::translate("Handbook", "Keyboard Shortcuts")));
  html += pageHtml(QStringLiteral("howtoplay"), QCoreApplication::translate("Handbook", "How to Play"),
                   handbook::howToPlay(), picture, symbols);
  html += pageHtml(QStringLiteral("keys"), QCoreApplication::translate("Handbook", "Keyboard Shortcuts"),
                   handbook::keys(), picture, symbols);
  html += QStringLiteral("</body></html>");
  // The set holds each symbol once, so a symbol shown in several rows is drawn once: with picture
  // 40 and a ratio of 2 it is an 80-pixel image marked with ratio 2, which shows at 40 logical
  // pixels.
  for (const QString& s : symbols) {
    QImage image = symbolPicture(s, static_cast<int>(std::lround(picture * dpr)));
    image.setDevicePixelRatio(dpr);
    browser->document()->addResource(QTextDocument::ImageResource,
                                     QUrl(QStringLiteral("symbol:") + s), image);
  }
  // Set after the pictures are added, so every "symbol:" image finds its resource.
  browser->setHtml(html);

  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), window);
  QObject::connect(close, &QShortcut::activated, window, &QWidget::close);

  // As large as the game's windows are, and no larger than the screen.
  QSize size(static_cast<int>(std::lround(560 * scale)), static_cast<int>(std::lround(520 * scale)));
  // Example: scale 2 asks for 1120×520·2 = 1120×1040; on a desktop space of 1920×1000 the cap is
  // 1728×900, so the window is 1120×900.
  if (main) size = size.boundedTo(desktopSpace(main->screen()).size() * 9 / 10);
  window->resize(size);
  if (main) makeSecondary(window, main, false);
  return window;
}

}  // namespace

// The window is built on the first open only; every open scrolls to the topic's anchor and brings
// the window forward.
void HelpWindow::open(QWidget* main, HelpTopic topic, double scale) {
  QPointer<QWidget>& window = theWindow();
  const bool fresh = !window;
  if (fresh) window = makeWindow(main, scale);
  if (auto* browser = window->findChild<QTextBrowser*>(QStringLiteral("helptext")))
    browser->scrollToAnchor(anchorOf(topic));
  // Only a newly built window is placed, so one the player has moved stays where it is when opened
  // again.
  if (fresh && main) placeOnShow(window, desktopSpace(main->screen()));
  window->show();
  window->raise();
  window->activateWindow();
}

// Null again once the window has been closed, since the guarded pointer clears itself.
QWidget* HelpWindow::current() { return theWindow(); }

}  // namespace zv::qt
