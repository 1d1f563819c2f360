/*
 * Ties controls to their form, and adds push buttons and option groups. Constructing a control
 * registers it with the form, whose event filter then sees its keys and clicks. The form moves the
 * focus between controls; buttons and options run their actions through attempt().
 */
#include "ui/control.h"

#include "ui/form.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>

namespace zemra::ui {

bool isEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

Control::Control(Form* owner, QWidget* self, const QString& name, QString label)
    : form(*owner), widget_(self), label_(std::move(label)) {
    self->setObjectName(name);
    self->setAccessibleName(label_);
    // A click must not move the focus before the form has asked the control that holds it.
    self->setFocusPolicy(Qt::TabFocus);
    form.adopt(*this);
}

bool Control::isOpen() const {
    return widget_->isEnabled() && widget_->isVisibleTo(&form);
}

void Control::focus() {
    if (isOpen())
        form.giveFocus(*this);
    else
        form.focusFirst();
}

Button::Button(Form* owner, const QString& name, const QString& caption, std::function<void()> action)
    : QPushButton(caption, owner), Control(owner, this, name, {}), action_(std::move(action)) {
    connect(this, &QPushButton::clicked, this, &Button::press);
}

void Button::press() {
    // moveFocusTo() is false if the box being left refuses, and then the action does not run.
    // focus() asks nobody, so the comma supplies the true.
    if (validates ? form.moveFocusTo(*this) : (focus(), true))
        if (action_)
            form.mainWindow.attempt(action_);
}

bool Button::event(QEvent* event) {
    if (event->type() != QEvent::Shortcut)
        return QPushButton::event(event);
    // Where two buttons share an access key it only takes turns between them, and Enter presses.
    if (static_cast<QShortcutEvent*>(event)->isAmbiguous())
        form.moveFocusTo(*this);
    else
        press();
    return true;
}

bool Button::takeKey(const QKeyEvent& key) {
    // An Enter held down to run through the boxes must stop short of Save.
    if (isEnter(key) && !key.isAutoRepeat())
        press();
    // A repeated Enter is swallowed too; otherwise the form would take it as a step to the next
    // control.
    return isEnter(key);
}

Options::Options(Form* owner, const QString& name, const QString& label, std::vector<Option> options)
    : QWidget(owner), Control(owner, this, name, label), options_(std::move(options)),
      buttons_(new QButtonGroup(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (const Option& option : options_) {
        auto* button = new QRadioButton(option.caption, this);
        button->setObjectName(option.name);
        button->setFocusPolicy(Qt::TabFocus);
        // The form's filter on the group does not see events sent to the radio buttons, so each
        // needs its own.
        button->installEventFilter(owner);
        // count() is read before the button joins the row, so the ids run 0, 1, 2 and serve as
        // indexes into options_.
        buttons_->addButton(button, row->count());
        row->addWidget(button);
    }
    connect(buttons_, &QButtonGroup::idClicked, this, [this](int chosen) {
        value_ = options_[chosen].value;
        enter();
        if (action_)
            form.mainWindow.attempt(action_);
    });
    Options::toDefault();
}

void Options::setValue(const QString& value) {
    value_ = value;
    // The search stops before the last option, making it the fallback: with three options, an
    // unmatched value gives index 2. There must be at least one option.
    const auto shown =
        std::find_if(options_.begin(), options_.end() - 1, [&](const Option& option) { return option.value == value; });
    buttons_->button(int(shown - options_.begin()))->setChecked(true);
}

void Options::enter() {
    buttons_->checkedButton()->setFocus();
}

} // namespace zemra::ui
