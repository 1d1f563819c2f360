/*
 * Fills an office with a made-up board and brings it to the asked stage. Maker writes masters and
 * enrolment in one transaction and keeps the rows it made in vectors, because later steps build on
 * earlier ones: courses and districts lead to institutes, these to classes, and classes to
 * students and centres. Seating, marking, results and re-valuation then work on the office's
 * tables, each on what the one before left there. The seeds are fixed, so the same size gives the
 * same draws.
 */
#include "sample/board.h"

#include "examination/numbering.h"
#include "results/pass_rules.h"
#include "results/processing.h"
#include "results/revaluation.h"
#include "sample/names.h"

#include <random>

namespace zemra::sample {
namespace {

constexpr int talukasInDistrict = 3;
constexpr int coursesInInstitute = 3;
constexpr int institutesAtCentre = 3;

// Zeros go on the left, so 7 in two digits is 07. A number with more digits stays whole.
QString padded(int number, int digits) {
    return QString::number(number).rightJustified(digits, '0');
}

// Wraps round at the end of the choices, so a number past the end still picks one. The choices
// must not be empty, since their size is the divisor.
template <class Choices>
auto nth(const Choices& choices, size_t number) {
    return choices[number % choices.size()];
}

// Stem and end move on together, so a name comes back only when both lists start again at the same
// number.
QString place(int number) {
    return QString(nth(names::placeStems, number)) + nth(names::placeEnds, number);
}

// Keeps references to the transaction and the tables, so it must not outlive them. masters() has
// to run before enrolment(), which reads the vectors that it fills.
class Maker {
public:
    Maker(Transaction& transaction, const Tables& tables, const Size& size)
        : transaction_(transaction), tables_(tables), size_(size) {}

    void masters() {
        for (int region = 0; region < size_.regions; ++region)
            transaction_.append(tables_.regmst, {padded(region + 1, 2), name(nth(names::regions, region))});
        // Courses come before districts, because the institutes made within a district take their
        // classes out of courses_.
        for (int course = 0; course < size_.courses; ++course)
            addCourse(course);
        for (int district = 0; district < size_.districts; ++district)
            addDistrict(district);
    }

    void enrolment() {
        for (const std::vector<tbcourse2>& course : papers_)
            schedule(course);
        // A class's forms arrive together, as they do from an institute's export.
        std::map<QString, int> serials;
        for (int number = 0; number < size_.students; ++number) {
            // Spreads the students evenly over the classes, in order. With 300 classes and 1000
            // students, numbers 0 to 3 go to class 0 and number 4 to class 1, as 4 * 300 / 1000 is
            // 1. The product is made in size_t, which keeps a large board from overflowing an int.
            const Class& taken = classes_[size_t(number) * classes_.size() / size_.students];
            // The serial counts within the institute, not the class, so that two classes of one
            // institute do not give the same enid.
            addStudent(taken, ++serials[taken.inscode.str()]);
        }
        for (const tbintmst& institute : institutes_)
            addFees(institute);
        for (const tbdistrict& district : districts_)
            addCentresAndPackets(district);
    }

private:
    // A sanctioned course of an institute, with its place in courses_ and papers_ to save a search
    // by code.
    struct Class : tbintcou {
        size_t course;
    };

    // From 0 to limit - 1; the limit must be above 0. Each call takes one draw, so a call added
    // anywhere shifts all the draws after it.
    int below(int limit) { return int(random_() % limit); }

    // Fields cut what is too long, so a name repeated fills any of them.
    QString name(const QString& usual) const {
        // Gives more than 90 characters whatever the length: a name of 9 letters is repeated 11
        // times with its space, which makes 110. The name must not be empty, as its size is the
        // divisor.
        return size_.longestNames ? (usual + ' ').repeated(int(90 / usual.size() + 1)) : usual;
    }

    void addCourse(int number) {
        const QString trade = nth(names::trades, number);
        // Courses 0 and 1 take the first duration, 2 and 3 the second. The office's table of
        // durations must have rows already.
        const tbduration duration = nth(tables_.durmst.all(), number / 2);
        const tbcourse course{QString::number(100101 + number),
                              name(nth(names::levels, number / names::trades.size()) + trade), duration.durname,
                              duration.durmonth};
        const auto paper = [&](const QString& subject, const char* type, int maximum, int minimum) {
            return tbcourse2{course.coucode, name(subject), type, maximum, minimum};
        };
        // Courses differ in their eighth paper: course 0 has the oral, 1 the class tests, 2 the
        // physical training, and 3 the oral again.
        const std::array eighth{paper("VIVA VOCE", paperType::oral, 50, 20),
                                paper("CLASS TESTS", paperType::continuousEvaluation, 50, 20),
                                paper("PHYSICAL TRAINING", paperType::kdph, 50, 20)};
        // courses_ and papers_ grow together, so one index serves both.
        courses_.push_back(course);
        papers_.push_back(
            {paper(trade + " I", paperType::theory, 100, 35), paper(trade + " II", paperType::theory, 100, 35),
             paper("COMMUNICATION SKILLS", paperType::theory, 100, 35),
             paper("WORKSHOP CALCULATION", paperType::theory, 50, 18),
             paper(trade + " I", paperType::practical, 200, 100), paper(trade + " II", paperType::practical, 100, 50),
             paper("PROJECT WORK", paperType::termWork, 100, 40), nth(eighth, number)});
        transaction_.append(tables_.coumst, course);
        for (const tbcourse2& each : papers_.back())
            transaction_.append(tables_.coumst2, each);
    }

    void addDistrict(int number) {
        // Shares the districts out over the regions in order. With 10 districts and 3 regions,
        // numbers 0 to 3 get region 01, 4 to 6 get 02 and 7 to 9 get 03.
        const tbdistrict district{padded(number * size_.regions / size_.districts + 1, 2), padded(number + 1, 2),
                                  name(place(number))};
        districts_.push_back(district);
        transaction_.append(tables_.dismst, district);

        std::vector<tbtaluka> talukas;
        for (int taluka = 1; taluka <= talukasInDistrict; ++taluka) {
            talukas.push_back({district.regcode, district.discode, district.discode.str() + QString::number(taluka),
                               name(place(number + 20 * taluka))});
            transaction_.append(tables_.talmst, talukas.back());
        }
        // As even as it can be, the earlier districts taking the odd ones: 10 institutes over 4
        // districts make 3, 3, 2 and 2.
        const int institutes = (size_.institutes + size_.districts - 1 - number) / size_.districts;
        for (int serial = 1; serial <= institutes; ++serial)
            addInstitute(nth(talukas, serial - 1), serial);
    }

    void addInstitute(const tbtaluka& taluka, int serial) {
        const size_t number = institutes_.size();
        auto institute = rowFrom<tbintmst>(taluka);
        // Serials start again in each district, and the district's code in front keeps them apart:
        // serial 12 in district 01 is 010012.
        institute.inscode = taluka.discode.str() + padded(serial, 4);
        institute.insname = name(
            QString("%1 %2, %3").arg(nth(names::founders, number), nth(names::schools, number), taluka.talname.str()));
        institute.insadd1 = name(nth(names::streets, number));
        institute.insadd2 = taluka.talname;
        institute.insadd3 = name("DRAVENIA " + QString::number(700001 + number));
        institute.actclo = "A";
        institutes_.push_back(institute);
        transaction_.append(tables_.intmst, institute);

        // Comes to 0 where there are fewer students than classes; the intake below allows for
        // that.
        const int classSize = size_.students / (size_.institutes * coursesInInstitute);
        // With fewer than three courses on the board the loop stops short, so no institute gets
        // the same course twice.
        for (int i = 0; i < std::min(coursesInInstitute, size_.courses); ++i) {
            // Each institute starts two courses after the one before it: the first has courses 0,
            // 1 and 2, the next 2, 3 and 4, going back to 0 at the end.
            Class sanctioned{rowFrom<tbintcou>(institute), (number * 2 + i) % courses_.size()};
            sanctioned.coucode = courses_[sanctioned.course].coucode;
            // Takes 110 to 189 per cent of the average class and goes up to a multiple of 5. A
            // class of 40 with a draw of 30 gives 40 * 140 / 500 = 11, and (11 + 1) * 5 = 60. A
            // class of 0 gives 5.
            sanctioned.intake = std::clamp((classSize * (110 + below(80)) / 500 + 1) * 5, 5, 999);
            classes_.push_back(sanctioned);
            transaction_.append(tables_.intcoump, sanctioned);
        }
    }

    void schedule(const std::vector<tbcourse2>& papers) {
        int day = 0;
        for (const tbcourse2& paper : papers) {
            auto sitting = rowFrom<tbextmst>(period_, paper);
            // One day for each place in the list, from the 8th on. The day moves on for term work
            // too, though no sitting is written for it, so the 14th stays free and the eighth
            // paper falls on the 15th.
            sitting.exdate = QDate(examYear, examMonth, 8 + day++);
            sitting.extime = paper.typecode == paperType::theory ? "10.00 AM TO 01.00 PM" : "09.00 AM TO 05.00 PM";
            if (paper.typecode != paperType::termWork)
                transaction_.append(tables_.extmst, sitting);
        }
    }

    void giveParticulars(tbentran& student) {
        const auto give = [&](auto& english, auto& regional, const auto& choices) {
            // A single draw picks the entry, so that the English and the regional spelling are of
            // the same name.
            const names::Name chosen = nth(choices, random_());
            english = name(chosen.english);
            regional = name(QString::fromUtf8(chosen.regional));
        };
        student.apsex = below(5) < 3 ? "M" : "F";
        if (student.apsex == "M")
            give(student.apfname, student.apfnamem, names::men);
        else
            give(student.apfname, student.apfnamem, names::women);
        give(student.apsname, student.apsnamem, names::surnames);
        give(student.apfhname, student.apfhnamem, names::men);
        give(student.apmoname, student.apmonamem, names::women);
        student.apdob = QDate(2002, 1, 1).addDays(below(2500));
        // The address goes alike into both columns of a pair; only people's names have a regional
        // spelling here.
        student.apadd1m = student.apadd1 = name("HOUSE " + QString::number(1 + below(300)));
        student.apadd2m = student.apadd2 = name(nth(names::streets, random_()));
        student.apcitym = student.apcity = name(place(below(77)));
        student.aptalukam = student.aptaluka = name(place(student.talcode.str().toInt()));
        // District 05 gives place(4), the name that addDistrict gave it.
        student.apdistm = student.apdist = name(place(student.discode.str().toInt() - 1));
        student.appinm = student.appin = QString::number(700001 + below(9000));
        student.catcode = "CT" + padded(1 + below(9), 2);
        student.edqcode = "EQ" + padded(1 + below(9), 2);
        student.hadcode = below(30) == 0 ? "HD" + padded(1 + below(5), 2) : QString();
        student.mincode = below(7) == 0 ? "MN" + padded(1 + below(6), 2) : QString();
        student.pmyn = below(20) == 0 ? "N" : "Y";
    }

    void addStudent(const Class& taken, int serial) {
        auto student = rowFrom<tbentran, tbcourse, tbintcou>(courses_[taken.course], taken);
        dbf::copyFields(period_, student);
        // Serial 23 of institute 010001 becomes 0100010023.
        student.enid = taken.inscode.str() + padded(serial, 4);
        student.ferptno = "R" + padded(++receipts_, 6);
        student.addate = QDate(admissionYear, admissionMonth, 1 + below(28));
        student.adyear = admissionYear;
        student.admonth = admissionMonth;
        student.adcmonth = monthName(admissionMonth);
        student.apphoto = "\\ZEMRA\\PHOTO\\P" + student.enid.str() + ".JPG";
        student.apsing = "\\ZEMRA\\PHOTO\\S" + student.enid.str() + ".JPG";
        const std::array returning{entryType::alreadyEnrolled, entryType::regular, entryType::exStudent};
        // Of the values 0 to 19, the first three pick a returning kind and the other seventeen a
        // new student.
        const size_t kind = below(20);
        student.entype = kind < returning.size() ? returning[kind] : entryType::newStudent;
        // receipts_ was raised for ferptno above and serves here as the serial: 12345 in district
        // 01 gives 2470102345. New students keep an empty enno until they are numbered.
        if (student.entype != entryType::newStudent)
            student.enno = "247" + student.discode.str() + padded(receipts_ % 10'000, 5); // new serials follow these
        giveParticulars(student);
        transaction_.append(tables_.entran, student);

        // enno must be settled by now, because each paper's row carries a copy of it.
        for (const tbcourse2& paper : papers_[taken.course]) {
            tbentran2 sitting{.coucode = paper.coucode,
                              .subname = paper.subname,
                              .enid = student.enid,
                              .enno = student.enno,
                              .typecode = paper.typecode};
            if (student.entype == entryType::exStudent)
                giveEarlierAttempt(sitting, paper);
            transaction_.append(tables_.entran2, sitting);
        }
    }

    // Every paper but theory counts as cleared, and so does theory whose subject starts with COMM,
    // such as COMMUNICATION SKILLS; other theory is to be sat again. Only a cleared paper gets the
    // earlier session, seat and marks.
    void giveEarlierAttempt(tbentran2& sitting, const tbcourse2& paper) {
        sitting.rexyear = examYear;
        sitting.rexmonth = admissionMonth;
        sitting.clearyn = paper.typecode != paperType::theory || paper.subname.view().starts_with("COMM") ? "Y" : "N";
        if (sitting.clearyn != "Y")
            return;
        sitting.pexyear = examYear - 1;
        sitting.pexmonth = examMonth;
        // Made from the district and the serial within enid: 0100010023 gives 2506010023.
        sitting.exseatno = "2506" + sitting.enid.str().left(2) + sitting.enid.str().right(4);
        // A pass, by less than a third of the maximum: 35 to 67 on a paper of 100 with a minimum
        // of 35.
        sitting.marksobt = paper.minmarks + below(paper.maxmarks / 3);
    }

    void addFees(const tbintmst& institute) {
        for (int draft = 0; draft < 2; ++draft) {
            auto fee = rowFrom<tbddinst>(institute);
            fee.adcmonth = period_.excmonth;
            fee.admonth = examMonth;
            fee.adyear = examYear;
            fee.ddno = QString::number(100'000 + below(900'000));
            fee.dddate = QDate(examYear, 2, 1 + below(28));
            fee.bankname = name(nth(names::banks, random_()));
            fee.bankbranch = institute.insadd2;
            // A multiple of 375.50, counted in hundredths: from 3755.00 for a draw of 0 to
            // 25909.50 for 59.
            fee.ddamt = Hundredths{(10 + below(60)) * int64_t(37'550)};
            transaction_.append(tables_.ddinst, fee);
        }
    }

    void addCentresAndPackets(const tbdistrict& district) {
        auto centre = rowFrom<tbexcent>(period_, district);
        std::map<QString, int> classesOfCourse;
        // classes_ holds a district's institutes by rising serial, so the classes of one centre
        // follow each other and its row is written once, when the code changes. In another order a
        // centre could be written again.
        for (const Class& taken : classes_) {
            if (taken.discode != district.discode)
                continue;
            // Serials 1 to 3 go to the first centre and 4 to 6 to the second: 010005 gives (5 - 1)
            // / 3 + 1 = 2, hence C0102.
            const int number = (taken.inscode.str().right(4).toInt() - 1) / institutesAtCentre + 1;
            if (const QString code = "C" + district.discode.str() + padded(number, 2); centre.excecode != code) {
                centre.excecode = code;
                centre.excename = name("GOVT. TECHNICAL SCHOOL, " + place(below(77)));
                transaction_.append(tables_.excent, centre);
            }
            transaction_.append(tables_.excent2, {taken.inscode, taken.coucode, centre.excecode});
            ++classesOfCourse[taken.coucode.str()];
        }
        // One row for each course taught in the district, in order of coucode, since the map is
        // sorted.
        for (const auto& [coucode, classes] : classesOfCourse)
            transaction_.append(tables_.qupack, {period_.excmonth, examMonth, examYear, district.discode,
                                                 district.regcode, coucode, 1 + below(2), classes, classes, 0, 0});
    }

    // The examination's session as a small row, so that rowFrom and copyFields can take it like
    // one from a table.
    struct Period {
        Text<"excmonth", 10> excmonth;
        Number<"exmonth", 2> exmonth;
        Number<"exyear", 4> exyear;
    };

    Transaction& transaction_;
    const Tables& tables_;
    Size size_;
    Period period_{monthName(examMonth), examMonth, examYear};
    std::mt19937 random_{2026};
    int receipts_ = 0;
    std::vector<tbdistrict> districts_;
    std::vector<tbintmst> institutes_;
    std::vector<tbcourse> courses_;
    std::vector<std::vector<tbcourse2>> papers_; // of each course
    std::vector<Class> classes_;
};

// Of every forty students, nine meet with a mishap; the others pass every paper, some barely and some very well.
void markStudent(const dbf::Editor<tbhalltk>& tickets, const List<tbhalltk>& papers, int number, std::mt19937& random) {
    const auto below = [&](int limit) { return int(random() % limit); };
    const int ability = below(75); // per cent of the way from the minimum to the maximum
    // A paper cleared at an earlier attempt is not marked again.
    const List<tbhalltk> written = papers.where([](const tbhalltk& paper) { return paper.clearyn != "Y"; });
    for (const tbhalltk& paper : written) {
        // A paper strays by up to 12 points either way from the student's ability. Held from 0 to
        // 100, the share keeps the marks between minimum and maximum: 40 on a paper of 35 to 100
        // gives 35 + 65 * 40 / 100 = 61.
        const int share = std::clamp(ability - 12 + below(25), 0, 100);
        tickets.change(paper).obtmarks = paper.minmarks + (paper.maxmarks - paper.minmarks) * share / 100;
    }

    // Puts one paper of the type, picked at random, below its minimum, overwriting the pass it got
    // above. A student with no such paper keeps the passes; the early return also avoids a
    // remainder by zero.
    const auto fallShort = [&](const char* type, int marks, const char* remark = "") {
        const List<tbhalltk> ofType = written.where([&](const tbhalltk& paper) { return paper.typecode == type; });
        if (ofType.empty())
            return;
        tbhalltk& paper = tickets.change(ofType[random() % ofType.size()]);
        // Stops at 0: a minimum of 35 less 17 leaves 18, while "everything" brings each minimum
        // here to 0.
        paper.obtmarks = std::max(0, paper.minmarks - marks);
        paper.remark1 = remark;
    };
    constexpr int everything = 999;
    switch (number % 40) {
    case 3:
    case 17:
    case 29:
        return fallShort(paperType::theory, 1 + below(5));
    // Number 7 falls short in theory twice, by 6 to 17 marks and then, with number 21, by 12 to
    // 17. Both draws may land on the same paper, and then the second counts.
    case 7:
        fallShort(paperType::theory, 6 + below(12));
        [[fallthrough]];
    case 21:
        return fallShort(paperType::theory, 12 + below(6));
    case 11:
        return fallShort(paperType::practical, 1 + below(20));
    case 14:
        return fallShort(paperType::theory, everything, "AB");
    case 25:
        return fallShort(paperType::termWork, 1 + below(15));
    case 36:
        return fallShort(paperType::theory, everything, "NR");
    }
}

// In several transactions, since each keeps a copy of every row that it changes.
void mark(Office& office) {
    constexpr size_t rowsAtOnce = 100'000;
    // A generator of its own, so the marks do not depend on how many draws the enrolment took.
    std::mt19937 random{2027};
    int number = 0;
    // done counts the rows marked and stands at a student's first row between rounds. A full slice
    // at 8 papers each holds 12,500 students; the last is put off, so the next round starts at row
    // 99,992. A single student must have fewer papers than a slice, or the loop would not move on.
    for (size_t done = 0, all = office.tables.halltk.all().size(); done < all;)
        office.transact([&](Transaction& transaction) {
            const auto tickets = transaction.edit(office.tables.halltk);
            std::vector<List<tbhalltk>> students = tickets.all().slice(done, rowsAtOnce).runsOf(&tbhalltk::seatno);
            if (done + rowsAtOnce < all)
                students.pop_back(); // the slice may have ended among this one's papers
            for (const List<tbhalltk>& papers : students) {
                // number runs on across the transactions, so the cycle of forty is not broken.
                markStudent(tickets, papers, number++, random);
                done += papers.size();
            }
        });
}

void revalue(Office& office) {
    const auto failed = [](const tbresult2& student) { return student.stdstatus == results::status::failed; };
    int number = 0;
    // At most six failed students are taken.
    for (const tbresult2& student : office.tables.result2.where(failed).slice(0, 6)) {
        results::Revaluation revaluation = results::startRevaluation(office.tables, student.seatno.str());
        // Students 1, 2, 4 and 5 have their papers raised to the minimum, or left where they are
        // above it; 3 and 6 are saved with their marks unchanged.
        if (++number % 3 != 0)
            for (results::RevaluedPaper& paper : revaluation.papers)
                paper.setMarks(std::max<int>(paper.obtmarks, paper.minmarks));
        results::saveRevaluation(office, revaluation);
    }
}

} // namespace

// The stages add up: each test lets through the asked stage and those after it, so the enum must
// rise in the order of the work. Rows are appended and nothing is cleared, so a second call would
// add a second board.
void fill(Office& office, const Size& size, Stage stage) {
    office.transact([&](Transaction& transaction) {
        // Lives inside the transaction that it refers to.
        Maker maker(transaction, office.tables, size);
        maker.masters();
        if (stage >= Stage::Enrolled)
            maker.enrolment();
    });
    // From here on the steps take the office itself, so the rows above must be committed first.
    if (stage >= Stage::Seated) {
        examination::giveEnrolmentNumbers(office, {admissionYear, admissionMonth});
        examination::giveSeatNumbers(office, {admissionYear, admissionMonth}, {examYear, examMonth});
    }
    if (stage >= Stage::Marked)
        mark(office);
    if (stage >= Stage::Resulted)
        results::processResults(office, monthName(examMonth), examYear);
    if (stage >= Stage::Revalued)
        revalue(office);
}

} // namespace zemra::sample
