/*
 * Draws a student's enrolment and examination form on a single upright page. The two reports
 * differ only in name, and each returns a Report whose callback builds a FormPainter when the page
 * is drawn. The painter keeps the unused part of the page in rest_ and cuts a box from its top for
 * one section after another, so the order of the calls in paint() is the order on paper. Codes are
 * turned into names from the master tables during the painting.
 */
#include "enrolment/reports/layouts.h"

namespace zemra::enrolment::reports {
namespace {

using namespace report;

QString joined(QStringList parts, const QString& separator) {
    // A null QString equals an empty one, so this drops both kinds and no separator is left
    // standing beside a missing part.
    parts.removeAll(QString());
    return parts.join(separator);
}

QString period(const QString& month, int year) {
    // Year 0 counts as missing: "March" with 2024 gives "March 2024", and "March" with 0 gives
    // just "March".
    return joined({month, year == 0 ? QString() : QString::number(year)}, " ");
}

QString kindOf(const tbentran& student) {
    // Ex-Student is the fallback, so an unknown or blank entry type prints as that too.
    return student.entype == entryType::newStudent        ? "New Student"
           : student.entype == entryType::alreadyEnrolled ? "Already Enrolled Student"
           : student.entype == entryType::regular         ? "Regular Student"
                                                          : "Ex-Student";
}

// Fills the page from the top down, a section at a time.
class FormPainter {
public:
    FormPainter(const Office& office, const Application& application, Page& page)
        : office_(office), tables_(office.tables), student_(application.student), papers_(application.papers),
          page_(page), rest_(page.area()) {}

    void paint() {
        rest_.setTop(page_.heading(rest_, {office_.compname, "Enrolment Cum Exam Form", kindOf(student_)}));
        admission(take(60));
        names(take(34));
        particulars(take(21));
        addresses(take(31));
        // The list of papers gets whatever height the fixed sections leave, less 36. Of those 36
        // the gap after the list uses 3.5, so the declaration has 32.5.
        papers(take(rest_.height() - 36));
        declaration(rest_);
    }

private:
    static constexpr double gap = 3.5;
    static constexpr double bandHeight = 6.5;

    QRectF take(double height) {
        // The box must be built before rest_ is moved, as it starts at the old top. Taking 60
        // lowers the top by 63.5, the gap included.
        const QRectF box(rest_.topLeft(), QSizeF(rest_.width(), height));
        rest_.setTop(box.bottom() + gap);
        return box;
    }

    static std::array<QRectF, 2> halves(const QRectF& box) {
        // For a width of 190 the shift is 96.75: the left half ends at 93.25 and the right one
        // begins at 96.75, which leaves exactly the gap of 3.5 between them.
        const double shift = (box.width() + gap) / 2;
        return {box.adjusted(0, 0, -shift, 0), box.adjusted(shift, 0, 0, 0)};
    }

    void admission(const QRectF& box) {
        // A code that its master lacks falls back to an empty row, so the form still prints the
        // code, with a blank name.
        const auto institute = tables_.intmst.find(&tbintmst::inscode, student_.inscode).value_or(tbintmst());
        const auto course = tables_.coumst.find(&tbcourse::coucode, student_.coucode).value_or(tbcourse());
        // Keeps 44 free on the right for the pictures, which are 37 wide, so 7 remain between them
        // and the text.
        const QRectF text = box.adjusted(0, 0, -44, 0);
        page_.labelled({text.topLeft(), QSizeF(text.width(), 24)}, 30,
                       {{"Institute", student_.inscode.str() + "  " + institute.insname.str()},
                        {"Course", student_.coucode.str() + "  " + course.couname.str()}});
        const auto [left, right] = halves(text.adjusted(0, 26, 0, -2));
        page_.labelled(left, 30,
                       {{"Course Duration", student_.durname.str()},
                        {"Year Of Admission", period(student_.adcmonth.str(), student_.adyear)},
                        {"Examination", period(student_.excmonth.str(), student_.exyear)},
                        {"Taluka Code", student_.talcode.str()}});
        // Only a new student can still be waiting for a number; for the others a blank enrolment
        // number prints as blank.
        const bool unnumbered = student_.entype == entryType::newStudent && student_.enno.isBlank();
        page_.labelled(right, 28,
                       {{"Form No", student_.enid.str()},
                        {"Enrolment No", unnumbered ? "To be allotted" : student_.enno.str()},
                        {"Fee Receipt No", student_.ferptno.str()},
                        {"Date", dateText(student_.addate.value())}});
        // The photo's 45, a space of 1.5 and the signature's 13.5 add up to the 60 that paint()
        // takes for this section. Changing one of them means changing the others.
        page_.picture({box.right() - 37, box.top(), 37, 45}, office_.drive.picture(student_.apphoto.str()));
        page_.picture({box.right() - 37, box.top() + 46.5, 37, 13.5}, office_.drive.picture(student_.apsing.str()));
    }

    void names(const QRectF& box) {
        page_.table(box, {{"Name", 3}, {"In English", 4}, {"In Dravenian", 5}},
                    {{"Applicant's Surname", student_.apsname.str(), student_.apsnamem.str()},
                     {"Applicant's First Name", student_.apfname.str(), student_.apfnamem.str()},
                     {"Father's Or Husband's Name", student_.apfhname.str(), student_.apfhnamem.str()},
                     {"Mother's Name", student_.apmoname.str(), student_.apmonamem.str()}});
    }

    void particulars(const QRectF& box) {
        // The category, qualification, handicap and minority codes are all looked up in this one
        // master, so a single index serves the four. A blank code prints a dash and is not looked
        // up.
        const Index categories(tables_.catmst.all(), &tbcatmst::catcode);
        const auto nameOf = [&](const auto& code) { return code.isBlank() ? "-" : categories(code).catname.str(); };
        const auto [left, right] = halves(box);
        page_.labelled(left, 40,
                       {{"Category", nameOf(student_.catcode)},
                        {"Education Qualification", nameOf(student_.edqcode)},
                        {"Handicap", nameOf(student_.hadcode)},
                        {"Minority", nameOf(student_.mincode)}});
        // Three entries stand here against four on the left. Cutting off a quarter of the height
        // leaves 15.75 of 21 for them, which is 5.25 each on both sides.
        page_.labelled(right.adjusted(0, 0, 0, -box.height() / 4), 40,
                       {{"Sex", student_.apsex == "M" ? "Male" : "Female"},
                        {"Date Of Birth", dateText(student_.apdob.value())},
                        {"Passed From Dravenia", student_.pmyn == "Y" ? "Yes" : "No"}});
    }

    void addresses(const QRectF& box) {
        const tbentran& s = student_;
        const auto [left, right] = halves(box);
        address(left, "Permanent Postal Address", {s.apadd1.str(), s.apadd2.str(), s.apadd3.str()},
                {s.apcity.str(), s.aptaluka.str(), s.apdist.str(), s.appin.str()});
        address(right, "Correspondence Postal Address", {s.apadd1m.str(), s.apadd2m.str(), s.apadd3m.str()},
                {s.apcitym.str(), s.aptalukam.str(), s.apdistm.str(), s.appinm.str()});
    }

    struct Place {
        QString city, taluka, district, pin;
    };

    void address(const QRectF& box, const QString& title, QStringList lines, const Place& place) {
        // The word goes in only with a name to follow it, so joined() can drop the part when the
        // name is empty.
        const auto after = [](const char* word, const QString& name) { return name.isEmpty() ? name : word + name; };
        // City and taluka share one line, district and pin the next. If both parts of a line are
        // empty the line is empty as well, and the joining below drops it.
        lines << joined({place.city, after("Taluka ", place.taluka)}, ", ")
              << joined({after("District ", place.district), after("Pin ", place.pin)}, ", ");
        page_.cell({box.topLeft(), QSizeF(box.width(), bandHeight)}, title, {.bold = true}, headShade);
        page_.frame(box);
        page_.text(box.adjusted(cellPadding, bandHeight + 1.5, -cellPadding, -1), joined(lines, "\n"),
                   {.align = Qt::AlignTop});
    }

    // A long list stands in two columns.
    void papers(const QRectF& box) {
        constexpr size_t mostInOneColumn = 10;
        const Index types(tables_.typmst.all(), &tbtype::typecode);
        std::vector<QStringList> rows;
        // Papers with a blank flag are listed along with those marked N. Numbers come from the
        // rows kept so far, so skipping a cleared paper leaves no hole in them.
        for (const tbentran2& paper : papers_)
            if (paper.clearyn != "Y")
                rows.push_back(
                    {QString::number(rows.size() + 1), paper.subname.str(), types(paper.typecode).typename_.str()});
        // An odd paper goes to the left: 11 papers make (11 + 1) / 2 = 6 there and 5 on the right,
        // while 10 stay in one column.
        const size_t inFirstColumn = rows.size() <= mostInOneColumn ? rows.size() : (rows.size() + 1) / 2;
        // The added one is the heading row, which also keeps the divisor above zero when there are
        // no papers. Rows shrink below bandHeight only when the longer column would not fit, and
        // both columns use the same height so that their rows line up.
        const double rowHeight = std::min(bandHeight, box.height() / double(inFirstColumn + 1));
        const auto table = [&](const QRectF& place, auto first, auto last) {
            // The 33 taken from the width are the 9 and 24 of the outer columns.
            page_.table(place, {{"No", 9, Qt::AlignRight}, {"Papers To Be Taken", place.width() - 33}, {"Type", 24}},
                        {first, last}, rowHeight);
        };
        if (inFirstColumn == rows.size())
            return table(box, rows.begin(), rows.end());
        const auto [left, right] = halves(box);
        const auto middle = rows.begin() + std::ptrdiff_t(inFirstColumn);
        table(left, rows.begin(), middle);
        table(right, middle, rows.end());
    }

    void declaration(const QRectF& box) {
        page_.text({box.topLeft(), QSizeF(box.width(), 6)},
                   "I declare that the particulars given above are true and correct.", {.italic = true});
        page_.signatures(box, {"Place And Date", "Signature Of Student", "Head Of Institute, With Seal"});
    }

    // The painter owns none of these, so it must not outlive the office, application and page it
    // was given. It is made for one paint() call and then dropped.
    const Office& office_;
    const Tables& tables_;
    const tbentran& student_;
    const Papers& papers_;
    Page& page_;
    QRectF rest_;
};

Report applicationForm(const QString& name, const Office& office, const Application& application) {
    // The application is copied into the callback, which may run after the caller's own is gone.
    // The office is held by reference and must outlive the Report.
    return {name, Orientation::Upright, 1,
            [&office, application](Page& page, int) { FormPainter(office, application, page).paint(); }};
}

} // namespace

Report qvenfmrt(const Office& office, const Application& application) {
    return applicationForm("qvenfmrt", office, application);
}

Report qvenfmae(const Office& office, const Application& application) {
    return applicationForm("qvenfmae", office, application);
}

} // namespace zemra::enrolment::reports
