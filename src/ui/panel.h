#pragma once

#include "ui/control.h"

#include <QFrame>
#include <QLabel>

class QGridLayout;

namespace zemra::ui {

using Controls = std::vector<std::reference_wrapper<Control>>;

// A card of boxes whose labels line up. Enter and Tab follow the order in which controls are placed.
class Panel : public QFrame {
public:
    Panel(Form& form, const QString& title);

    // In large letters.
    Panel& heading(const QString& text);
    // Each labelled control starts a column; one without a label stands beside the one before it.
    // The last takes whatever columns are left.
    Panel& row(const Controls& controls);
    // One row for each.
    Panel& rows(const Controls& controls);
    // Side by side with the labels above, like a line of a grid.
    Panel& strip(const Controls& controls);
    // Across the whole panel.
    Panel& add(QWidget& widget, int stretch = 0);
    // At the right of all the rows.
    Panel& aside(QWidget& widget);
    // A labelled box in the top right corner.
    Panel& corner(Control& control);

    // For arrangements of a screen's own: gives the control its turn in the order, and returns its widget.
    QWidget* enrol(Control& control);
    QLabel* labelOf(const Control& control) const;

private:
    QLabel* newLabel(const Control& control);

    Form& form_;
    QGridLayout* grid_;
    int rows_ = 0;
};

// A picture in its proportions; with no file, or a broken one, it shows nothing.
class Picture : public QLabel {
public:
    Picture(QWidget* parent, const QString& name, QSize size, bool framed = true);

    // Returns whether there was a picture to show.
    bool load(const QString& path);
};

} // namespace zemra::ui
