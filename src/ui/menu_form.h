#pragma once

#include "ui/form.h"

#include <deque>

namespace zemra::ui {

// A heading over buttons that each open a screen.
class MenuForm : public Form {
public:
    struct Entry {
        QString caption;
        std::function<void(MainWindow&)> open;
        QString name;
    };
    struct Section {
        QString title;
        std::vector<Entry> entries;
    };

    MenuForm(MainWindow& window, const QString& name, const QString& caption, const QString& exitName = "cmdexit");

    // The sections stand side by side.
    void addSections(const std::vector<Section>& sections);

protected:
    // A panel under a large heading, with a picture of the data folder beside it if that file is there.
    Panel& banner(const QString& heading, const QString& pictureFile = {});

    Button exitButton;

private:
    std::deque<Button> buttons_;
};

} // namespace zemra::ui
