/*
 * Implements four student forms with one class, whose differences sit in a Variant constant.
 * clear() reads the roll again and prepares the form for the next student; leaving the course box
 * runs takeCourse(), which proposes the exam period, gathers the papers and checks the intake.
 * load() spreads a stored student over the boxes, and studentInBoxes() gathers one from them for
 * save(). The student's id and the papers have no box, so enid_ and papers_ must change together
 * with the boxes. The plain text fields go through fields_, while the others are handled one by
 * one in both directions.
 */
#include "enrolment/reports/layouts.h"
#include "enrolment/screens/re_exam_details.h"
#include "enrolment/screens/screens.h"
#include "enrolment/screens/student_form_parts.h"
#include "ui/code_box.h"
#include "ui/entry_form.h"
#include "ui/pickers.h"

#include <QVBoxLayout>

#include <deque>

namespace zemra::enrolment {
namespace {

using namespace ui;

// The form tests these flags and does not compare entype, so a further kind of student needs a
// constant here and a function that opens it.
struct Variant {
    const char* name;
    const char* student;
    // Written into each saved row, and used to pick the rows that the list shows.
    const char* entype;
    bool numbered; // the enrolment number is typed
    bool resits;   // has re-examination details, and is not held to the intake
    report::Report (*printed)(const Office&, const Application&);
};

// clang-format off
constexpr Variant qvaddenn{"qvaddenn", "New Student",              entryType::newStudent,      false, false, reports::qvenfmrt};
constexpr Variant qvaddena{"qvaddena", "Already Enrolled Student", entryType::alreadyEnrolled, true,  false, reports::qvenfmae};
constexpr Variant qvaddenr{"qvaddenr", "Regular Student",          entryType::regular,         true,  false, reports::qvenfmae};
constexpr Variant qvaddene{"qvaddene", "Ex-Student",               entryType::exStudent,       true,  true,  reports::qvenfmae};
// clang-format on

class StudentForm : public EntryForm {
public:
    StudentForm(MainWindow& window, const Variant& variant, const QString& inscode)
        : EntryForm(window, variant.name, QString("Enrolment Cum Exam Form (%1)").arg(variant.student)),
          variant_(variant), inscode_(inscode),
          institute_(tables.intmst.find(&tbintmst::inscode, inscode).value_or(tbintmst{.inscode = inscode})) {
        placeApplication();
        placeNamesAndAddresses();

        txtinsname.setValue(institute_.insname);
        txttalcode.setValue(institute_.talcode);
        // They are filled just once, here, so clearing the form must leave them alone.
        txtinsname.kept = txttalcode.kept = true;
        // The year box has no label of its own and stands beside the month, so it borrows the
        // month's label as its accessible name.
        txtadyear.setAccessibleName(txtexcmonth.label());
        txtintake.lock();
        txttoten.lock();

        // takeCourse() returns early on an empty code, so the duration of the former course has to
        // be removed here.
        txtcoucode.onCode([this] {
            if (txtcoucode.isEmpty())
                txtdurname.setText({});
        });
        txtcoucode.afterLeave([this] { takeCourse(); });
        cmdedit.lock(false);
        cmdedit.onPress([this] { Grid11.open(); });
        Grid11.onOpen([this](const tbentran& listed) { load(listed.enid.str()); });
    }

    // enid_ and papers_ are emptied so that nothing of the former student goes into the next save.
    // The new Roll takes in students stored since the last clearing. Its next form id decides
    // where the picture files are expected; without one, both paths are empty.
    void clear() override {
        EntryForm::clear();
        enid_.clear();
        papers_.clear();
        roll_ = Roll(tables, inscode_);
        const auto next = roll_.nextFormId();
        photograph_.setPath(next ? photographPath(*next) : QString());
        signature_.setPath(next ? signaturePath(*next) : QString());
        Grid11.setRows(roll_.ofType(variant_.entype));
    }

private:
    template <class Field>
    Box& field(const QString& label, Field tbentran::*member, Input (*input)(int) = capitals) {
        // A deque leaves its elements in place when it grows. The panels are given references to
        // these boxes, and each FieldBox has functions that capture its own address, so a
        // container that moves its elements would break both.
        return fields_.emplace_back(this, label, member, input);
    }

    void placeApplication() {
        Controls codes{txttalcode};
        // The box exists just for the numbered variants. In the New Student form no box writes
        // enno, so studentInBoxes() leaves it as rowFrom() made it.
        if (variant_.numbered) {
            codes.push_back(field("Enrolment No", &tbentran::enno));
            keyBoxes({codes.back()});
        }
        Controls exam{txtexcmonth1, txtexyear};
        if (variant_.resits) {
            // The other form receives papers_ by reference and writes the typed attempts straight
            // into it. They reach the tables when save() passes papers_ on.
            exam.push_back(cmdred.emplace(this, "cmdred", "&Re-Exam Details", [this] {
                editReExamDetails(mainWindow, papers_, txtexcmonth.value(), txtadyear.value());
            }));
            cmdred->skipped = true;
        }
        auto* divider = new QFrame(this);
        // The height of 13 is made up of the 6 pixel margin, the 1 pixel line and 6 pixels left
        // free below it.
        divider->setFixedHeight(13);
        divider->setStyleSheet("border-top: 1px solid #d3d9e0; margin-top: 6px");
        Panel& top = panel()
                         .row({txtinsname})
                         .row(codes)
                         .row({txtferptno, txtaddate})
                         .row({txtexcmonth, txtadyear})
                         .row({txtcoucode})
                         .row({txtdurname, txtintake, txttoten})
                         .row(exam)
                         .add(*divider)
                         .row({txtcat, txtedq})
                         .row({txthad, txtmin})
                         .row({opsexmf, oppmyn, txtapdob});

        auto* pictures = new QWidget(this);
        // The left margin of 6 leaves 190 pixels, enough for the signature's 150 and the
        // photograph's 96.
        pictures->setFixedWidth(196);
        auto* column = new QVBoxLayout(pictures);
        column->setContentsMargins(6, 0, 0, 0);
        column->setSpacing(3);
        photograph_.placeIn(top, *column);
        signature_.placeIn(top, *column);
        top.aside(*pictures);
    }

    void placeNamesAndAddresses() {
        using S = tbentran;
        // The parameters are auto because each field of the student has a type of its own, which
        // carries its name and width; one ordinary parameter type could not accept them all. The
        // title and the input rule are what differ between the two languages.
        const auto names = [this](const QString& title, Input (*input)(int), auto surname, auto first, auto father,
                                  auto mother) -> Panel& {
            return panel(title)
                .rows({field("Applicant's Surname", surname, input), field("Applicant's First name", first, input),
                       field("Father's Or Husband's Name", father, input), field("Mother's Name", mother, input)})
                .add(*new QWidget(this), 1); // takes the height by which the address is taller
        };
        const auto address = [this](const QString& title, auto line1, auto line2, auto line3, auto city, auto taluka,
                                    auto district, auto pin) -> Panel& {
            return panelBeside(title)
                .rows({field("Address # 1", line1), field("Address # 2", line2), field("Address # 3", line3)})
                .row({field("City Place", city), field("Taluka", taluka)})
                .row({field("District", district), field("Pin Code", pin)});
        };
        Panel& first = names("In English", capitals, &S::apsname, &S::apfname, &S::apfhname, &S::apmoname);
        address("Permanent Postal Address", &S::apadd1, &S::apadd2, &S::apadd3, &S::apcity, &S::aptaluka, &S::apdist,
                &S::appin);
        names("In Dravenian", asTyped, &S::apsnamem, &S::apfnamem, &S::apfhnamem, &S::apmonamem);
        Panel& last = address("Correspondence Postal Address", &S::apadd1m, &S::apadd2m, &S::apadd3m, &S::apcitym,
                              &S::aptalukam, &S::apdistm, &S::appinm);
        // The first names panel and the last address panel are opposite corners of the block, so
        // the rectangle around both covers all four panels.
        Grid11.liesOver(first, last);
    }

    // Limits the course codes to those sanctioned for this institute; for another code the lambda
    // returns nullopt, and otherwise the course's name. It reads inscode_ through this, and that
    // member is declared before txtcoucode and so is initialised first.
    CodeKind sanctionedCode() const {
        return courseCode().among([this](const Tables& masters, const QString& coucode) -> std::optional<QString> {
            const auto course = sanctionedCourse(masters, inscode_, coucode);
            return course ? std::optional(course->couname.str()) : std::nullopt;
        });
    }

    // An empty or unsanctioned code changes nothing. Otherwise the proposed exam period replaces
    // what the two boxes held, and papersOfCourse() gets the present papers along with the new
    // code.
    void takeCourse() {
        const QString coucode = txtcoucode.value();
        const auto course = sanctionedCourse(tables, inscode_, coucode);
        if (txtcoucode.isEmpty() || !course)
            return;
        const ExamPeriod exam = proposedExam(txtexcmonth.number(), txtadyear.value(), course->durname.str());
        txtexcmonth1.setMonth(exam.month);
        txtexyear.setValue(exam.year);
        papers_ = papersOfCourse(tables, coucode, papers_);

        const int taken = roll_.placesTaken(coucode);
        // The limit applies to a new entry of a variant without resits. Correcting a stored
        // student, or entering an ex-student, goes through even when the course is full.
        const bool refused = entry() == Entry::New && !variant_.resits && course->isFullWith(taken);
        txtdurname.setValue(course->durname);
        txtintake.setValue(refused ? 0 : course->intake);
        txttoten.setValue(refused ? 0 : taken);
        // Throwing ends the method, so the counts are set to 0 and the code is emptied first;
        // otherwise the refused course would still stand in its box behind the message.
        if (refused) {
            txtcoucode.setValue(QString());
            throw Refusal("Your Sactioned Limit For Course Is Over ...... ");
        }
    }

    // A student who is no longer in the table leaves the form as it was. A field added to the
    // boxes but not to fields_ needs a line here and one in studentInBoxes().
    void load(const QString& enid) {
        const auto student = tables.entran.find(&tbentran::enid, enid);
        if (!student)
            return;
        // Whatever can fail is read first: half of one student must never be saved over another.
        const auto [addate, apdob] = std::pair(student->addate.value(), student->apdob.value());
        const auto [admonth, adyear] = std::pair(student->admonth.value(), student->adyear.value());
        const auto [exmonth, exyear] = std::pair(student->exmonth.value(), student->exyear.value());
        // The papers are read before enid_ changes, so if reading them throws, the form still has
        // its former id, papers and boxes.
        papers_ = papersOfStudent(tables, enid);
        enid_ = enid;

        for (const FieldBox& box : fields_)
            box.load(*student);
        txtferptno.setValue(student->ferptno);
        txtaddate.setValue(addate);
        txtexcmonth.setValue({student->adcmonth.str(), QString::number(admonth)});
        txtadyear.setValue(adyear);
        txtcoucode.setValue(student->coucode);
        txtdurname.setValue(student->durname);
        txtexcmonth1.setValue({student->excmonth.str(), QString::number(exmonth)});
        txtexyear.setValue(exyear);
        // These four are stored as codes, so they are set through setPartner() and read back
        // through partner().
        txtcat.setPartner(student->catcode.str());
        txtedq.setPartner(student->edqcode.str());
        txthad.setPartner(student->hadcode.str());
        txtmin.setPartner(student->mincode.str());
        opsexmf.setValue(student->apsex.str());
        oppmyn.setValue(student->pmyn.str());
        txtapdob.setValue(apdob);
        // The stored paths replace those that clear() worked out for the next form id.
        photograph_.setPath(student->apphoto.str());
        signature_.setPath(student->apsing.str());
        loaded(txtferptno);
        // The list lies over the boxes that have just been filled.
        Grid11.hide();
    }

    // Starts from the institute's row, so the fields that both rows share are filled before the
    // boxes add theirs. For a student who was not loaded, enid_ is empty.
    tbentran studentInBoxes() const {
        auto student = rowFrom<tbentran>(institute_);
        student.enid = enid_;
        student.entype = variant_.entype;
        for (const FieldBox& box : fields_)
            box.store(student);
        student.ferptno = txtferptno.value();
        student.addate = txtaddate.value();
        student.adcmonth = txtexcmonth.value();
        student.admonth = txtexcmonth.number();
        student.adyear = txtadyear.value();
        student.coucode = txtcoucode.value();
        student.durname = txtdurname.value();
        student.excmonth = txtexcmonth1.value();
        student.exmonth = txtexcmonth1.number();
        student.exyear = txtexyear.value();
        student.catcode = txtcat.partner();
        student.edqcode = txtedq.partner();
        student.hadcode = txthad.partner();
        student.mincode = txtmin.partner();
        student.apsex = opsexmf.value();
        student.pmyn = oppmyn.value();
        student.apdob = txtapdob.value();
        student.apphoto = photograph_.path();
        student.apsing = signature_.path();
        return student;
    }

    // A missing value does not end the method: its box is brought into view and saveStudent() is
    // called all the same. Printing uses the Application that saveStudent() returns, not the
    // boxes.
    bool save() override {
        const tbentran student = studentInBoxes();
        // Where the boxes scroll, the one that the message names is shown with it.
        if (const auto missing = missingFrom(student))
            if (QWidget* box = boxOf(*missing))
                reveal(*box);
        const Application saved = saveStudent(office, {student, papers_}, entry());
        // The student is stored, so the form must clear even if printing fails.
        if (ask("Print Form ", "Information"))
            mainWindow.attempt([&] { previewForms(saved); });
        return true;
    }

    QWidget* boxOf(Missing missing) {
        switch (missing) {
        case Missing::admissionMonth:
            return &txtexcmonth;
        case Missing::firstName:
            // This box was made by field() and has no member of its own, so it is found by its
            // object name, which FieldBox forms from "txt" and the field's name.
            return findChild<QWidget*>("txtapfname");
        case Missing::course:
            return &txtcoucode;
        // The institute comes from the opening of the form and cannot be typed, so there is no box
        // to show.
        case Missing::institute:
            break;
        }
        return nullptr;
    }

    // An ex-student gets two previews, the application and then the papers, both from the saved
    // data.
    void previewForms(const Application& saved) {
        preview(variant_.printed(office, saved));
        if (variant_.resits)
            preview(reports::qvreexrt(office, "Re-Exam Details    Enrollment No " + saved.student.enno.str().trimmed(),
                                      saved.papers));
    }

    void remove() override { deleteStudent(office, enid_); }

    const Variant variant_;
    // Can be empty, as the head office may open the form without an institute.
    const QString inscode_;
    const tbintmst institute_;
    Roll roll_;    // as of the latest clearing
    QString enid_; // of the loaded student
    // The re-examination form holds a reference to this member while it is open, so it must not
    // outlive this form.
    Papers papers_;

    LockedBox txtinsname{this, "txtinsname", "Institute Name", 80};
    LockedBox txttalcode{this, "txttalcode", "Taluka Code", 3};
    Box txtferptno{this, "txtferptno", "Fee Receipt No", capitals(10)};
    DateBox txtaddate{this, "txtaddate", "Date", DateBox::Today};
    // This is the month of admission, stored in adcmonth and admonth. The exam month has the
    // similar name txtexcmonth1 and goes to excmonth and exmonth.
    MonthBox txtexcmonth{this, "txtexcmonth", "Year Of Admission"};
    YearBox txtadyear{this, "txtadyear", {}};
    CodeBox txtcoucode{this, sanctionedCode()};
    LockedBox txtdurname{this, "txtdurname", "Course Duration", 10};
    NumberBox txtintake{this, "txtintake", "Sactioned Intake", 3};
    NumberBox txttoten{this, "txttoten", "Total #", 3};
    MonthBox txtexcmonth1{this, "txtexcmonth1", "Exam Month"};
    YearBox txtexyear{this, "txtexyear", "Exam Year", YearBox::Zero};
    // Stays empty unless the variant has resits, so test it before use.
    std::optional<Button> cmdred;
    PickerBox txtcat{this, "txtcat", "Category", Picker::qvcatpu};
    PickerBox txtedq{this, "txtedq", "Education Qualification", Picker::qvedqpu};
    PickerBox txthad{this, "txthad", "Handicap", Picker::qvhadpu};
    PickerBox txtmin{this, "txtmin", "Minority", Picker::qvminpu};
    Options opsexmf{this, "opsexmf", "Sex", {{"opm", "Male", "M"}, {"opf", "Female", "F"}}};
    Options oppmyn{this, "oppmyn", "Passed From Dravenia", {{"oppwy", "Yes", "Y"}, {"oppwn", "No", "N"}}};
    DateBox txtapdob{this, "txtapdob", "Date Of Birth"};
    std::deque<FieldBox> fields_; // the enrolment number, the names and the addresses
    // The values follow the order of PictureSlot::Kind: picture, path box, button, caption,
    // message, size and key. The last one makes Alt+P the shortcut here and Alt+G for the
    // signature.
    PictureSlot photograph_{this,
                            {"Image2", "txtapphoto", "Cmb12", "Student Photograph",
                             "Student Photo File Not Found ...... ", QSize(96, 116), Qt::Key_P}};
    PictureSlot signature_{this,
                           {"Image1", "txtapsing", "Cmb11", "Signatutre Of Student",
                            "Student Signatutre File Not Found ...... ", QSize(150, 44), Qt::Key_G}};
    StudentList Grid11{this};
};

} // namespace

// This function and the three below differ just in the constant, which the form copies into
// variant_.
void openNewStudentForm(MainWindow& window, const QString& inscode) {
    window.open<StudentForm>(qvaddenn, inscode);
}

void openAlreadyEnrolledForm(MainWindow& window, const QString& inscode) {
    window.open<StudentForm>(qvaddena, inscode);
}

void openRegularStudentForm(MainWindow& window, const QString& inscode) {
    window.open<StudentForm>(qvaddenr, inscode);
}

void openExStudentForm(MainWindow& window, const QString& inscode) {
    window.open<StudentForm>(qvaddene, inscode);
}

} // namespace zemra::enrolment
