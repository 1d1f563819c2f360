/*
 * Drives the program's window from a test's thread with real key and mouse events, and reads back
 * what the forms show. Whatever changes a widget or sends it an event is handed to onGui, which
 * returns once the program is idle again; in between the GUI thread is held, so widgets can be
 * read directly. An action must not itself call onGui, since the GUI thread would then wait for
 * itself. Actions and questions pass through front, which fails on an open message box; only
 * takeMessage and expectMessage deal with those.
 */
#include "support/clerk.h"

#include "shell/screens/program.h"
#include "support/gui_thread.h"
#include "ui/messages.h"
#include "ui/preview.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace zemra::test {
namespace {

using Here = Clerk::Here;

// Here is filled in by the default argument where the test calls a Clerk method and is passed down
// unchanged, so the error names the test's line and not one in this file. A method that drops it
// on the way would report its own line instead.
[[noreturn]] void fail(Here here, const QString& reason) {
    throw dbf::Error(QString("%1:%2: %3").arg(here.file_name()).arg(here.line()).arg(reason));
}

// Null both when no dialog is open and when the one in front is another kind, such as a picker.
QMessageBox* openMessage() {
    return qobject_cast<QMessageBox*>(ui::frontDialog());
}

QString describe(const QMessageBox& message) {
    return QString("[%1] [%2]").arg(message.windowTitle(), message.text());
}

// Drops each ampersand that marks a shortcut and keeps the character after it: "E&xit " becomes
// "Exit", and a doubled ampersand becomes a single one.
QString shownCaption(const QAbstractButton& button) {
    return button.text().replace(QRegularExpression("&(.)"), "\\1").trimmed();
}

QWidget& focusWidget(Here here) {
    if (!QApplication::focusWidget())
        fail(here, "nothing has the focus");
    return *QApplication::focusWidget();
}

template <class Widget>
Widget& as(QWidget& widget, Here here) {
    auto* wanted = qobject_cast<Widget*>(&widget);
    if (!wanted)
        fail(here, widget.objectName() + " is no " + Widget::staticMetaObject.className());
    return *wanted;
}

// The point is in the viewport's coordinates, so a click on it must be sent to the viewport and
// not to the view. The cell is scrolled into sight first, and its place is read only after onGui
// has returned, when the scrolling is done.
QPoint centreOfCell(QTableView& view, int row, int column, Here here) {
    const QModelIndex cell = view.model()->index(row, column);
    if (!view.isVisible() || !cell.isValid())
        fail(here, view.objectName() + " shows no such cell");
    onGui([&] { view.scrollTo(cell); });
    return view.visualRect(cell).center();
}

// Of several sights of one form or layout, the fullest is kept.
void keepPicture(const QString& name, const std::function<QByteArray()>& make) {
    // The folder is tested before make is called, so an ordinary run does no drawing. A file that
    // does not exist has size 0, so the first picture is written; a later one replaces it only
    // when it has more bytes.
    const QString folder = qEnvironmentVariable("ZEMRA_PICTURES");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    if (const QByteArray bytes = make(); bytes.size() > QFileInfo(folder + '/' + name).size())
        writeFile(folder + '/' + name, bytes);
}

void keepScreen(const QString& name, QWidget& window) {
    keepPicture("screen-" + name + ".png", [&] {
        QImage image;
        onGui([&] { image = window.grab().toImage(); });
        QBuffer png;
        image.save(&png, "PNG");
        return png.data();
    });
}

} // namespace

// Both callbacks capture this, so the window must not outlive the clerk; the destructor deletes
// it. They stand in for the spreadsheet application and the printer, and only note what they were
// given.
Clerk::Clerk(Office& office, QSize inside) : inside_(inside) {
    const auto openWorkbook = [this](const QString& path) {
        workbooks << path;
        return true;
    };
    const auto defaultPrinter = [this]() -> std::shared_ptr<QPrinter> {
        // Read at each request, so a test can take the printer away or bring it back while the
        // window is open.
        if (!printerInstalled)
            return nullptr;
        auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        // The number is the count before the new entry is added: 0.pdf, then 1.pdf. The files go
        // with spool_, so a test must read them while the clerk lives.
        printouts << spool_.filePath(QString("%1.pdf").arg(printouts.size()));
        printer->setOutputFileName(printouts.last());
        return printer;
    };
    onGui([&] {
        window_ = new ui::MainWindow(office, {openWorkbook, defaultPrinter});
        window_->resize(inside_);
        window_->show();
        window_->activateWindow();
    });
}

// A message nobody expected fails the test, unless an exception is already ending it and has given
// the reason. ADD_FAILURE only records, as a destructor must not throw.
Clerk::~Clerk() {
    if (const QMessageBox* message = openMessage(); message && std::uncaught_exceptions() == 0)
        ADD_FAILURE() << "unexpected message " << describe(*message).toStdString();
    else if (const ui::Form* form = window_->currentForm())
        keepScreen(form->objectName(), *window_);
    onGui([this] { window_->quit(); });
    // Each round waits until the program is idle, so frontDialog then gives the next dialog
    // beneath. The window is deleted last, on the GUI thread where it was made.
    while (auto* dialog = qobject_cast<QDialog*>(ui::frontDialog()))
        onGui([dialog] { dialog->done(QDialog::Rejected); });
    onGui([this] { delete window_; });
}

// The screen is moved into the action, not referred to: if it runs a dialog with an event loop of
// its own, onGui returns at that loop's idle moment while the action is still under way, after
// start's own variables are gone. The clicks and keys below capture by value for the same reason.
void Clerk::start(std::function<void(ui::MainWindow&)> screen) {
    onGui([this, screen = std::move(screen)] {
        window_->activateWindow();
        window_->attempt([&] { screen(*window_); });
    });
}

// Opens the login form only when no form is open, so it also works after Exit has led back to a
// cleared one. The keys count on the password box having the focus. Without an office code a
// single Return follows the entry code; with "02" the keys are 02 and two Returns.
void Clerk::logIn(const QString& entryCode, const QString& officeCode, Here here) {
    if (!window_->currentForm())
        start(shell::serve);
    keys(window_->office.settings.firstPassword + '\r' + entryCode + '\r', here);
    keys(officeCode.isEmpty() ? "\r" : officeCode + "\r\r", here);
}

// Gives the dialog in front, or else the current form. An open message box is an error here, so a
// test cannot work on past a message it did not expect.
QWidget& Clerk::front(Here here) const {
    if (const QMessageBox* message = openMessage())
        fail(here, "unexpected message " + describe(*message));
    if (QWidget* dialog = ui::frontDialog())
        return *dialog;
    if (!window_->currentForm())
        fail(here, "no form is open");
    // With several clerks at several drives, the one who is asked comes to the front.
    if (!window_->isActiveWindow())
        onGui([this] { window_->activateWindow(); });
    return *window_->currentForm();
}

void Clerk::checkForm(Here here) const {
    QWidget& shown = front(here);
    const QString name = shown.objectName();
    // The constructor gave the window the size inside_, so a larger one means that something made
    // it grow: 1024 x 800 fails where 1024 x 768 was given.
    if (const QSize size = window_->size(); size.width() > inside_.width() || size.height() > inside_.height())
        fail(here, QString("%1 needs %2 x %3").arg(name).arg(size.width()).arg(size.height()));
    // Dialogs skip these checks; for them only the size of the main window is tested.
    if (&shown == window_->currentForm()) {
        for (const QPushButton* button : shown.findChildren<QPushButton*>())
            if (button->isVisible() && button->parentWidget()->property("footer").toBool()
                && !window_->rect().contains(QRect(button->mapTo(window_, QPoint()), button->size())))
                fail(here, name + "'s button " + shownCaption(*button) + " is out of the window");
        const auto* body = shown.findChild<QScrollArea*>("body", Qt::FindDirectChildrenOnly);
        // Below a height of 768 the body may scroll, and then only the control with the focus has
        // to be in sight.
        if (inside_.height() >= 768 && body
            && (body->verticalScrollBar()->isVisible() || body->horizontalScrollBar()->isVisible()))
            fail(here,
                 name + " scrolls in a window of " + QString("%1 x %2").arg(inside_.width()).arg(inside_.height()));
        if (!focusInView(here))
            fail(here, focus(here) + " has the focus out of sight");
    }
    keepScreen(name, *shown.window());
}

// Hidden controls are searched too, and one is returned when no visible one matches, so that
// visible and enabled can ask about it; press does its own test.
QWidget& Clerk::find(const QString& captionOrName, Here here) const {
    QWidget& parent = front(here);
    QWidget* found = nullptr;
    for (QWidget* widget : parent.findChildren<QWidget*>()) {
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        if (widget->objectName() != captionOrName && !(button && shownCaption(*button) == captionOrName))
            continue;
        // The first match stands until a visible one replaces a hidden one, or a visible one in
        // the footer replaces any. With a hidden Exit, a visible one and one in the footer, in
        // that order, the last is returned.
        if (!found
            || (widget->isVisible() && (!found->isVisible() || widget->parentWidget()->property("footer").toBool())))
            found = widget;
    }
    if (!found)
        fail(here, parent.objectName() + " has no " + captionOrName);
    return *found;
}

void Clerk::key(Qt::Key key, Qt::KeyboardModifiers modifiers, Here here) {
    front(here);
    // The target is looked up while the lambda is being made, on the test's thread, so a missing
    // focus throws before anything is sent.
    onGui([=, target = &focusWidget(here)] { QTest::keyClick(target, key, modifiers); });
}

// Each character takes its own turn and looks up the focus afresh, because a key may move it:
// after a Return the next letter goes to the box the program moved to. A message raised by one key
// stops the next.
void Clerk::keys(const QString& keys, Here here) {
    for (const QChar letter : keys) {
        if (letter == '\r' || letter == '\t' || letter == '\b') {
            key(letter == '\r' ? Qt::Key_Return : letter == '\t' ? Qt::Key_Tab : Qt::Key_Backspace, {}, here);
            continue;
        }
        front(here);
        onGui([letter, target = &focusWidget(here)] {
            // Qt's key codes for letters are those of the capitals, while the text keeps its case:
            // "a" is sent as key 0x41 with the text "a".
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key(letter.toUpper().unicode()), letter, {});
        });
    }
}

void Clerk::type(const QString& box, const QString& keys, Here here) {
    auto& line = as<QLineEdit>(find(box, here), here);
    if (!line.hasFocus())
        press(box, here);
    // The click may not have moved the focus, for instance when the program keeps it in the box
    // being left; the keys would then land in the wrong box.
    if (focus(here) != box)
        fail(here, "the focus does not go to " + box);
    // With everything selected the first key replaces the old text, and a lone \b empties the box.
    onGui([&] { line.selectAll(); });
    this->keys(keys, here);
}

void Clerk::pick(const QString& box, const QString& search, Here here) {
    type(box, search + '\r', here);
    checkForm(here);
    keys("\r", here);
    // A picker still in front has taken no row. A message is let through for the caller to expect.
    if (ui::frontDialog() && !openMessage())
        fail(here, "the picker has no " + search);
}

void Clerk::press(const QString& captionOrName, Here here) {
    QWidget* control = &find(captionOrName, here);
    if (!control->isVisible() || !control->isEnabled())
        fail(here, captionOrName + " is locked or hidden");
    if (qobject_cast<QPushButton*>(control))
        checkForm(here);
    // Clicks 8 pixels from the left edge at half height, so at (8, 15) for a control 30 high. A
    // check box answers only on its mark and caption, which the middle of a wide one can miss.
    onGui([control] { QTest::mouseClick(control, Qt::LeftButton, {}, {8, control->height() / 2}); });
}

void Clerk::click(const QString& grid, int row, int column, Here here) {
    auto* view = &as<QTableView>(find(grid, here), here);
    // centreOfCell calls onGui itself, so it has to run in the capture, before this action is
    // handed over.
    onGui([view, point = centreOfCell(*view, row, column, here)] {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
    });
}

void Clerk::doubleClick(const QString& grid, int row, int column, Here here) {
    click(grid, row, column, here);
    // The first click may already have raised a message; it is left open for the caller, and no
    // second click is sent.
    if (openMessage())
        return;
    // The grid is looked up again because the first click may have changed what is in front.
    auto* view = &as<QTableView>(find(grid, here), here);
    onGui([view, point = centreOfCell(*view, row, column, here)] {
        QMouseEvent second(QEvent::MouseButtonDblClick, point, view->viewport()->mapToGlobal(point), Qt::LeftButton,
                           Qt::LeftButton, {});
        QApplication::sendEvent(view->viewport(), &second);
    });
}

// A dialog must be in front when this is called.
void Clerk::closeDialog() {
    onGui([] { ui::frontDialog()->close(); });
}

std::string Clerk::takeMessage(const QString& title, const QString& button, Here here) {
    const QMessageBox* message = openMessage();
    if (!message || message->windowTitle() != title)
        fail(here, "expected a message titled " + title + ", but got " + (message ? describe(*message) : "none"));
    // The text is copied before the click, since the message may be gone afterwards; for the same
    // reason the loop is left at once.
    std::string text = message->text().toStdString();
    for (QAbstractButton* each : message->buttons())
        if (button.isEmpty() || shownCaption(*each) == button) {
            onGui([each] { QTest::mouseClick(each, Qt::LeftButton); });
            return text;
        }
    fail(here, "the message has no button " + button);
}

// The text must match exactly, trailing blanks included; takeMessage then checks the title.
void Clerk::expectMessage(const QString& title, const QString& text, const QString& button, Here here) {
    if (const QMessageBox* message = openMessage(); !message || message->text() != text)
        fail(here, "expected the message [" + text + "], but got " + (message ? describe(*message) : "none"));
    takeMessage(title, button, here);
}

void Clerk::deleteLoaded(Here here) {
    press("Delete", here);
    expectMessage("Warning", "Delete ! Are You Sure ?", "Yes", here);
    expectMessage("Delete", "D e l e t e d", {}, here);
}

// The test for an open form or dialog comes first because front fails when there is none. An open
// message box still fails here.
QString Clerk::form(Here here) const {
    return window_->currentForm() || ui::frontDialog() ? front(here).objectName() : QString();
}

QString Clerk::caption(Here here) const {
    return front(here).windowTitle();
}

QString Clerk::focus(Here here) const {
    front(here);
    const QWidget* widget = &focusWidget(here);
    // Climbs past unnamed widgets and Qt's own inner parts: from an unnamed cell editor over
    // qt_scrollarea_viewport to the grid.
    while (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_"))
        widget = widget->parentWidget();
    return widget->objectName();
}

// A control without a text property gives an empty string.
QString Clerk::text(const QString& box, Here here) const {
    return find(box, here).property("text").toString();
}

QString Clerk::typing(Here here) const {
    front(here);
    return focusWidget(here).property("text").toString();
}

QString Clerk::texts(const QStringList& boxes, Here here) const {
    QStringList all;
    for (const QString& box : boxes)
        all << text(box, here);
    return all.join('|');
}

bool Clerk::enabled(const QString& captionOrName, Here here) const {
    return find(captionOrName, here).isEnabled();
}

bool Clerk::visible(const QString& captionOrName, Here here) const {
    return find(captionOrName, here).isVisible();
}

bool Clerk::focusInView(Here here) const {
    front(here);
    return inView(focusWidget(here), here);
}

bool Clerk::inView(const QString& captionOrName, Here here) const {
    return inView(find(captionOrName, here), here);
}

// Joins the control's rectangle with its label's and asks whether the viewport holds both whole.
// In a viewport 600 high, a control at y 10 whose label starts at y -12 is not in view.
bool Clerk::inView(QWidget& control, Here here) const {
    const QWidget& shown = front(here);
    const auto* body = shown.findChild<QScrollArea*>("body", Qt::FindDirectChildrenOnly);
    // What lies outside the scrolling body, such as a footer button, cannot scroll away. This also
    // guards mapTo below, which needs the viewport to be an ancestor.
    if (!body || !body->widget()->isAncestorOf(&control))
        return true;
    const QWidget* view = body->viewport();
    const auto placeOf = [view](const QWidget& part) { return QRect(part.mapTo(view, QPoint()), part.size()); };
    QRect seen = placeOf(control);
    // Climbs until a name has a label, so a part inside a grid is judged with the grid's label.
    // The walk ends at the form because the control lies inside its body.
    for (const QWidget* named = &control; named != &shown; named = named->parentWidget())
        if (const auto* label = shown.findChild<QLabel*>(named->objectName() + "_label");
            label && !named->objectName().isEmpty()) {
            seen |= placeOf(*label);
            break;
        }
    return view->rect().contains(seen);
}

int Clerk::rowCount(const QString& grid, Here here) const {
    return as<QTableView>(find(grid, here), here).model()->rowCount();
}

// Reads the model and not the screen, so rows scrolled out of sight are included.
Lines Clerk::rows(const QString& grid, Here here) const {
    checkForm(here);
    const QAbstractItemModel& model = *as<QTableView>(find(grid, here), here).model();
    Lines all;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        all.push_back(cells.join('|').toStdString());
    }
    return all;
}

QString Clerk::headers(const QString& grid, Here here) const {
    const QAbstractItemModel& model = *as<QTableView>(find(grid, here), here).model();
    QStringList captions;
    for (int column = 0; column < model.columnCount(); ++column)
        captions << model.headerData(column, Qt::Horizontal).toString();
    return captions.join('|');
}

// Gives -1 and -1 when no cell is current.
std::pair<int, int> Clerk::currentCell(const QString& grid, Here here) const {
    const QModelIndex cell = as<QTableView>(find(grid, here), here).currentIndex();
    return {cell.row(), cell.column()};
}

Lines Clerk::readPreview(const QString& layout, Here here) {
    const auto* preview = dynamic_cast<const ui::Preview*>(&front(here));
    if (!preview || preview->objectName() != layout)
        fail(here, "expected the preview of " + layout + ", but got " + form(here));
    const QString pdf = spool_.filePath("preview.pdf");
    onGui([&] { writePdf(preview->report, pdf); });
    keepPicture("layout-" + layout + ".pdf", [&] { return readFile(pdf); });
    // Alt+X closes the preview, so preview must not be used after this; the pages are read from
    // the PDF already written.
    key(Qt::Key_X, Qt::AltModifier, here);
    return pagesOfPdf(pdf);
}

Lines Clerk::readWorkbook(Here here) {
    // The count shows whether answering the message opened a new workbook; without it an earlier
    // one would be read as if it were new.
    const qsizetype before = workbooks.size();
    expectMessage("QVK", "View Excel Sheet", {}, here);
    if (workbooks.size() == before)
        fail(here, "no workbook was opened");
    // Only the part of the name before the first hyphen is kept, so marks-01.xlsx and
    // marks-02.xlsx share workbook-marks.xlsx, and the larger file stays.
    keepPicture("workbook-" + QFileInfo(workbooks.last()).baseName().section('-', 0, 0) + ".xlsx",
                [this] { return readFile(workbooks.last()); });
    return rowsOfWorkbook(workbooks.last());
}

} // namespace zemra::test
