/*
 * Draws the certificates, one sheet for each result in the set. The constructor indexes the
 * student, course and institute masters, so that paint need only look up the codes of its result.
 * Marks are added up from the set's papers, while the percentage and the class are printed as
 * stored.
 */
#include "results/reports/layouts.h"
#include "results/reports/ornaments.h"
#include "results/reports/stationery.h"

namespace zemra::results::reports {
namespace {

using namespace report;

class Certificates {
public:
    Certificates(const Office& office, CertificateSet set)
        : office_(office), date_(dateText(office.today())), students_(office.tables.entran.all(), &tbentran::seatno),
          courses_(office.tables.coumst.all(), &tbcourse::coucode),
          institutes_(office.tables.intmst.all(), &tbintmst::inscode), set_(std::move(set)) {}

    size_t count() const { return set_.results.size(); }

    // The number counts from 0 and must be less than count().
    void paint(Page& page, const QRectF& sheet, size_t number) const {
        const tbresult2& result = set_.results[number];
        const tbentran& student = students_(result.seatno);
        engravedBorder(page, sheet);
        // What follows is placed within this box, which keeps clear of the border.
        const QRectF box = sheet.adjusted(16, 13, -16, -14);
        masthead(page, strip(box, 0, 21), office_.compname);
        page.text(strip(box, 24, 15), "Certificate",
                  {.size = 32, .italic = true, .serif = true, .align = Qt::AlignHCenter, .colour = boardBlue});
        paintNumbers(page, box, result);
        page.picture({box.right() - 26, box.top() + 2, 26, 33}, office_.drive.picture(student.apphoto.str()));
        page.picture({box.right() - 26, box.top() + 36, 26, 8}, office_.drive.picture(student.apsing.str()));
        // The wording begins at 45, just below the second picture, which ends at 36 + 8 = 44, so a
        // taller picture needs a lower start here.
        paintWording(page, box.adjusted(8, 45, -8, 0), result, student);

        seal(page, {box.center().x(), box.bottom() - 13}, 14, office_.compname);
        const QRectF date(box.left(), box.bottom() - 11, 55, 11);
        page.text(strip(date, 0, 6), date_, {.size = 10.5, .serif = true, .align = Qt::AlignHCenter});
        page.signatures(box, {"Date", signatory});
    }

private:
    static void paintNumbers(Page& page, const QRectF& box, const tbresult2& result) {
        std::vector<Page::Labelled> numbers{{"Seat No", result.seatno.str()}, {"Enrolment No", result.enno.str()}};
        if (!result.certino.isBlank())
            numbers.push_back({"Certificate No", result.certino.str()});
        // The height grows by 5 for each entry, 10 for two and 15 for three, so the spacing stays
        // the same without a certificate number.
        page.labelled({box.left(), box.top() + 2, 52, 5.0 * double(numbers.size())}, 23, numbers, 9);
    }

    void paintWording(Page& page, const QRectF& box, const tbresult2& result, const tbentran& student) const {
        double top = 0;
        // A long name grows smaller rather than take a second line.
        const auto line = [&](double height, const QString& text, Style style) {
            // The style comes by value, so these settings do not reach the caller's. The text is
            // centred within the height given, and top then moves on by all of that height.
            style.serif = true;
            style.align = Qt::AlignHCenter;
            page.text(strip(box, top + (height - style.lineHeight()) / 2, style.lineHeight()), text, style);
            top += height;
        };
        const Style wording{.size = 12, .italic = true, .colour = labelInk};
        const tbcourse& course = courses_(result.coucode);
        // The blank belongs to the duration, so that a student without one reads "in the course"
        // with a single space.
        const QString duration = student.durname.isBlank() ? QString() : student.durname.str() + ' ';

        line(9, "This is to certify that", wording);
        line(12, fullName(student), {.size = 22, .bold = true, .colour = boardBlue});
        line(9, regionalName(student), {.size = 14});
        line(9, "of " + nameOr(institutes_(result.inscode).insname.str(), "institute " + result.inscode.str()),
             {.size = 11});
        line(10, "has passed the examination held in " + examinationOf(result) + " in the " + duration + "course",
             wording);
        line(10, nameOr(course.couname.str(), result.coucode.str()), {.size = 16, .bold = true});
        // A course without a note keeps only a narrow gap. All the heights together come to 80, or
        // to 84 with a note, and a change to one moves every line below it.
        line(course.note.isBlank() ? 1 : 5, course.note.str(), {.size = 10});
        line(9, marksText(result) + ", and is awarded", wording);
        line(11, result.stdgrade.str(), {.size = 18, .bold = true, .colour = boardBlue});
    }

    // The code stands in where the master gives no name, so the line is not left empty.
    static QString nameOr(const QString& name, const QString& code) { return name.isEmpty() ? code : name; }

    // Marks allowed for the class are shown beside the total, not added to it: 178 of 400 with a
    // condgrade of 2 reads "with 178 + 2 marks out of 400". A condgrade of 0 adds nothing to the
    // text.
    QString marksText(const tbresult2& result) const {
        const Totals totals = totalsOf(set_.papers(result.seatno));
        const QString allowed = result.condgrade > 0 ? QString(" + %1").arg(result.condgrade.value()) : QString();
        return QString("with %1%2 marks out of %3 (%4 per cent)")
            .arg(totals.obtained)
            .arg(allowed)
            .arg(totals.maximum)
            .arg(result.stdper.value().str());
    }

    // Held by reference, so the office must outlive the certificates.
    const Office& office_;
    QString date_;
    Index<tbentran> students_;
    Index<tbcourse> courses_;
    Index<tbintmst> institutes_;
    CertificateSet set_;
};

} // namespace

Report qvcerti(const Office& office, const CertificateSet& set) {
    return sheetsOf(Certificates(office, set), "qvcerti", {office.compname, "Certificates"}, Orientation::Wide);
}

} // namespace zemra::results::reports
