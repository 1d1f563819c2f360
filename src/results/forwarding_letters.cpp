/*
 * Builds the lines of forwarding letters, each a headcount of the students under one code within a
 * letter. The addressee picks a pair of parties: the one the letter goes to and the one its lines
 * are about. Results are sorted and cut into runs by the first code, then counted by the second.
 * Both steps reach codes and names through the parties' functions, so the loop is the same for
 * each kind of letter.
 */
#include "results/forwarding_letters.h"

namespace zemra::results {
namespace {

// One of the codes of a result, with the master that names it.
struct Party {
    QString noun;
    // The view points into the result it was read from, so that row has to outlive it.
    std::function<std::string_view(const tbresult2&)> codeOf;
    std::function<QString(std::string_view code)> nameOf;
};

template <class Code, class Master, class Key, class Name>
Party partyOf(QString noun, Code code, const Table<Master>& master, Key key, Name name, qsizetype nameLength = -1) {
    // The index is built once and kept inside the closure, so naming a code does not search the
    // master anew. With a negative length, left() returns the whole name; 60 cuts a longer one to
    // its first 60 characters.
    return {std::move(noun), [code](const tbresult2& result) { return (result.*code).view(); },
            [rows = Index(master.all(), key), name, nameLength](std::string_view wanted) {
                return (rows(wanted).*name).str().left(nameLength);
            }};
}

// Whom a letter goes to, and what its lines are about.
std::pair<Party, Party> partiesOf(const Tables& tables, Addressee addressee) {
    const Party course =
        partyOf("Course", &tbresult2::coucode, tables.coumst, &tbcourse::coucode, &tbcourse::couname, 60);
    const Party institute =
        partyOf("Institute", &tbresult2::inscode, tables.intmst, &tbintmst::inscode, &tbintmst::insname);
    const Party district =
        partyOf("District", &tbresult2::discode, tables.dismst, &tbdistrict::discode, &tbdistrict::disname);
    const Party region = partyOf("Region", &tbresult2::regcode, tables.regmst, &tbregion::regcode, &tbregion::regname);
    // The lines are about the level below the addressee: a region's letter lists districts, a
    // district's lists institutes, an institute's lists courses.
    return addressee == Addressee::Institute  ? std::pair(institute, course)
           : addressee == Addressee::District ? std::pair(district, institute)
                                              : std::pair(region, district);
}

} // namespace

List<LetterLine> letterLines(const Tables& tables, Addressee addressee, const Selection& selection,
                             const Progress& progress) {
    const std::pair<Party, Party> parties = partiesOf(tables, addressee);
    const Party &to = parties.first, &about = parties.second;
    const List<tbresult2> results =
        tables.result2.where([&](const tbresult2& result) { return selection.takes(result); });

    std::vector<LetterLine> lines;
    // The sort brings equal codes together, without which one addressee could be split over
    // several runs.
    for (const List<tbresult2>& letter : results.orderedBy(to.codeOf).runsOf(to.codeOf)) {
        const std::string_view toCode = to.codeOf(letter.front());
        progress.report([&] { return "Forwarding Letter " + to.noun + " :- " + dbf::readText(toCode); });
        // A fresh map for each letter, so a code met again under another addressee starts a line
        // of its own.
        std::unordered_map<std::string_view, size_t> placeOfCode;
        for (const tbresult2& result : letter) {
            const std::string_view aboutCode = about.codeOf(result);
            const auto [place, isNew] = placeOfCode.try_emplace(aboutCode, lines.size());
            if (isNew)
                lines.push_back({selection.excmonth, selection.exyear, dbf::readText(toCode), to.nameOf(toCode),
                                 dbf::readText(aboutCode), about.nameOf(aboutCode)});
            lines[place->second].students.add(result.stdstatus.view());
        }
    }
    return lines;
}

} // namespace zemra::results
