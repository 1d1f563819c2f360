/*
 * Runs the suites named on the command line, or all of them, each on a board of the asked size and
 * on one of a tenth, and prints a row for each operation. Both runs must record the same
 * operations in the same order, since their rows are paired by index. A missed limit is only
 * marked in its row, while an exception ends the measuring with 1.
 */
#include "bench/bench.h"
#include "support/gui_thread.h"

#include <QCommandLineParser>

#include <iostream>

namespace zemra::bench {
namespace {

constexpr int mostMegabytes = 500;

// clang-format off
const std::vector<std::pair<QString, void (*)(Run&)>> suites{
    {"tables", tables},
    {"program", program},
    {"numbers", numbers},
    {"marks", marks},
    {"enrolment", enrolment},
    {"offices", offices},
    {"exchange", exchange},
    {"results", results},
    {"documents", documents},
    {"masters", masters},
};
// clang-format on

void printRow(const QStringList& cells) {
    // A longer text is not cut; it pushes the rest of the row along.
    QString row = cells[0].leftJustified(66);
    for (const QString& cell : cells.sliced(1))
        row += cell.rightJustified(9);
    std::cout << row.toStdString() << std::endl;
}

// Limits and memory are judged on the large run; the small one serves only for the growth. Time in
// proportion to the board's size shows as about 10.0 x, and time independent of it as about 1.0 x.
void print(const Measurement& large, const Measurement& small) {
    const Limit& limit = large.limit;
    const bool relative = limit.timesBare > 0;
    // A factor of 5 on a bare 0.2 s allows 1 s. If this comes to 0, the time is shown but not
    // judged.
    const double allowed = relative ? limit.timesBare * limit.bareSeconds : limit.seconds;
    // An operation without a time limit can still miss on memory.
    const bool missed = (allowed > 0 && large.seconds > allowed) || large.megabytes > mostMegabytes;
    const auto times = [](double factor) { return QString::number(factor, 'f', 1) + " x"; };
    printRow({"  " + large.operation, QString::number(large.seconds, 'f', 3),
              relative ? times(large.seconds / limit.bareSeconds) : QString(),
              relative      ? times(limit.timesBare)
              : allowed > 0 ? QString::number(allowed) + " s"
                            : QString(),
              times(large.seconds / small.seconds), QString::number(large.megabytes), missed ? "MISSED" : ""});
}

int measure() {
    QCommandLineParser parser;
    parser.setApplicationDescription("Times each operation on a state board, and on one a tenth of its size.");
    const QCommandLineOption students("students", "The size of the board.", "number", "100000");
    parser.addOption(students);
    parser.addHelpOption();
    parser.addPositionalArgument("suite", "Runs only the suites named.", "[suite...]");
    parser.process(QCoreApplication::arguments());
    const int size = parser.value(students).toInt();

    printRow({QString("%1 students; growth is from %2").arg(size).arg(size / 10), "seconds", "of bare", "limit",
              "growth", "MB"});
    try {
        for (const auto& [name, suite] : suites) {
            if (!parser.positionalArguments().isEmpty() && !parser.positionalArguments().contains(name))
                continue;
            Run small(size / 10);
            Run large(size);
            suite(small);
            suite(large);
            printRow({name});
            // With at(), a small run that recorded fewer operations raises an exception instead of
            // being read past its end.
            for (size_t i = 0; i < large.measurements.size(); ++i)
                print(large.measurements[i], small.measurements.at(i));
        }
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace
} // namespace zemra::bench

int main(int argc, char** argv) {
    return zemra::test::runBesideGui(argc, argv, zemra::bench::measure);
}
