// SPDX-License-Identifier: GPL-3.0-or-later
// Program start: with no arguments the main window; with a command, the same job code
// without a window (on the offscreen platform), for scripts.
#include "app/QtPlatform.h"
#include "app/UiLanguage.h"
#include "app/frmLMaker.h"
#include "cli/CommandLine.h"
#include "core/FileNames.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
  // Arguments keep their exact bytes: a file name need not be valid UTF-8.
  QStringList args;
  for (int i = 1; i < argc; ++i) args << fileNameFromNative(argv[i]);
  // Commands need no display, and their words are theirs: Qt must not take "-platform" or
  // "-style" among them for its own options.
  if (!args.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = args.isEmpty() ? argc : 1;

  QApplication app(qtArgc, argv);
  QApplication::setOrganizationName("Zentrova");
  QApplication::setApplicationName("Zentrova");
  // Before any window or --help text is made: they take their texts when built.
  UiTranslation translation(uiLanguage());
  if (!args.isEmpty()) {
    QTextStream out(stdout), err(stderr);
    return runCommand(args, out, err);
  }
  // The icon lives in the app library's resources, which a static library must bring in.
  Q_INIT_RESOURCE(zentrova);
  QApplication::setWindowIcon(QIcon(":/zentrova.svg"));
  // Lets a desktop match the windows to the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName("org.zentrova.zentrova");
  QtPlatform platform;
  frmLMaker window(platform);
  return app.exec();
}
