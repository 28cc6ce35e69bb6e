// SPDX-License-Identifier: GPL-3.0-or-later
// The windows under a real window manager (openbox on a virtual display) at scale factors 1,
// 1.5 and 2: every child window opens wholly on screen and centred over its parent (as near as
// the screen allows), one that grows stays on screen, and the main window keeps its place
// through every child window, a maximize and a restart.
#include "app/WindowFit.h"
#include "support/ContactFiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Points as "x,y" in failure messages.
static void PrintTo(const QPoint& p, std::ostream* os) { *os << p.x() << "," << p.y(); }

namespace {

struct Line {
  QString kind, name;
  QRect frame, over;
  bool maximized = false;
};

// The helper's lines: "screen", "main STEP", "child NAME ... over ...", "grown NAME".
std::vector<Line> parse(const QString& output) {
  std::vector<Line> lines;
  for (const QString& text : output.split('\n', Qt::SkipEmptyParts)) {
    const QStringList w = text.split(' ');
    auto rect = [&](int at) { return QRect(w.value(at).toInt(), w.value(at + 1).toInt(), w.value(at + 2).toInt(), w.value(at + 3).toInt()); };
    Line l{w.value(0), w.value(1), {}, {}, text.endsWith(" maximized")};
    const int first = l.kind == "screen" ? 1 : 2;
    l.frame = rect(first);
    if (l.kind == "child") l.over = rect(first + 5);
    lines.push_back(l);
  }
  return lines;
}

// How far a frame may stand from where it was asked to (rounding of scaled pixels).
constexpr int kSlackPx = 3;

bool near(QPoint a, QPoint b) { return std::abs(a.x() - b.x()) <= kSlackPx && std::abs(a.y() - b.y()) <= kSlackPx; }

}  // namespace

TEST(PlacementUnderWindowManager, WindowsOnScreenOverTheirParentAndTheMainWindowKeepsItsPlace) {
  // A window system and a window manager of the test's own; tools/setup installs both, so a
  // missing one is a failure, never a reason to skip.
  QProcess server, manager;  // killed when they go
  server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "3200x2000x24", "-nolisten", "tcp"});
  ASSERT_TRUE(server.waitForReadyRead(10000)) << "Xvfb could not start";
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", ":" + QString::fromLatin1(server.readAllStandardOutput()).trimmed());
  manager.setProcessEnvironment(env);
  manager.start("openbox", {"--sm-disable"});
  ASSERT_TRUE(manager.waitForStarted(5000) && !manager.waitForFinished(700)) << "openbox could not start";
  env.insert("QT_QPA_PLATFORM", "xcb");

  for (const char* scale : {"1", "1.5", "2"}) {
    SCOPED_TRACE(std::string("scale factor ") + scale);
    QTemporaryDir home;
    env.insert("QT_SCALE_FACTOR", scale);
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("ZENTROVA_HOME", home.path());
    const QString file = home.filePath("Friends.DAT");
    writeBytes(file, recordBytes("Ann", "Lee", "03/05/1980"));  // a birthday four days after the scripted today
    auto run = [&](const QStringList& args) {
      QProcess p;
      p.setProcessEnvironment(env);
      p.start(ZENTROVA_WINDOW_PLACE, args);
      p.waitForFinished(60000);
      EXPECT_EQ(p.exitCode(), 0) << args.join(' ').toStdString();
      return parse(QString::fromLatin1(p.readAllStandardOutput()));
    };

    // The main window near the screen's lower right corner, so the larger child windows, centred
    // over it, would run past the edges.
    const double factor = QString(scale).toDouble();
    const QPoint corner(int(3200 / factor) - 820, int(2000 / factor) - 600);
    const auto session = run({"session", file, QString::number(corner.x()), QString::number(corner.y())});
    ASSERT_GT(session.size(), 20u);
    ASSERT_EQ(session[0].kind, "screen");
    const QRect room = session[0].frame;
    QPoint placed, moved;
    int children = 0;
    for (const Line& l : session) {
      const std::string what = (l.kind + " " + l.name).toStdString();
      if (l.kind == "child") {
        ++children;
        EXPECT_TRUE(room.contains(l.frame)) << what << " runs off the screen";
        const QRect centred = centredOver(l.frame.size(), l.over, room);
        EXPECT_TRUE(near(l.frame.topLeft(), centred.topLeft()))
            << what << " is not over its parent: at " << l.frame.x() << "," << l.frame.y() << ", centred at "
            << centred.x() << "," << centred.y();
      } else if (l.kind == "grown") {
        EXPECT_TRUE(room.contains(l.frame)) << what << " runs off the screen";
      } else if (l.name == "placed") {
        placed = l.frame.topLeft();
      } else if (l.name == "moved") {
        moved = l.frame.topLeft();
        EXPECT_TRUE(near(moved, corner)) << "the window manager did not move it";
      } else if (l.name == "maximized" || l.name.endsWith("-maximized")) {
        EXPECT_TRUE(l.maximized) << what;
      } else if (l.kind == "main") {
        // Back where it stood: where the window manager put it, then where it was moved to.
        EXPECT_FALSE(l.maximized) << what;
        EXPECT_EQ(l.frame.topLeft(), l.name == "after-add-contact-placed" ? placed : moved) << what;
      }
    }
    EXPECT_EQ(children, 11);
    const auto restart = run({"start"});
    ASSERT_EQ(restart.size(), 2u);
    EXPECT_EQ(restart[1].frame.topLeft(), moved) << "after a restart";
  }
}
