// An internal error during a match, raised on the window's thread, by work done aside
// (as the expert's search is) or by an analysis on the worker (the hint, the review):
// the match loop ends, the error is logged, one message box tells the user, and the
// program ends with a failure status.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <atomic>
#include <stdexcept>

#include "auto_user.h"
#include "qt_fixture.h"

using namespace velmora;
using velmora::testing::AutoUser;
using velmora::testing::TestProgram;

namespace {

QStringList criticalMessages;

void keepCriticals(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg) criticalMessages << message;
}

TEST(InternalError, IsLoggedToldOnceAndEndsTheProgram) {
    const struct {
        const char* where;
        bool aside;
        bool analysis;
    } cases[] = {{"on the window's thread", false, false},
                 {"in work done aside", true, false},
                 {"in an analysis on the worker", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        TestProgram p;
        AutoUser user(*p.app);
        p.ui().onWait = [&](Wait w) {
            if (w == Wait::UserCard) {
                const auto fail = [] {
                    throw std::logic_error("expert chose a capture the rules do not list");
                };
                if (c.analysis)
                    p.app->worker().run<int>(
                        [fail](const std::atomic<bool>&) {
                            fail();
                            return 0;
                        },
                        [](int) {});
                else if (c.aside)
                    p.ui().runAside(fail);
                else
                    fail();
            }
            user.act(w);
        };
        // Every message box shown is read and closed.
        QStringList boxes;
        QTimer reader;
        QObject::connect(&reader, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes << box->windowTitle() + QLatin1Char('|') + box->text();
                box->accept();
            }
        });
        reader.start(10);
        criticalMessages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepCriticals);
        const int status = p.app->run();
        qInstallMessageHandler(previous);

        EXPECT_EQ(status, 1);
        ASSERT_EQ(boxes.size(), 1) << boxes.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(boxes[0], QStringLiteral("Velmora|Velmora met an internal error and has to end:\n"
                                           "expert chose a capture the rules do not list"));
        ASSERT_EQ(criticalMessages.size(), 1);
        EXPECT_EQ(criticalMessages[0],
                  QStringLiteral("velmora: internal error: expert chose a capture the rules do not list"));
    }
}

}  // namespace
