/*
 * Prints mark sheets and certificates for an examination, narrowed by district and institute. A
 * shared base holds the boxes and turns them into a Selection. The mark sheets are printed from
 * the rows in the grid, whereas the certificates come from a set put aside at Process, because
 * their grid is not narrowed.
 */
#include "masters/screens/district_filter.h"
#include "results/reports/layouts.h"
#include "results/screens/examination_form.h"
#include "results/screens/screens.h"

namespace zemra::results {
namespace {

using namespace ui;

// Only the boxes narrow the set: "All" is no more than a quick way to empty them.
template <class Row>
class StudentDocumentForm : public ExaminationForm<Row> {
protected:
    StudentDocumentForm(MainWindow& window, const QString& name, const QString& caption)
        : ExaminationForm<Row>(window, name, caption) {
        this->filters.rows({opalsl, txtdiscode, txtinscode}).row({this->txtexcmonth, this->txtadyear});
    }

    // An empty box puts an empty code in the selection, which leaves that side open, so the choice
    // of "All" need not be asked for here.
    Selection selection() const {
        Selection narrowed = this->examination();
        narrowed.discode = txtdiscode.value();
        narrowed.inscode = txtinscode.value();
        return narrowed;
    }

    CodeBox txtdiscode{this, masters::districtFilter()};
    CodeBox txtinscode{this, instituteCode()};
    // Declared after the boxes, as it takes their addresses. The district comes first in the list,
    // so "Selected" leads there.
    SelectedOrAll opalsl{this, {&txtdiscode, &txtinscode}, this->cmdproc};
};

class qvmarksh : public StudentDocumentForm<tbresult> {
public:
    explicit qvmarksh(MainWindow& window) : StudentDocumentForm(window, "qvmarksh", "HR - Mark Sheet Processing") {
        Grid12.columns(paperColumns());

        onProcess([this] { return markSheets(tables, selection()); });
        onPreview([this](const Rows& papers) { return reports::qvmarksh(office, papers); });
        offerClear();
    }

    void clear() override {
        ListForm::clear();
        txtdiscode.focus();
    }
};

// The grid shows the whole examination, whoever passed; the codes narrow only what is printed.
class qvcerti : public StudentDocumentForm<tbresult2> {
public:
    explicit qvcerti(MainWindow& window) : StudentDocumentForm(window, "qvcerti", "HR - Certificate Processing") {
        const auto ofStudent = [this](auto name) {
            // Looks the student up by seat each time it is called, so the columns, though set up
            // before students_ is filled, read the index of the latest Process.
            return [this, name](const tbresult2& result) { return students_(result.seatno).*name; };
        };
        Grid12.columns({{" Enrolment No ", &tbresult2::enno},
                        {" Seat No ", &tbresult2::seatno},
                        {" Institute Code ", &tbresult2::inscode},
                        {" Course Code ", &tbresult2::coucode},
                        {" District Code ", &tbresult2::discode},
                        {" Region Code ", &tbresult2::regcode},
                        {" Student Surname ", ofStudent(&tbentran::apsname)},
                        {" Student First Name ", ofStudent(&tbentran::apfname)},
                        {" Student Father Name ", ofStudent(&tbentran::apfhname)}});

        // The district outlasts clearing, so clear() goes on to the institute.
        txtdiscode.kept = true;
        onProcess([this] {
            // The index must be in place before the rows are returned, since the name columns read
            // it to show them. The certificates take the narrowed selection(), the rows the plain
            // examination().
            students_ = Index(tables.entran.all(), &tbentran::seatno);
            passed_ = certificates(tables, selection());
            return studentResults(tables, examination());
        });
        onPreview([this](const Rows&) { return reports::qvcerti(office, passed_); });
        offerClear();
    }

    void clear() override {
        ListForm::clear();
        txtinscode.focus();
    }

private:
    Index<tbentran> students_;
    CertificateSet passed_;
};

} // namespace

void openMarkSheets(MainWindow& window) {
    window.open<qvmarksh>();
}

void openCertificates(MainWindow& window) {
    window.open<qvcerti>();
}

} // namespace zemra::results
