#pragma once

#include "report/report.h"
#include "ui/boxes.h"
#include "ui/main_window.h"
#include "ui/messages.h"
#include "ui/panel.h"
#include "ui/spreadsheet.h"

class QBoxLayout;
class QEventLoop;
class QScrollArea;

namespace zemra::ui {

class Grid;

// A screen: a caption, a body of panels and grids, and a row of buttons. Its controls are its members.
//
// The form alone moves the focus for the user, whether by key, mouse or access key, and first asks the control that
// holds it. Focus events play no part, so a message, a picker or another window never counts as leaving a box.
class Form : public QWidget {
public:
    enum Direction { Back = -1, Forward = 1 };

    Form(MainWindow& window, const QString& name, const QString& caption);

    // Runs when the form opens. Gives every control that is not `kept` its default, and the first one the focus.
    virtual void clear();
    void exit();

    void inform(const QString& text, const QString& title = "Information") { ui::inform(this, text, title); }
    bool ask(const QString& text, const QString& title, Answer proposed = Answer::Yes) {
        return ui::ask(this, text, title, proposed);
    }

    // Each returns when the user is done with it.
    void preview(const report::Report& report);
    void excel(const Spreadsheet& sheet);
    // Straight to the default printer.
    void print(const report::Report& report);

    // Runs work(), or work(const Progress&), behind the progress window. It must show no message: it throws instead.
    template <class Work>
    auto busy(const QString& text, Work work) {
        const ProgressWindow window(mainWindow, text);
        if constexpr (std::is_invocable_v<Work, const Progress&>)
            return work(window.progress);
        else
            return work();
    }

    Control* current() const;
    // As the user would: returns false if the control that has the focus refuses to let go.
    bool moveFocusTo(Control& target);
    void step(Direction direction);
    void focusFirst();
    // Scrolls the boxes' area, where the window is too low for it, until the control and its label are in view.
    void reveal(QWidget& widget);

    MainWindow& mainWindow;
    Office& office;
    const Tables& tables;

protected:
    // The body is filled from the top down.
    Panel& panel(const QString& title = {}, int stretch = 0);
    // To the right of the latest panel.
    Panel& panelBeside(const QString& title = {});
    // Alone in the middle of the form.
    Panel& centredPanel(int width);
    // Takes the height that the panels leave, and keeps its place while it is hidden.
    void fill(Control& control, int stretch = 1);
    // In the bottom row, from the left.
    void addButtons(const Controls& buttons);
    // At the right of the bottom row; it closes the form unless it is given another action afterwards.
    void addExit(Button& button);

    struct Required {
        const Box& box;
        QString message;
    };
    // If any of the boxes is empty, shows the message of the last such, moves the focus and returns false.
    bool filledIn(const std::vector<Required>& boxes, Control* thenFocus = nullptr,
                  const QString& title = "Information");

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class Control;
    friend class MainWindow;
    friend class Panel;

    // Lists come last, so that Enter in the last box leads to the first button.
    enum Zone { Body, Footer, Exit, Lists };

    void adopt(Control& control);
    void place(Control& control, Zone zone);
    void giveFocus(Control& control);
    bool letGo();
    Control* controlOf(QObject* object) const;
    Control* neighbour(const Control* from, Direction direction) const;
    bool onKey(Control& control, const QKeyEvent& key);
    void waitUntilClosed();

    QScrollArea* area_;
    QBoxLayout* body_;
    QBoxLayout* panelRow_ = nullptr;
    QBoxLayout* footer_;
    std::vector<Control*> controls_;
    std::vector<std::pair<Zone, Control*>> order_;
    QEventLoop* loop_ = nullptr;
};

} // namespace zemra::ui
