#include "ui/main_window.h"

#include "report/typefaces.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QProxyStyle>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zemra::ui {
namespace {

constexpr auto styleSheet = R"(
    QMenuBar { background: #16324f; color: white; }
    QMenuBar::item { padding: 2px 12px; background: transparent; }
    QMenuBar::item:selected { background: #2f6fad; }
    QMenuBar::item:disabled { color: #71869b; }
    QLabel#caption { background: #1f4468; color: white; font-size: 16px; font-weight: 600; padding: 5px 14px; }
    QLabel#progress { background: #fffbe6; border: 2px solid #1f4468; border-radius: 6px; padding: 22px; font-size: 15px; }
    QLabel#panelTitle { color: #1f4468; font-weight: 600; }
    QLabel#menuHeading { color: #1f4468; font-size: 24px; font-weight: 600; }
    QFrame#panel { background: white; border: 1px solid #d3d9e0; border-radius: 5px; }
    QFrame[footer="true"] { background: #e2e7ed; border-top: 1px solid #cbd2da; }
    QLabel[framed="true"] { background: #f7f8fa; border: 1px solid #c3cbd4; }

    QLineEdit { background: white; border: 1px solid #9aa6b2; border-radius: 3px; padding: 0 3px; min-height: 21px;
                max-height: 21px; }
    QLineEdit:focus { background: #fffbe0; border: 2px solid #2f6fad; padding: 0 2px; min-height: 19px;
                      max-height: 19px; }
    QLineEdit:disabled { background: #eceff3; border-color: #d8dde3; color: #39444f; }
    QTableView QLineEdit, QTableView QLineEdit:focus { border-radius: 0; max-height: 40px; }
    QRadioButton:focus { background: #fffbe0; }

    QPushButton { background: #fafbfc; border: 1px solid #9aa6b2; border-radius: 4px; padding: 4px 14px;
                  min-width: 56px; outline: none; }
    QPrintDialog QPushButton { min-width: 72px; }
    QPushButton:hover { background: #e8f0f9; }
    QPushButton:focus { background: #fffbe0; border: 2px solid #2f6fad; padding: 3px 13px; }
    QPushButton:pressed { background: #cfe0f2; }
    QPushButton:disabled { background: #e9ecf0; border-color: #cdd3da; color: #98a1ab; }
    QPushButton[menuEntry="true"] { text-align: left; padding: 11px 16px; font-size: 14px; }
    QPushButton[menuEntry="true"]:focus { padding: 10px 15px; }

    QScrollBar#boxesBar:vertical { background: #e2e7ed; width: 14px; margin: 0; }
    QScrollBar#boxesBar::handle:vertical { background: #9aa6b2; border-radius: 4px; min-height: 32px; margin: 2px 3px; }
    QScrollBar#boxesBar::handle:vertical:hover, QScrollBar#boxesBar::handle:vertical:pressed { background: #2f6fad; }
    QScrollBar#boxesBar::add-line:vertical, QScrollBar#boxesBar::sub-line:vertical { height: 0; border: none; }
    QScrollBar#boxesBar::add-page:vertical, QScrollBar#boxesBar::sub-page:vertical { background: none; }

    QTableView { border: 1px solid #b8c1cb; gridline-color: #e1e5ea; outline: none; }
    QTableView:focus { border-color: #2f6fad; }
    QHeaderView::section { background: #e2e7ed; border: none; border-right: 1px solid #cbd2da;
                           border-bottom: 1px solid #b8c1cb; padding: 3px 0; font-weight: 600; }
)";

// Clerks work by keyboard, so access keys always show, and Alt alone must not carry the focus off to the menu bar.
class KeyboardStyle : public QProxyStyle {
public:
    KeyboardStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_UnderlineShortcut)
            return 1;
        if (hint == SH_MenuBar_AltKeyNavigation || hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

} // namespace

void prepareRuntime() {
#ifdef Q_OS_WIN
    // A thread that has matched a regular expression compiled to machine code keeps a per-thread stack, whose
    // destructor MinGW's runtime calls after it has freed the thread's storage: the thread crashes as it ends.
    // Interpreted, the few short patterns of the program are as quick.
    qputenv("QT_ENABLE_REGEXP_JIT", "0");
#endif
}

int endProgram(int code) {
#ifdef Q_OS_WIN
    // Every table was written, synced and let go of before this point.
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), UINT(code));
#endif
    return code;
}

void applyLook() {
    QApplication::setStyle(new KeyboardStyle);

    QPalette palette(QColor("#f1f3f6"));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor("#f7f9fb"));
    palette.setColor(QPalette::Highlight, QColor("#cfe0f2"));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    QApplication::setPalette(palette);

    qApp->setStyleSheet(styleSheet);

    // Fonts shipped beside the program, where the system has none of its own (Windows).
    for (QDirIterator files(QCoreApplication::applicationDirPath() + "/fonts", {"*.ttf"}, QDir::Files);
         files.hasNext();)
        QFontDatabase::addApplicationFont(files.next());
    // Set last: a new style sheet gives menus, grids and their headings the system's fonts again, which on Windows
    // are its own.
    QFont font;
    font.setFamilies(report::familiesOf(false));
    font.setPixelSize(13);
    QApplication::setFont(font);
}

} // namespace zemra::ui
