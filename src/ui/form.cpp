#include "ui/form.h"

#include "ui/grid.h"
#include "ui/preview.h"
#include "ui/type_ahead.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zemra::ui {
namespace {

// The area of the boxes. On a screen too low for them it scrolls, while the title band and the buttons stay where they
// are. It is as wide as its boxes beside a scroll bar, so that only the height ever scrolls.
class BoxArea : public QScrollArea {
public:
    explicit BoxArea(Form& form) : QScrollArea(&form), form_(form) {
        setObjectName("body");
        setFrameShape(NoFrame);
        setWidgetResizable(true);
        setFocusPolicy(Qt::NoFocus);
        setWidget(new QWidget);
        verticalScrollBar()->setObjectName("boxesBar");
    }

    QSize minimumSizeHint() const override {
        return {widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width(),
                QScrollArea::minimumSizeHint().height()};
    }
    QSize sizeHint() const override { return widget()->sizeHint(); }

protected:
    // The form keeps the focus in view itself, with the box's label.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

    // A box shown or hidden changes how wide the boxes are.
    bool viewportEvent(QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::viewportEvent(event);
    }

    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        if (QWidget* focus = QApplication::focusWidget())
            form_.reveal(*focus);
    }

private:
    Form& form_;
};

} // namespace

Form::Form(MainWindow& window, const QString& name, const QString& caption)
    : QWidget(&window), mainWindow(window), office(window.office), tables(window.office.tables),
      area_(new BoxArea(*this)), body_(new QVBoxLayout(area_->widget())), footer_(new QHBoxLayout) {
    setObjectName(name);
    setWindowTitle(caption);
    setAccessibleName(caption);

    auto* heading = new QLabel(caption.trimmed(), this);
    heading->setObjectName("caption");
    heading->setTextFormat(Qt::PlainText);

    auto* footer = new QFrame(this);
    footer->setProperty("footer", true);
    footer->setLayout(footer_);
    footer_->setContentsMargins(12, 7, 12, 7);
    footer_->addStretch();

    body_->setContentsMargins(12, 8, 12, 8);
    body_->setSpacing(6);
    body_->addStretch();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(heading);
    column->addWidget(area_, 1);
    column->addWidget(footer);

    // However the focus comes to a box, by key, by a rule or back from a message, the box is seen.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*from*/, QWidget* to) {
        if (to)
            reveal(*to);
    });
}

void Form::clear() {
    for (Control* control : controls_)
        if (!control->kept)
            control->toDefault();
    // A form cleared is begun again from its top.
    area_->verticalScrollBar()->setValue(0);
    focusFirst();
}

void Form::waitUntilClosed() {
    QEventLoop loop;
    loop_ = &loop;
    loop.exec();
    loop_ = nullptr;
}

void Form::exit() {
    if (!loop_)
        return;
    std::exchange(loop_, nullptr)->exit();
    // The loop ends only after it has dealt out the input that is already waiting.
    new TypeAhead(mainWindow, this);
}

void Form::preview(const report::Report& report) {
    mainWindow.open<Preview>(report);
}

void Form::print(const report::Report& report) {
    printPages(mainWindow, report, *mainWindow.desktop.installedPrinter(), 0, report.pageCount - 1);
}

void Form::excel(const Spreadsheet& sheet) {
    qvexcel(mainWindow, objectName(), sheet);
}

bool Form::filledIn(const std::vector<Required>& boxes, Control* thenFocus, const QString& title) {
    const auto last =
        std::find_if(boxes.rbegin(), boxes.rend(), [](const Required& each) { return each.box.isEmpty(); });
    if (last == boxes.rend())
        return true;
    reveal(last->box.widget());
    inform(last->message, title);
    if (thenFocus)
        thenFocus->focus();
    return false;
}

Panel& Form::panel(const QString& title, int stretch) {
    panelRow_ = new QHBoxLayout;
    body_->insertLayout(body_->count() - 1, panelRow_, stretch);
    return panelBeside(title);
}

Panel& Form::panelBeside(const QString& title) {
    auto* card = new Panel(*this, title);
    panelRow_->addWidget(card, 1);
    return *card;
}

Panel& Form::centredPanel(int width) {
    body_->insertStretch(0);
    Panel& card = panel();
    card.setFixedWidth(width);
    card.layout()->setContentsMargins(32, 24, 32, 32);
    return card;
}

void Form::fill(Control& control, int stretch) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setRetainSizeWhenHidden(true);
    control.widget().setSizePolicy(policy);
    body_->insertWidget(body_->count() - 1, &control.widget(), stretch);
    place(control, Body);
}

void Form::addButtons(const Controls& buttons) {
    for (Control& button : buttons) {
        footer_->insertWidget(int(std::ranges::count(order_, Footer, &std::pair<Zone, Control*>::first)),
                              &button.widget());
        button.widget().show();
        place(button, Footer);
    }
}

void Form::addExit(Button& button) {
    footer_->addWidget(&button);
    button.onPress([this] { exit(); });
    place(button, Exit);
}

void Form::adopt(Control& control) {
    controls_.push_back(&control);
    control.widget().installEventFilter(this);
}

void Form::place(Control& control, Zone zone) {
    order_.emplace_back(zone, &control);
}

Control* Form::controlOf(QObject* object) const {
    for (; object && object != this; object = object->parent())
        if (auto* control = dynamic_cast<Control*>(object))
            return control;
    return nullptr;
}

Control* Form::current() const {
    return controlOf(focusWidget());
}

Control* Form::neighbour(const Control* from, Direction direction) const {
    auto order = order_;
    for (auto& [zone, control] : order)
        if (const auto* grid = dynamic_cast<Grid*>(control); grid && !grid->isTyped())
            zone = Lists;
    std::ranges::stable_sort(order, {}, &std::pair<Zone, Control*>::first);
    if (direction == Back)
        std::ranges::reverse(order);
    if (const auto at = std::ranges::find(order, from, &std::pair<Zone, Control*>::second); at != order.end())
        std::ranges::rotate(order, at + 1);
    for (const auto& [zone, control] : order)
        if (control->isOpen() && !control->skipped)
            return control;
    return nullptr;
}

void Form::giveFocus(Control& control) {
    Control* previous = current();
    control.enter();
    if (previous && previous != &control)
        previous->left();
}

void Form::focusFirst() {
    if (Control* first = neighbour(nullptr, Forward))
        giveFocus(*first);
}

void Form::reveal(QWidget& widget) {
    QWidget* inside = area_->widget();
    if (!inside->isAncestorOf(&widget))
        return;
    // A rule may just have shown or hidden boxes.
    inside->layout()->activate();
    const auto placeOf = [inside](const QWidget& part) { return QRect(part.mapTo(inside, QPoint()), part.size()); };
    QRect wanted = placeOf(widget);
    if (const Control* control = controlOf(&widget))
        for (QObject* up = control->widget().parent(); up; up = up->parent())
            if (const auto* card = dynamic_cast<const Panel*>(up)) {
                if (const QLabel* label = card->labelOf(*control))
                    wanted |= placeOf(*label);
                break;
            }
    // A box near either end of the boxes brings that end into view with it, rather than leave a sliver unseen.
    constexpr int margin = 6;
    const int top = wanted.top() - margin;
    const int bottom = wanted.bottom() + 1 + margin;
    const int height = area_->viewport()->height();
    QScrollBar& bar = *area_->verticalScrollBar();
    if (bottom > bar.value() + height)
        bar.setValue(inside->height() - top <= height ? bar.maximum() : bottom - height);
    // Where it is taller than the view, its top is what shows.
    if (top < bar.value())
        bar.setValue(bottom <= height ? 0 : top);
}

// False if the control refuses, or if its rule has sent the focus somewhere itself.
bool Form::letGo() {
    Control* holder = current();
    if (!holder || !holder->isOpen())
        return true;
    bool accepted = false;
    mainWindow.attempt([&] { accepted = holder->leave(); });
    if (!accepted && current() == holder)
        holder->refocus();
    return accepted && current() == holder;
}

bool Form::moveFocusTo(Control& target) {
    if (current() == &target)
        return true;
    if (!letGo() || !target.isOpen())
        return false;
    giveFocus(target);
    return true;
}

void Form::step(Direction direction) {
    // The neighbour is sought afterwards: a rule may open or lock the boxes that follow.
    if (letGo())
        focusNextPrevChild(direction == Forward);
}

// Qt also comes here when the control that has the focus is locked or hidden, which is not the user leaving it.
bool Form::focusNextPrevChild(bool next) {
    if (Control* target = isHidden() ? nullptr : neighbour(current(), next ? Forward : Back))
        giveFocus(*target);
    return true;
}

bool Form::onKey(Control& control, const QKeyEvent& key) {
    bool taken = true;
    mainWindow.attempt([&] { taken = control.takeKey(key); });
    if (taken)
        return true;
    // Even if no button has the access key, it must not type its letter.
    if (key.modifiers() == Qt::AltModifier && !key.text().isEmpty()) {
        pressAccessKey(mainWindow, key.keyCombination());
        return true;
    }
    const bool back = key.key() == Qt::Key_Backtab;
    if (!back && key.key() != Qt::Key_Tab && !isEnter(key))
        return false;
    step(back ? Back : Forward);
    return true;
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    const bool click = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    Control* control = click || event->type() == QEvent::KeyPress ? controlOf(watched) : nullptr;
    if (!control || !control->isOpen())
        return false;
    if (!click)
        return onKey(*control, static_cast<const QKeyEvent&>(*event));
    // Buttons and grids ask for the focus themselves, when they know what the click is for.
    if (control == current() || dynamic_cast<Button*>(control) || dynamic_cast<Grid*>(control))
        return false;
    // The first click in a box selects what it holds, as Enter does.
    return !moveFocusTo(*control) || dynamic_cast<Box*>(control);
}

} // namespace zemra::ui
