// Makes a head office's drive that holds a made-up board: zemra_sample FOLDER [STUDENTS [STAGE]]

#include "sample/board.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <iostream>

using namespace zemra;

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QDir root(arguments.value(1));
    const QStringList stages{"masters", "enrolled", "seated", "marked", "resulted", "revalued"}; // as in sample::Stage
    // An unknown name gives -1. The position is cast to sample::Stage below, so the names must
    // stay in that order.
    const qsizetype stage = stages.indexOf(arguments.value(3, stages.last()).toLower());
    // mkpath stands last, so the folder is made only when the other checks have passed.
    if (arguments.size() < 2 || stage < 0 || root.exists("ZEMRA") || !root.mkpath("ZEMRA")) {
        std::cerr << "usage: zemra_sample FOLDER [STUDENTS [STAGE]]\n"
                  << "  FOLDER    holds no drive yet\n"
                  << "  STUDENTS  0, or left out, for a small board\n"
                  << "  STAGE     " << stages.join(", ").toStdString() << "; the last if left out\n";
        return 2;
    }
    try {
        // The temporary QSettings writes its file when it is destroyed at the end of this
        // statement, before the Office is made on that folder.
        QSettings(root.filePath("ZEMRA/zemra.ini"), QSettings::IniFormat).setValue("installation/head_office", true);
        Office office(root.path());
        office.prepare();
        // Text that is not a number gives 0, and so the small board.
        const int students = arguments.value(2).toInt();
        sample::fill(office, students > 0 ? sample::Size::stateBoard(students) : sample::Size(), sample::Stage(stage));
        // Pictures are drawn for as many students as the small board has, however large this one
        // is.
        sample::drawPictures(office, sample::Size().students);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
