// Makes a head office's drive that holds a made-up board: zemra_sample FOLDER [STUDENTS]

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
    if (arguments.size() < 2 || root.exists("ZEMRA") || !root.mkpath("ZEMRA")) {
        std::cerr << "usage: zemra_sample FOLDER [STUDENTS], where FOLDER holds no drive yet\n";
        return 2;
    }
    try {
        QSettings(root.filePath("ZEMRA/zemra.ini"), QSettings::IniFormat).setValue("installation/head_office", true);
        Office office(root.path());
        office.prepare();
        const int students = arguments.value(2).toInt();
        sample::fill(office, students > 0 ? sample::Size::stateBoard(students) : sample::Size(),
                     sample::Stage::Enrolled);
        sample::drawPictures(office, sample::Size().students);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
