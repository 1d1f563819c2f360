#include "ui/menu_form.h"

#include <QHBoxLayout>

namespace zemra::ui {

MenuForm::MenuForm(MainWindow& window, const QString& name, const QString& caption, const QString& exitName)
    : Form(window, name, caption), exitButton(this, exitName, "E&xit") {
    addExit(exitButton);
}

Panel& MenuForm::banner(const QString& heading, const QString& pictureFile) {
    Panel& card = panel();
    // The picture stands beside the heading, so that the rows below keep the whole width for the longest names.
    auto* top = new QWidget(&card);
    auto* line = new QHBoxLayout(top);
    line->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(heading, top);
    label->setObjectName("menuHeading");
    line->addWidget(label);
    line->addStretch();
    if (!pictureFile.isEmpty()) {
        auto* picture = new Picture(top, "Image1", {160, 80}, false);
        picture->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        line->addWidget(picture);
        picture->setVisible(picture->load(office.drive.mdirname.pathOf(pictureFile)));
    }
    card.add(*top);
    return card;
}

void MenuForm::addSections(const std::vector<Section>& sections) {
    for (const Section& section : sections) {
        Panel& card = &section == &sections.front() ? panel(section.title) : panelBeside(section.title);
        for (const Entry& entry : section.entries) {
            const QString name = entry.name.isEmpty() ? QString("cmd%1").arg(buttons_.size() + 1) : entry.name;
            Button& button =
                buttons_.emplace_back(this, name, entry.caption, [this, open = entry.open] { open(mainWindow); });
            button.setProperty("menuEntry", true);
            button.lock(!entry.open);
            card.add(button);
        }
        card.add(*new QWidget(this), 1);
    }
}

} // namespace zemra::ui
