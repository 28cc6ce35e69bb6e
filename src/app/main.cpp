// Program start: with no arguments the main window; with a command, the same job code
// without a window (on the offscreen platform), for scripts.
#include "app/QtPlatform.h"
#include "app/frmLMaker.h"
#include "cli/CommandLine.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  // Commands need no display.
  if (!args.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

  QApplication app(argc, argv);
  QApplication::setOrganizationName("Zentrova");
  QApplication::setApplicationName("Zentrova");
  if (!args.isEmpty()) {
    QTextStream out(stdout), err(stderr);
    return runCommand(args, out, err);
  }
  // The icon lives in the app library's resources, which a static library must bring in.
  Q_INIT_RESOURCE(zentrova);
  QApplication::setWindowIcon(QIcon(":/zentrova.svg"));
  QtPlatform platform;
  frmLMaker window(platform);
  return app.exec();
}
