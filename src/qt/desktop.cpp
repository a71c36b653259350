// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/desktop.h"

#include <dlfcn.h>
#include <qpa/qplatformnativeinterface.h>

#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPixmap>
#include <QPlatformSurfaceEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "qt/art/artcache.h"

namespace zv::qt {

// ---------------------------------------------------------------------------
// The window system

WindowSystemChoice chooseWindowSystem(const WindowSystemScene& scene, const Texts& texts) {
  if (scene.platformChosen) return {};
  if (scene.waylandSession && scene.waylandPlugin)
    return {scene.x11Display ? "wayland;xcb" : "wayland", {}};
  if (scene.x11Display) return {"xcb", {}};
  if (scene.waylandSession)
    return {{}, texts(ZV_TEXT("CommandLine",
                              "this is a Wayland session, but Qt's Wayland support is not "
                              "installed (on Debian: apt install qt6-wayland) and there is no X "
                              "display (DISPLAY) to use instead."))};
  return {{}, texts(ZV_TEXT("CommandLine", "no display to open the game window on (DISPLAY and "
                                           "WAYLAND_DISPLAY are unset)."))};
}

namespace {

bool isSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// The value after an option of Qt's command line (-name value, or --name value).
const std::string* optionValue(const std::vector<std::string>& args, const std::string& name) {
  for (size_t i = 1; i + 1 < args.size(); ++i)
    if (args[i] == "-" + name || args[i] == "--" + name) return &args[i + 1];
  return nullptr;
}

bool hasPluginIn(const QString& folder, const QString& prefix) {
  if (folder.isEmpty()) return false;
  const QDir dir(folder);
  return !dir.entryList({prefix + QStringLiteral("*.so")}, QDir::Files).isEmpty();
}

// Where Qt looks for a platform plugin, as it looks: the folder named on the
// command line or in QT_QPA_PLATFORM_PLUGIN_PATH, then "platforms" in each
// folder of QT_PLUGIN_PATH and in Qt's own plugin folder.
bool platformPluginInstalled(const std::vector<std::string>& args, const QString& prefix) {
  if (const std::string* dir = optionValue(args, "platformpluginpath"))
    if (hasPluginIn(QString::fromStdString(*dir), prefix)) return true;
  if (hasPluginIn(qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"), prefix)) return true;
  const QStringList paths =
      qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
  for (const QString& p : paths)
    if (hasPluginIn(p + QStringLiteral("/platforms"), prefix)) return true;
  return hasPluginIn(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"),
                     prefix);
}

}  // namespace

WindowSystemScene windowSystemScene(const std::vector<std::string>& toolkitArgs) {
  WindowSystemScene s;
  s.platformChosen = isSet("QT_QPA_PLATFORM") || optionValue(toolkitArgs, "platform");
  const char* session = std::getenv("XDG_SESSION_TYPE");
  s.waylandSession = isSet("WAYLAND_DISPLAY") || (session && std::string(session) == "wayland");
  s.x11Display = isSet("DISPLAY") || optionValue(toolkitArgs, "display");
  s.waylandPlugin =
      s.waylandSession && platformPluginInstalled(toolkitArgs, QStringLiteral("libqwayland"));
  return s;
}

std::string settleWindowSystem(const std::vector<std::string>& toolkitArgs, const Texts& texts) {
  const WindowSystemChoice choice = chooseWindowSystem(windowSystemScene(toolkitArgs), texts);
  if (!choice.qpaPlatform.empty())
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(choice.qpaPlatform));
  return choice.refusal;
}

// ---------------------------------------------------------------------------
// The space the desktop leaves

namespace {
bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }
}  // namespace

QRect desktopSpace(const QScreen* screen) {
  if (!screen) return {};
  QRect space = screen->availableGeometry();
  if (space == screen->geometry() && onWayland())
    space.setHeight(std::max(space.height() / 2, space.height() - kUnknownPanelRoom));
  return space;
}

double fittingScale(QSize presented, QRect space, QMargins frame,
                    const std::function<std::vector<QSize>(double)>& windowsAt) {
  if (presented.isEmpty() || space.isEmpty()) return 1.0;
  double scale = std::min(double(space.width()) / presented.width(),
                          double(space.height()) / presented.height());
  // Window sizes grow with the scale in whole pixels (and a menu bar by its
  // font), so the scale is lowered by what the worst window lacks until
  // every one fits; a few rounds settle it.
  for (int round = 0; round < 8; ++round) {
    double worst = 1.0;
    for (const QSize& size : windowsAt(scale)) {
      const QSize needs = size.grownBy(frame);
      if (needs.isEmpty()) continue;
      worst = std::min(
          {worst, double(space.width()) / needs.width(), double(space.height()) / needs.height()});
    }
    if (worst >= 1.0) break;
    scale = std::floor(scale * worst * 1000.0 - 1.0) / 1000.0;
  }
  return std::max(scale, 0.2);
}

namespace {

class FrameWatcher : public QObject {
 public:
  FrameWatcher(QWidget* window, std::function<void(QMargins)> known)
      : QObject(window), window_(window), known_(std::move(known)) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Show:
        // The window system frames the window once it is mapped, after this.
        QTimer::singleShot(0, this, [this] { look(); });
        QTimer::singleShot(250, this, [this] { look(); });
        break;
      case QEvent::Move:
      case QEvent::ActivationChange:
      case QEvent::WindowStateChange:
        look();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void look() {
    const QWindow* w = window_->windowHandle();
    if (!w || !window_->isVisible()) return;
    const QMargins frame = w->frameMargins();
    if (told_ && frame == last_) return;
    told_ = true;
    last_ = frame;
    known_(frame);
  }
  QWidget* window_;
  std::function<void(QMargins)> known_;
  QMargins last_;
  bool told_ = false;
};

}  // namespace

void watchFrame(QWidget* window, std::function<void(QMargins)> known) {
  window->installEventFilter(new FrameWatcher(window, std::move(known)));
}

// ---------------------------------------------------------------------------
// Icons

QIcon iconFromArt(ArtCache& art, const std::string& key) {
  QIcon icon;
  for (const int size : kIconSizes) {
    const QPixmap pm = art.pixmap(key, QSize(size, size), 1.0);
    if (!pm.isNull()) icon.addPixmap(pm);
  }
  return icon;
}

// ---------------------------------------------------------------------------
// Windows of a fixed size

namespace {

// Requests of xdg_toplevel, by their number in the stable xdg-shell protocol.
constexpr uint32_t kUnsetMaximized = 10;
constexpr uint32_t kUnsetFullscreen = 12;

// Sends a request without arguments to the compositor through the Wayland
// client library Qt's Wayland support has loaded.
void sendToCompositor(void* toplevel, uint32_t request) {
  using Marshal = void (*)(void*, uint32_t, ...);
  using ClassOf = const char* (*)(void*);
  static const auto library = []() -> std::pair<Marshal, ClassOf> {
    void* client = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (!client) return {nullptr, nullptr};
    return {reinterpret_cast<Marshal>(dlsym(client, "wl_proxy_marshal")),
            reinterpret_cast<ClassOf>(dlsym(client, "wl_proxy_get_class"))};
  }();
  const auto [marshal, classOf] = library;
  if (!marshal || !classOf || std::string(classOf(toplevel)) != "xdg_toplevel") return;
  marshal(toplevel, request);
}

void takeBack(QWindow* window, Qt::WindowState asked) {
  // On Wayland the request has gone out to the compositor already: its
  // opposite follows in the same batch, so that the compositor, handling
  // both at once, never sends a maximised size to fit.
  if (onWayland())
    if (QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface())
      if (void* toplevel = native->nativeResourceForWindow("xdg_toplevel", window))
        sendToCompositor(toplevel,
                         asked == Qt::WindowFullScreen ? kUnsetFullscreen : kUnsetMaximized);
  window->setWindowStates(window->windowStates() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
}

// Qt's Wayland support flushes its requests from a thread of its own too,
// so the request can reach the compositor before its opposite does; the
// compositor then answers each alone, and Qt takes on the maximised state
// before the normal one. A window that kept its size then would break the
// protocol, and the compositor would end the game. So for as long as such
// an answer may still come, the window may take any size it is given, and
// the next moment it is asked back to normal; once the compositor has left
// it in the normal state for a while, it has its one size again.
constexpr int kGuardMs = 2000;
constexpr QSize kAnySize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
constexpr const char* kKeptSize = "zvKeptSize";
constexpr const char* kTakeBackLate = "zvTakeBackLate";  // for the test driver

// Once the compositor has left the window in its normal state.
void restoreKeptSize(QWindow* window) {
  const QSize kept = window->property(kKeptSize).toSize();
  if (!kept.isValid()) return;
  window->setProperty(kKeptSize, QVariant());
  // A window given a new size meanwhile (a scale chosen) keeps that one.
  if (window->maximumSize() != kAnySize) return;
  window->setMaximumSize(kept);  // shrinks the window back to it too
  window->setMinimumSize(kept);
}

void openSizeForAWhile(QWindow* window) {
  if (!window->property(kKeptSize).isValid()) window->setProperty(kKeptSize, window->maximumSize());
  window->setMaximumSize(kAnySize);
  auto* guard =
      window->findChild<QTimer*>(QStringLiteral("zvSizeGuard"), Qt::FindDirectChildrenOnly);
  if (!guard) {
    guard = new QTimer(window);
    guard->setObjectName(QStringLiteral("zvSizeGuard"));
    guard->setSingleShot(true);
    QObject::connect(guard, &QTimer::timeout, window, [window, guard] {
      if (window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        guard->start(kGuardMs);  // still being answered: wait on
      else
        restoreKeptSize(window);
    });
  }
  guard->start(kGuardMs);
}

class FixedSizeKeeper : public QObject {
 public:
  using QObject::QObject;

  static void watch(QWindow* window) {
    static const char* const kWatched = "zvKeptAsItIs";
    if (window->property(kWatched).toBool()) return;
    window->setProperty(kWatched, true);
    QObject::connect(window, &QWindow::windowStateChanged, window, [window](Qt::WindowState s) {
      if (s != Qt::WindowMaximized && s != Qt::WindowFullScreen) return;
      if (s == Qt::WindowFullScreen && window->property(kFullScreenAsked).toBool()) return;
      const bool kept = window->property(kKeptSize).isValid();
      if (!kept && window->minimumSize() != window->maximumSize()) return;  // it may grow: let it
      if (const int late = window->property(kTakeBackLate).toInt(); late > 0) {
        window->setProperty(kTakeBackLate, QVariant());
        QTimer::singleShot(late, window, [window, s] { takeBack(window, s); });
      } else {
        takeBack(window, s);
      }
      if (onWayland()) openSizeForAWhile(window);
    });
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(e)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceCreated)
      if (auto* window = qobject_cast<QWindow*>(o)) watch(window);
    return false;
  }
};

}  // namespace

void maximiseTakenBackLate(QWindow* window, int ms) {
  window->setProperty(kTakeBackLate, ms);
  window->setWindowStates(window->windowStates() | Qt::WindowMaximized);
}

void keepFixedSizeWindowsAsTheyAre() {
  static FixedSizeKeeper* keeper = nullptr;
  if (keeper || !qApp) return;
  keeper = new FixedSizeKeeper(qApp);
  qApp->installEventFilter(keeper);
  for (QWindow* w : QGuiApplication::allWindows())
    if (w->handle()) FixedSizeKeeper::watch(w);
}

}  // namespace zv::qt
