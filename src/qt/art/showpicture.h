// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a picture shows in a widget: what a paint draws of it and what the
// first frame gets ready of it. A reel strip is blitted from its kept whole
// in the rows that show; a tall picture that shows only in part is drawn,
// for the first frame, only in those rows, the whole of it then drawn beside
// the game; any other picture is drawn whole, once per size.
#include <QRect>
#include <QSizeF>
#include <string>

class QObject;
class QPainter;

namespace zv::qt {

class ArtCache;

// Paints picture `key` over the device pixels that the widget rectangle r
// covers, where `shows` (a part of r) is to be painted; `asker` is the
// widget, whose going stops what its picture would have got ready later.
// True when what it painted covers the whole of r opaquely (a strip).
bool paintPicture(ArtCache& art, QPainter& p, const std::string& key, const QRect& r,
                  const QRect& shows, qreal dpr, QObject* asker);

// Gets ready beside the game, for the first frame, what paintPicture will
// draw of picture `key` at `size` over a widget rectangle r of which `shows`
// shows through the widget's containers.
void preparePicture(ArtCache& art, const std::string& key, QSizeF size, qreal dpr, const QRect& r,
                    const QRect& shows);

}  // namespace zv::qt
