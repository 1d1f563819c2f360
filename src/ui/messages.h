#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace zemra::ui {

void inform(QWidget* parent, const QString& text, const QString& title = "Information");
void showFailure(QWidget* parent, const QString& text);
// The board's notice with Cancel, Try Again and Continue, all of which mean the same.
void announce(QWidget* parent, const QString& text, const QString& title);

enum class Answer { Yes, No };
bool ask(QWidget* parent, const QString& text, const QString& title, Answer proposed = Answer::Yes);

// Runs a dialog and gives the keyboard back to the window beneath, with or without a window manager.
int runDialog(QDialog& dialog);

// The message or picker that stands in front of the forms, if any.
QWidget* frontDialog();

} // namespace zemra::ui
