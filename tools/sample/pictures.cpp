#include "sample/board.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <random>

namespace zemra::sample {
namespace {

QImage portrait(std::mt19937& random) {
    QImage image(210, 270, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(int(random() % 360), 30, 235));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv(int(random() % 360), 110, 140));
    painter.drawEllipse(15, 180, 180, 200);
    painter.setBrush(QColor(45, 35, 30));
    painter.drawEllipse(53, 40, 104, 110);
    painter.setBrush(QColor::fromHsv(24, 105, 160 + int(random() % 70)));
    painter.drawEllipse(60, 62, 90, 115);
    return image;
}

QImage signature(std::mt19937& random) {
    QImage image(300, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainterPath stroke({25, 60});
    for (int x = 45; x < 280; x += 22)
        stroke.cubicTo(x + 15, double(random() % 40), x - 30, 40 + double(random() % 45), x,
                       45 + double(random() % 20));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(stroke, QPen(QColor(20, 40, 120), 2.5));
    return image;
}

} // namespace

void drawPictures(const Office& office, int students) {
    std::mt19937 random(2026);
    const QString folder = office.drive.photos.path();
    for (const tbentran& student : office.tables.entran.all().slice(0, students))
        if (!portrait(random).save(folder + "/P" + student.enid.str() + ".JPG", "JPEG")
            || !signature(random).save(folder + "/S" + student.enid.str() + ".JPG", "JPEG"))
            throw dbf::Error("Cannot write the sample pictures in " + folder);
}

} // namespace zemra::sample
