#include "ui/menu_form.h"

namespace zemra::ui {

MenuForm::MenuForm(MainWindow& window, const QString& name, const QString& caption, const QString& exitName)
    : Form(window, name, caption), exitButton(this, exitName, "E&xit") {
    addExit(exitButton);
}

Panel& MenuForm::banner(const QString& heading, const QString& pictureFile) {
    Panel& card = panel().heading(heading);
    if (!pictureFile.isEmpty()) {
        auto* picture = new Picture(this, "Image1", {200, 110}, false);
        card.aside(*picture);
        picture->setVisible(picture->load(office.drive.mdirname.pathOf(pictureFile)));
    }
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
