#include "ui/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>

namespace zemra::ui {
namespace {

class Message : public QMessageBox {
public:
    Message(QWidget* parent, Icon icon, const QString& title, const QString& text, StandardButtons buttons)
        : QMessageBox(icon, title, text, buttons, parent) {
        setTextFormat(Qt::PlainText);
    }
};

// Windows's own print dialog runs to its end as soon as it is shown: shown and then run, it came twice.
bool runsWhenShown(const QDialog& dialog) {
#ifdef Q_OS_WIN
    return qobject_cast<const QPrintDialog*>(&dialog) != nullptr;
#else
    Q_UNUSED(dialog);
    return false;
#endif
}

} // namespace

int runDialog(QDialog& dialog) {
    dialog.setModal(true);
    if (!runsWhenShown(dialog)) {
        dialog.show();
        dialog.activateWindow();
    }
    const int result = dialog.exec();
    if (dialog.parentWidget())
        dialog.parentWidget()->activateWindow();
    return result;
}

QWidget* frontDialog() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto picker = std::ranges::find_if(
        windows, [](const QWidget* window) { return window->isVisible() && window->property("picker").toBool(); });
    return picker == windows.end() ? nullptr : *picker;
}

void inform(QWidget* parent, const QString& text, const QString& title) {
    Message message(parent, QMessageBox::Information, title, text, QMessageBox::Ok);
    runDialog(message);
}

void showFailure(QWidget* parent, const QString& text) {
    Message message(parent, QMessageBox::Critical, "Error", text, QMessageBox::Ok);
    runDialog(message);
}

void announce(QWidget* parent, const QString& text, const QString& title) {
    Message message(parent, QMessageBox::NoIcon, title, text, QMessageBox::NoButton);
    QPushButton* cancel = message.addButton("Cancel", QMessageBox::ActionRole);
    message.addButton("Try Again", QMessageBox::ActionRole);
    message.addButton("Continue", QMessageBox::ActionRole);
    message.setDefaultButton(cancel);
    message.setEscapeButton(cancel);
    runDialog(message);
}

bool ask(QWidget* parent, const QString& text, const QString& title, Answer proposed) {
    Message message(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No);
    message.setDefaultButton(proposed == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    return runDialog(message) == QMessageBox::Yes;
}

} // namespace zemra::ui
