#include "ui/panel.h"

#include "ui/form.h"

#include <QGridLayout>
#include <QImageReader>

namespace zemra::ui {
namespace {

// The grid has room for this many labels and boxes; the column after them takes up the slack.
constexpr int slackColumn = 10;
constexpr int gap = 6;

} // namespace

Panel::Panel(Form& form, const QString& title) : QFrame(&form), form_(form), grid_(new QGridLayout) {
    setObjectName("panel");
    auto* across = new QHBoxLayout(this);
    across->setContentsMargins(10, 6, 10, 7);
    across->addLayout(grid_, 1);
    grid_->setHorizontalSpacing(gap);
    grid_->setVerticalSpacing(3);
    grid_->setColumnStretch(slackColumn, 1);
    if (!title.isEmpty()) {
        auto* heading = new QLabel(title, this);
        heading->setObjectName("panelTitle");
        add(*heading);
    }
}

QWidget* Panel::enrol(Control& control) {
    form_.place(control, Form::Body);
    return &control.widget();
}

QLabel* Panel::newLabel(const Control& control) {
    auto* label = new QLabel(control.label(), this);
    label->setObjectName(control.widget().objectName() + "_label");
    return label;
}

QLabel* Panel::labelOf(const Control& control) const {
    return findChild<QLabel*>(control.widget().objectName() + "_label");
}

Panel& Panel::heading(const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName("menuHeading");
    return add(*label);
}

Panel& Panel::row(const Controls& controls) {
    std::vector<QHBoxLayout*> fields;
    for (Control& control : controls) {
        if (fields.empty() || !control.label().isEmpty()) {
            QLabel* label = newLabel(control);
            label->setIndent(fields.empty() ? 0 : 10);
            grid_->addWidget(label, rows_, int(fields.size()) * 2);
            fields.push_back(new QHBoxLayout);
            fields.back()->setSpacing(gap);
        }
        for (Control* part = &control; part; part = part->companion())
            fields.back()->addWidget(enrol(*part));
    }
    for (int i = 0; i < std::ssize(fields); ++i) {
        fields[i]->addStretch();
        const int column = i * 2 + 1;
        grid_->addLayout(fields[i], rows_, column, 1, i + 1 == std::ssize(fields) ? slackColumn + 1 - column : 1);
    }
    ++rows_;
    return *this;
}

Panel& Panel::rows(const Controls& controls) {
    for (Control& control : controls)
        row({control});
    return *this;
}

Panel& Panel::strip(const Controls& controls) {
    auto* line = new QGridLayout;
    line->setHorizontalSpacing(gap);
    line->setVerticalSpacing(0);
    int column = 0;
    for (Control& control : controls) {
        if (!control.label().isEmpty())
            line->addWidget(newLabel(control), 0, column);
        for (Control* part = &control; part; part = part->companion())
            line->addWidget(enrol(*part), 1, column++);
    }
    line->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding), 1, column);
    grid_->addLayout(line, rows_++, 0, 1, slackColumn + 1);
    return *this;
}

Panel& Panel::add(QWidget& widget, int stretch) {
    if (auto* control = dynamic_cast<Control*>(&widget))
        enrol(*control);
    grid_->setRowStretch(rows_, stretch);
    grid_->addWidget(&widget, rows_++, 0, 1, slackColumn + 1);
    return *this;
}

Panel& Panel::aside(QWidget& widget) {
    static_cast<QHBoxLayout*>(layout())->addWidget(&widget, 0, Qt::AlignTop);
    return *this;
}

Panel& Panel::corner(Control& control) {
    auto* holder = new QWidget(this);
    auto* pair = new QHBoxLayout(holder);
    pair->setContentsMargins(10, 0, 0, 0);
    pair->addWidget(newLabel(control));
    pair->addWidget(enrol(control));
    return aside(*holder);
}

Picture::Picture(QWidget* parent, const QString& name, QSize size, bool framed) : QLabel(parent) {
    setObjectName(name);
    setFixedSize(size);
    setAlignment(Qt::AlignCenter);
    setProperty("framed", framed);
}

bool Picture::load(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = path.isEmpty() ? QImage() : reader.read();
    if (image.isNull())
        clear();
    else
        setPixmap(
            QPixmap::fromImage(image.scaled(size() - QSize(2, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return !image.isNull();
}

} // namespace zemra::ui
