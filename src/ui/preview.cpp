#include "ui/preview.h"

#include "dbf/disk.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QScrollBar>

namespace zemra::ui {

class PageView : public QAbstractScrollArea, public Control {
public:
    PageView(Form* owner, const report::Report& report, std::function<void(int)> turnTo)
        : QAbstractScrollArea(owner), Control(owner, this, "page", {}), report_(report), turnTo_(std::move(turnTo)) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        viewport()->installEventFilter(owner);
        verticalScrollBar()->setSingleStep(40);
        horizontalScrollBar()->setSingleStep(40);
    }

    int page() const { return page_; }

    void showPage(int index) {
        page_ = index;
        verticalScrollBar()->setValue(0);
        viewport()->update();
    }

    void zoom(double factor) {
        zoom_ = std::clamp(zoom_ * factor, 0.3, 4.0);
        measure();
    }

private:
    static constexpr int margin = 12;

    // Unzoomed, a wide page just fills the view, and an upright one has the same scale.
    QSize paper() const {
        const double scale = (viewport()->width() - 2 * margin) / report::paperSize(report::Orientation::Wide).width();
        return (report::paperSize(report_.orientation) * scale * zoom_).toSize();
    }

    void measure() {
        const QSize hidden = paper() + QSize(2 * margin, 2 * margin) - viewport()->size();
        horizontalScrollBar()->setRange(0, std::max(0, hidden.width()));
        verticalScrollBar()->setRange(0, std::max(0, hidden.height()));
        horizontalScrollBar()->setPageStep(viewport()->width());
        verticalScrollBar()->setPageStep(viewport()->height());
        viewport()->update();
    }

    void resizeEvent(QResizeEvent* /*event*/) override { measure(); }

    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), QColor(0x7d, 0x87, 0x92));
        const int left = std::max(margin, (viewport()->width() - paper().width()) / 2);
        const QRect sheet(QPoint(left - horizontalScrollBar()->value(), margin - verticalScrollBar()->value()),
                          paper());
        painter.fillRect(sheet, Qt::white);
        try {
            report_.paintPage(painter, typefaces_, sheet, page_);
        } catch (const std::exception& failure) {
            painter.fillRect(sheet, Qt::white);
            painter.drawText(viewport()->rect(), Qt::AlignCenter, failure.what());
        }
    }

    // The wheel runs on into the neighbouring page.
    void wheelEvent(QWheelEvent* event) override {
        const QScrollBar& bar = *verticalScrollBar();
        const int notch = event->angleDelta().y();
        if (notch < 0 && bar.value() == bar.maximum() && page_ + 1 < report_.pageCount) {
            turnTo_(page_ + 1);
        } else if (notch > 0 && bar.value() == 0 && page_ > 0) {
            turnTo_(page_ - 1);
            verticalScrollBar()->setValue(bar.maximum());
        } else {
            QAbstractScrollArea::wheelEvent(event);
        }
    }

    bool takeKey(const QKeyEvent& key) override {
        switch (key.key()) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            turnTo_(page_ + (key.key() == Qt::Key_PageUp ? -1 : 1));
            return true;
        case Qt::Key_Home:
        case Qt::Key_End:
            turnTo_(key.key() == Qt::Key_Home ? 0 : report_.pageCount);
            return true;
        case Qt::Key_Escape:
            form.exit();
            return true;
        default:
            return false;
        }
    }

    const report::Report& report_;
    std::function<void(int)> turnTo_;
    report::Typefaces typefaces_;
    int page_ = 0;
    double zoom_ = 1;
};

Preview::Preview(MainWindow& window, report::Report shown)
    : Form(window, shown.name, "Print Preview"), report(std::move(shown)),
      view_(new PageView(this, report, [this](int index) { turnTo(index); })) {
    fill(*view_);
    addButtons({cmdfirst, cmdback, txtpage, txtpages, cmdnext, cmdlast, cmdzoomin, cmdzoomout, cmdprint});
    addExit(cmdexit);

    const auto thenBackToPage = [this](Button& button, std::function<void()> action) {
        button.onPress([this, action = std::move(action)] {
            action();
            view_->focus();
        });
    };
    thenBackToPage(cmdfirst, [this] { turnTo(0); });
    thenBackToPage(cmdback, [this] { turnTo(view_->page() - 1); });
    thenBackToPage(cmdnext, [this] { turnTo(view_->page() + 1); });
    thenBackToPage(cmdlast, [this] { turnTo(report.pageCount); });
    thenBackToPage(cmdzoomin, [this] { view_->zoom(1.25); });
    thenBackToPage(cmdzoomout, [this] { view_->zoom(0.8); });
    thenBackToPage(cmdprint, [this] { printThroughDialog(); });
    txtpage.afterLeave([this] { turnTo(txtpage.value() - 1); });
}

void Preview::clear() {
    Form::clear();
    txtpages.setValue(QString("of %1").arg(report.pageCount));
    turnTo(0);
}

void Preview::turnTo(int index) {
    view_->showPage(std::clamp(index, 0, report.pageCount - 1));
    txtpage.setValue(view_->page() + 1);
}

void Preview::printThroughDialog() {
#ifdef Q_OS_WIN
    // Windows's dialog cannot open without a printer. Qt's own, elsewhere, still offers a PDF file.
    mainWindow.desktop.installedPrinter();
#endif
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report.name);
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QPrintDialog::PrintCurrentPage);
    dialog.setMinMax(1, report.pageCount);
    // Pages go out forwards, in one range. A list of pages would be applied a second time by the print server.
    for (const char* name : {"pagesRadioButton", "pagesLineEdit", "reverse"})
        if (auto* part = dialog.findChild<QWidget*>(name))
            part->hide();
    if (runDialog(dialog) == QDialog::Accepted)
        printAsChosen(mainWindow, report, printer, view_->page());
}

void printAsChosen(MainWindow& window, const report::Report& report, QPrinter& printer, int pageInView) {
    switch (printer.printRange()) {
    case QPrinter::CurrentPage:
        printPages(window, report, printer, pageInView, pageInView);
        break;
    case QPrinter::PageRange:
        printPages(window, report, printer, printer.fromPage() - 1, std::min(printer.toPage(), report.pageCount) - 1);
        break;
    default:
        printPages(window, report, printer, 0, report.pageCount - 1);
    }
}

void printPages(MainWindow& window, const report::Report& report, QPrinter& printer, int first, int last) {
    if (first > last)
        throw Refusal("The Report Has No Such Pages ..... ");
    // Qt ends a PDF that stopped halfway as if it were whole, so one that fails is removed, and one of the same name
    // from before with it, lest it pass for this report. A file that cannot be written is left as it was. The pages
    // go to a draft beside it, so that a kill or a power cut leaves no cut-short file under the report's name.
    const QString output = printer.outputFileName();
    const QString draft = output.isEmpty() ? QString() : output + ".part";
    if (QFile file(draft);
        !output.isEmpty()
        && ((QFileInfo::exists(output) && !QFileInfo(output).isWritable()) || !file.open(QFile::WriteOnly)))
        throw dbf::Error(QString("Cannot print to %1\n%2").arg(QDir::toNativeSeparators(output), file.errorString()));
    if (!output.isEmpty())
        printer.setOutputFileName(draft);
    auto discard = qScopeGuard([&] {
        if (output.isEmpty())
            return;
        printer.setOutputFileName(output);
        QFile::remove(draft);
        QFile::remove(output);
    });

    const ProgressWindow working(window, "Printing .... ");
    printer.setFullPage(true);
    // A printer's driver or print server makes the copies itself; a PDF file has only those that are drawn into it.
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    report.print(
        printer, first, last,
        [&](int index) {
            working.progress.report([&] { return QString("Printing Page %1 of %2").arg(index + 1).arg(last + 1); });
        },
        copies, printer.collateCopies());
    // Qt does not notice when a disk fills up under a PDF.
    QFile pdf(draft);
    const bool cutShort = !output.isEmpty()
                          && !(pdf.open(QFile::ReadOnly) && pdf.seek(std::max<qint64>(0, pdf.size() - 16))
                               && pdf.readAll().contains("%%EOF"));
    pdf.close();
    if (cutShort || printer.printerState() == QPrinter::Error)
        throw dbf::Error("Printing failed. " + QDir::toNativeSeparators(output));
    if (!output.isEmpty()) {
        // A virus scanner may hold the new file a moment; the disk waits for it.
        try {
            dbf::Disk().rename(draft, output);
        } catch (const dbf::Error& error) {
            throw dbf::Error(QString("Cannot print to %1\n%2")
                                 .arg(QDir::toNativeSeparators(output), QString(error.what()).section('\n', 1)));
        }
        printer.setOutputFileName(output);
    }
    discard.dismiss();
}

} // namespace zemra::ui
