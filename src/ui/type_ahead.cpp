/*
 * Holds back key presses while no dialog is in front, drops pointer input in the meantime, and
 * replays the keys in the order typed when the holder is destroyed. The filter sits on the whole
 * application, so it sees events for each widget, not just the main window's.
 */
#include "ui/type_ahead.h"

#include "ui/form.h"
#include "ui/messages.h"

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>

namespace zemra::ui {
namespace {

// Looks for the target when the key is delivered, not when it was typed. Without a front window or
// a focused widget the key is lost.
void handOn(const MainWindow& window, QEvent& key) {
    const QWidget* dialog = frontDialog();
    const QWidget* front = dialog ? dialog : window.currentForm();
    // A message must be seen before it is answered.
    if (front && front->focusWidget() && !qobject_cast<const QMessageBox*>(front))
        QApplication::sendEvent(front->focusWidget(), &key);
}

} // namespace

bool isPointerInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

TypeAhead::TypeAhead(MainWindow& window, QObject* parent) : QObject(parent), window_(window) {
    qApp->installEventFilter(this);
}

TypeAhead::~TypeAhead() {
    // Queued calls run once control is back in the event loop, when the filter is already gone.
    // Each shares ownership of its event, since keys_ dies first.
    for (const auto& key : keys_)
        QMetaObject::invokeMethod(
            &window_, [&window = window_, key] { handOn(window, *key); }, Qt::QueuedConnection);
}

bool TypeAhead::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (frontDialog())
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        event->accept(); // so that an access key comes as a plain key
        return true;
    case QEvent::KeyPress:
        keys_.emplace_back(event->clone());
        return true;
    case QEvent::Shortcut:
        return true;
    default:
        return isPointerInput(*event);
    }
}

void pressAccessKey(const MainWindow& window, const QKeySequence& key) {
    // Menu pads are tried first, and a match leaves the buttons alone.
    for (QAction* pad : window.menuBar()->actions())
        if (pad->isEnabled() && QKeySequence::mnemonic(pad->text()) == key)
            return pad->trigger();

    QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
    buttons.removeIf([&](const QPushButton* button) {
        return !button->isVisible() || !button->isEnabled() || button->shortcut() != key;
    });
    QShortcutEvent press(key, 0, buttons.size() > 1);
    if (!buttons.isEmpty())
        QApplication::sendEvent(buttons.front(), &press);
}

} // namespace zemra::ui
