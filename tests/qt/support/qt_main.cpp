// The tests of the windowed game run with one QApplication for the whole program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

namespace {
QtMessageHandler previous = nullptr;
// The offscreen platform says so for every raise(); nothing to learn from it.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (previous) previous(type, context, message);
}
}  // namespace

int main(int argc, char** argv) {
    previous = qInstallMessageHandler(quietHandler);
    ::testing::InitGoogleTest(&argc, argv);
    // A program whose folder cannot be written keeps the user's files in the
    // user's data folder: here a temporary one.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
