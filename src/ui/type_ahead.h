#pragma once

#include <QKeyEvent>

#include <memory>
#include <vector>

namespace zemra::ui {

class MainWindow;

// Clerks type ahead of the screen. Between one form or picker and the next, this holds their keys back, and when it
// goes it hands them to whatever is then in front. Clicks were aimed at what is going away, and are dropped.
class TypeAhead : public QObject {
public:
    explicit TypeAhead(MainWindow& window, QObject* parent = nullptr);
    ~TypeAhead() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    MainWindow& window_;
    std::vector<std::shared_ptr<QEvent>> keys_;
};

// A click, a double click, a turn of the wheel or a context menu: what a window that takes no input drops.
bool isPointerInput(const QEvent& event);

// Qt finds access keys only among keys that come straight from the keyboard. This serves one that was held back.
void pressAccessKey(const MainWindow& window, const QKeySequence& key);

} // namespace zemra::ui
