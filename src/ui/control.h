#pragma once

#include <QPushButton>

#include <functional>

class QButtonGroup;
class QKeyEvent;

namespace zemra::ui {

class Form;

// Something on a form that can hold the focus. The form moves the focus, and asks the control before it does.
class Control {
public:
    Control(Form* owner, QWidget* self, const QString& name, QString label);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget& widget() const { return *widget_; }
    const QString& label() const { return label_; }
    bool isOpen() const;
    void lock(bool locked = true) { widget_->setEnabled(!locked); }
    // Puts the focus here without any validation; if this control is locked or hidden, in the first open one.
    void focus();

    // The control keeps its value when the form is cleared.
    bool kept = false;
    // Enter and Tab pass it by.
    bool skipped = false;

protected:
    friend class Form;
    friend class Panel;

    // The user is leaving: false keeps the focus here.
    virtual bool leave() { return true; }
    virtual void enter() { widget_->setFocus(); }
    // leave() has refused.
    virtual void refocus() { enter(); }
    // The focus has gone elsewhere, with or without leave().
    virtual void left() {}
    virtual void toDefault() {}
    // Sees a key before the form does; true if that was all.
    virtual bool takeKey(const QKeyEvent& /*key*/) { return false; }
    // The control that stands right beside this one wherever it is placed.
    virtual Control* companion() { return nullptr; }

    Form& form;

private:
    QWidget* widget_;
    QString label_;
};

bool isEnter(const QKeyEvent& key);

// An ampersand in the caption marks the access key. However it is pressed, the box being left is validated first.
class Button : public QPushButton, public Control {
public:
    Button(Form* owner, const QString& name, const QString& caption, std::function<void()> action = {});

    void onPress(std::function<void()> action) { action_ = std::move(action); }

    // False for a way out that must work whatever the boxes hold.
    bool validates = true;

protected:
    bool event(QEvent* event) override;
    bool takeKey(const QKeyEvent& key) override;

private:
    void press();

    std::function<void()> action_;
};

// An option group. Clearing the form chooses the first option.
class Options : public QWidget, public Control {
public:
    struct Option {
        QString name, caption, value;
    };

    Options(Form* owner, const QString& name, const QString& label, std::vector<Option> options);

    const QString& value() const { return value_; }
    // A value that no option has is kept as it is, and shows as the last option.
    void setValue(const QString& value);
    void onChoice(std::function<void()> action) { action_ = std::move(action); }

protected:
    void enter() override;
    void toDefault() override { setValue(options_.front().value); }

private:
    std::vector<Option> options_;
    QButtonGroup* buttons_;
    QString value_;
    std::function<void()> action_;
};

} // namespace zemra::ui
