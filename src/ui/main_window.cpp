/*
 * Runs forms one inside another in a single window and turns exceptions into messages. Each run()
 * puts its form on top of forms_ and the widget stack, blocks until that form closes, then gives
 * the screen and focus back to the caller. Quitting tells every open form to exit, so the nested
 * calls return from the innermost outwards. While a ProgressWindow lives, it shows a label over
 * the window and swallows the user's input.
 */
#include "ui/main_window.h"

#include "ui/form.h"
#include "ui/messages.h"
#include "ui/type_ahead.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStackedWidget>
#include <QUrl>

namespace zemra::ui {
namespace {

// Free desktops report a file as opened as soon as their launcher starts, so they are asked beforehand. Windows says
// itself when no application is registered for the file.
bool knownToHaveNoSpreadsheetApplication() {
#ifdef Q_OS_WIN
    return false;
#else
    QProcess query;
    query.start("xdg-mime", {"query", "default", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"});
    // Only an empty answer within three seconds counts as none; if the query cannot start or takes
    // too long, the result is false.
    return query.waitForFinished(3000) && query.readAllStandardOutput().trimmed().isEmpty();
#endif
}

// A button with the access key Q has it to itself: a clerk who reaches for that button must not end the program.
QString quitCaptionOver(const QWidget* form) {
    const auto hasQ = [](const QPushButton* button) { return button->text().contains("&Q", Qt::CaseInsensitive); };
    // With no form on the stack the caption keeps its access key.
    return form && std::ranges::any_of(form->findChildren<QPushButton*>(), hasQ) ? "Quit" : "&Quit";
}

} // namespace

Desktop Desktop::ofThisMachine() {
    const auto openWorkbook = [](const QString& path) {
        // A failed openUrl settles the answer; its success counts only if the query does not find
        // the application missing.
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path)) && !knownToHaveNoSpreadsheetApplication();
    };
    const auto defaultPrinter = []() -> std::shared_ptr<QPrinter> {
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            return nullptr;
        return std::make_shared<QPrinter>(QPrinter::HighResolution);
    };
    return {openWorkbook, defaultPrinter};
}

std::shared_ptr<QPrinter> Desktop::installedPrinter() const {
    auto printer = defaultPrinter();
    // Thrown inside attempt(), this reaches the user as a message and the work stops.
    if (!printer)
        throw Refusal("No Printer Is Installed ..... ");
    return printer;
}

MainWindow::MainWindow(Office& installation, Desktop machine)
    : office(installation), desktop(std::move(machine)), stack_(new QStackedWidget(this)),
      quit_(menuBar()->addAction("&Quit")), progress_(new QLabel(this)) {
    setWindowTitle(office.compname);
    // The listed hints leave out a close button; closeEvent also turns away other requests to
    // close until quit() has run.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    setCentralWidget(stack_);
    resize(1024, 768);

    menuBar()->setNativeMenuBar(false);
    connect(quit_, &QAction::triggered, this, &MainWindow::quit);
    connect(stack_, &QStackedWidget::currentChanged, this,
            [this] { quit_->setText(quitCaptionOver(stack_->currentWidget())); });
    setLoggedIn(false);

    progress_->setObjectName("progress");
    progress_->setTextFormat(Qt::PlainText);
    progress_->setAlignment(Qt::AlignCenter);
    progress_->hide();
}

void MainWindow::run(Form& form) {
    // Once quitting, code that is still unwinding may ask for another form; it returns at once
    // instead of blocking again.
    if (quitting_)
        return;
    form.clear();

    Form* caller = currentForm();
    // The focus is noted before the stack switches, as hiding the caller's page takes it away.
    QWidget* callersFocus = caller ? caller->focusWidget() : nullptr;
    Control* first = form.current();
    forms_.push_back(&form);
    stack_->addWidget(&form);
    stack_->setCurrentWidget(&form);
    // Entered afresh: showing the form has taken the selection from a box that begins with a value.
    if (first)
        first->focus();

    form.waitUntilClosed();

    forms_.pop_back();
    // The caller is shown before the form is removed, so that the stack does not pick a page by
    // itself. Removing the form does not delete it.
    if (caller)
        stack_->setCurrentWidget(caller);
    stack_->removeWidget(&form);
    if (callersFocus)
        callersFocus->setFocus();
}

void MainWindow::setLoggedIn(bool loggedIn) {
    quit_->setEnabled(loggedIn);
}

void MainWindow::quit() {
    // Set before the forms are told to exit, so that run() opens nothing new and closeEvent
    // accepts.
    quitting_ = true;
    for (Form* form : forms_)
        form->exit();
}

// Returns true only if the work ran to its end; after either kind of message it returns false, and
// whatever the work had already changed stays changed.
bool MainWindow::attempt(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const Refusal& refusal) {
        inform(this, refusal.what());
    } catch (const std::exception& failure) {
        showFailure(this, office.drive.shownInMessage(failure.what()));
    }
    return false;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->setAccepted(quitting_);
}

ProgressWindow::ProgressWindow(MainWindow& window, const QString& text)
    : progress([this](const QString& next) { show(next); }), window_(window) {
    // The filter sits on the application, so it sees events for every widget, and it stays
    // installed while the destructor processes the last ones.
    qApp->installEventFilter(this);
    progress.say(text);
}

ProgressWindow::~ProgressWindow() {
    // Keys pressed during the last stretch must not answer the message that follows.
    QCoreApplication::processEvents();
    window_.progress_->hide();
}

void ProgressWindow::show(const QString& text) {
    QLabel& label = *window_.progress_;
    label.setText(text);
    // At least 460 pixels wide, so short texts share one width: a hint of 300 by 70 becomes 460 by
    // 70, while one of 600 by 70 stays.
    label.resize(label.sizeHint().expandedTo({460, 0}));
    label.move(window_.rect().center() - label.rect().center());
    label.show();
    label.raise();
    // The work holds up the event loop, so the label is painted only if events are processed here.
    QCoreApplication::processEvents();
}

bool ProgressWindow::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    // Access keys arrive as Shortcut events, so stopping KeyPress alone would still let them press
    // a button.
    case QEvent::Shortcut:
    case QEvent::InputMethod:
        return true;
    default:
        return isPointerInput(*event);
    }
}

} // namespace zemra::ui
