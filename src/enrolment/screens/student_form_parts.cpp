/*
 * Implements the picture slot and the student list of the enrolment form. The slot sets its path
 * and picture together in setPath(), and its button repeats that for the same path. The list is
 * laid over a block of panels, follows the last one as it moves or resizes, and hides when a box
 * gets the focus.
 */
#include "enrolment/screens/student_form_parts.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>

namespace zemra::enrolment {

using namespace ui;

PictureSlot::PictureSlot(Form* owner, const Kind& kind)
    : drive_(owner->office.drive), picture_(owner, kind.picture, kind.size), path_(owner, kind.pathBox, {}, 40),
      button_(owner, kind.button, kind.caption) {
    picture_.setAccessibleName(kind.caption);
    path_.setAccessibleName(kind.caption);
    path_.setStyleSheet("font-size: 11px");

    // Enter would press the button on the way to Save, so it has a key of its own instead of a turn.
    button_.skipped = true;
    button_.setShortcut(Qt::ALT | kind.accessKey);
    button_.setToolTip(button_.shortcut().toString());
    // The message is copied into the lambda because kind is a reference that may be gone by the
    // time the button is pressed.
    button_.onPress([this, notFound = kind.notFound] {
        if (drive_.picture(path()).isEmpty())
            throw Refusal(notFound + '\n' + path());
        // The path stays the same; the call reads the file again and shows it.
        setPath(path());
    });
}

void PictureSlot::placeIn(Panel& panel, QBoxLayout& column) {
    column.addWidget(&picture_, 0, Qt::AlignHCenter);
    column.addWidget(panel.enrol(button_));
    column.addWidget(&path_);
}

void PictureSlot::setPath(const QString& storedPath) {
    path_.setValue(storedPath);
    picture_.load(drive_.picture(storedPath));
}

StudentList::StudentList(Form* owner) : ListGrid(owner, "Grid11") {
    columns({{" Fee Receipt No ", &tbentran::ferptno},
             {" Application Date ", &tbentran::addate},
             {" Applicant Surname ", &tbentran::apsname},
             {" Applicant Firt Name ", &tbentran::apfname}});
    // On a null widget, as when the application loses focus, the cast gives null and the list
    // stays open.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*from*/, QWidget* to) {
        if (dynamic_cast<ui::Box*>(to))
            hide();
    });
}

void StudentList::liesOver(ui::Panel& first, ui::Panel& last) {
    first_ = &first;
    last_ = &last;
    // It is placed where the panels are, in whatever holds them.
    setParent(first.parentWidget());
    last.enrol(*this);
    last.installEventFilter(this);
}

void StudentList::cover() {
    setGeometry(first_->geometry() | last_->geometry());
}

void StudentList::open() {
    cover();
    raise();
    show();
    focus();
}

bool StudentList::takeKey(const QKeyEvent& key) {
    if (key.key() != Qt::Key_Escape)
        return ListGrid::takeKey(key);
    // The focus moves first, because Qt would choose the next widget itself if the focused list
    // were hidden.
    form.focusFirst();
    hide();
    return true;
}

// The event is passed on after cover(), so the panel still handles its own move or resize.
bool StudentList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == last_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        cover();
    return ListGrid::eventFilter(watched, event);
}

} // namespace zemra::enrolment
