#pragma once

#include "data/office.h"

#include <QMainWindow>

class QDialog;
class QLabel;
class QPrinter;
class QStackedWidget;

namespace zemra::ui {

class Form;

// What the program asks of the machine around it.
struct Desktop {
    static Desktop ofThisMachine();

    // Returns whether an application took the file.
    std::function<bool(const QString& path)> openWorkbook;
    // Null when there is no printer.
    std::function<std::shared_ptr<QPrinter>()> defaultPrinter;

    // The default printer; when there is none, the clerk is told so.
    std::shared_ptr<QPrinter> installedPrinter() const;
};

// Shows one form at a time. It cannot be closed: the program ends through Quit or the login form.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(Office& installation, Desktop machine = Desktop::ofThisMachine());

    // Opens a form over the present one and returns when it has closed.
    template <class Screen, class... Arguments>
    void open(Arguments&&... arguments) {
        Screen screen(*this, std::forward<Arguments>(arguments)...);
        run(screen);
    }
    void run(Form& form);
    Form* currentForm() const { return forms_.empty() ? nullptr : forms_.back(); }

    void setLoggedIn(bool loggedIn);
    // Closes every form and lets none open again.
    void quit();
    bool isQuitting() const { return quitting_; }

    // Does the work; if it fails, says what failed and returns false.
    bool attempt(const std::function<void()>& work);

    Office& office;
    Desktop desktop;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class ProgressWindow;

    QStackedWidget* stack_;
    QAction* quit_;
    QLabel* progress_;
    std::vector<Form*> forms_;
    bool quitting_ = false;
};

// While it lives the progress text shows, the window keeps painting, and keys and clicks are dropped.
class ProgressWindow : private QObject {
public:
    ProgressWindow(MainWindow& window, const QString& text);
    ~ProgressWindow() override;

    const Progress progress;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void show(const QString& text);

    MainWindow& window_;
};

// What the runtime needs to be told before the application is made.
void prepareRuntime();
// Ends the process with `code` once the work is done. On Windows it ends there, without the teardown, in which Qt
// waits on its pool of painting threads and can fail to, and then aborts.
int endProgram(int code);
// Fonts, colours and spacing of the whole program.
void applyLook();

} // namespace zemra::ui
