#include "support/gui_thread.h"

#include "ui/main_window.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSemaphore>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zemra::test {
namespace {

class Turns : public QApplication {
public:
    Turns(int& argc, char** argv) : QApplication(argc, argv) {
        connect(eventDispatcher(), &QAbstractEventDispatcher::aboutToBlock, this, &Turns::onIdle);
    }

    void waitForProgram() {
        storysTurn_.acquire();
        if (failure_)
            std::rethrow_exception(std::exchange(failure_, nullptr));
    }

    void give(std::function<void()> action) {
        next_ = std::move(action);
        programsTurn_.release();
    }

private:
    void onIdle() {
        // A few more rounds let window activation and layouts settle.
        constexpr int quietRounds = 3;
        if (++idleRounds_ < quietRounds) {
            eventDispatcher()->wakeUp();
            return;
        }
        storysTurn_.release();
        programsTurn_.acquire();
        idleRounds_ = 0;
        const auto run = [this, action = next_] {
            try {
                action();
            } catch (...) {
                failure_ = std::current_exception();
            }
        };
        QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
    }

    QSemaphore storysTurn_, programsTurn_;
    std::function<void()> next_;
    std::exception_ptr failure_;
    int idleRounds_ = 0;
};

// Qt's warnings about what an off-screen display or a font cannot do would drown the real ones.
void logMessage(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& text) {
    if (!text.contains(QRegularExpression("This plugin does not support|XDG_RUNTIME_DIR|OpenType support missing")))
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int runBesideGui(int argc, char** argv, const std::function<int()>& story) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_NO_GLIB", "1"); // GLib's loop claims to be idle before it is
#ifdef Q_OS_WIN
    // The fonts shipped beside the program; the offscreen display knows no others on Windows.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR") && argc > 0)
        qputenv("QT_QPA_FONTDIR", QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath().toLocal8Bit() + "/fonts");
#endif
    ui::prepareRuntime();
    qInstallMessageHandler(logMessage);

    Turns application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::applyLook();

    int result = 0;
#ifdef Q_OS_WIN
    HANDLE tellerItself = nullptr;
#endif
    // A thread of Qt's own: on Windows Qt cleans up after a thread that it did not start from a watching thread,
    // which may still be at it when the application ends.
    const std::unique_ptr<QThread> teller(QThread::create([&] {
#ifdef Q_OS_WIN
        DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &tellerItself, SYNCHRONIZE, FALSE,
                        0);
#endif
        application.waitForProgram();
        result = story();
        application.give([] { QCoreApplication::exit(); });
    }));
    teller->start();
    QApplication::exec();
    teller->wait();
#ifdef Q_OS_WIN
    // Qt's wait returns once the story is done, while the thread itself may still be ending. Under Wine a thread
    // that the process's end cuts short there, as it loads the unwinder of its first exit, fails the whole process
    // with an assertion of the loader's, after every test has passed: the end waits for the thread to be gone. A
    // thread's end takes the loader's lock, which another thread may hold a while: the wait is bounded, so that it
    // can never hold the process up.
    WaitForSingleObject(tellerItself, 10'000);
    CloseHandle(tellerItself);
#endif
    return ui::endProgram(result);
}

void onGui(std::function<void()> action) {
    auto& turns = static_cast<Turns&>(*QCoreApplication::instance());
    turns.give(std::move(action));
    turns.waitForProgram();
}

} // namespace zemra::test
