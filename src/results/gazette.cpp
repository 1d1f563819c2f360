/*
 * Sorts paper rows into sections, one for each course at an institute, and places a student's rows
 * in the course's columns. Rows are cut into runs of one seat, whose first row decides institute
 * and course. Sections gather by institute and are joined only at the end, so an institute's
 * courses stand together even when its seats are scattered.
 */
#include "results/gazette.h"

namespace zemra::results {

std::vector<const tbresult*> GazetteSection::inColumns(const List<tbresult>& papers) const {
    std::vector<const tbresult*> placed(columns.size());
    // The first free column with the same subject and type takes the paper, so two rows alike in
    // both fill two such columns in turn.
    for (const tbresult& paper : papers)
        for (size_t i = 0; i < columns.size(); ++i)
            if (!placed[i] && columns[i].subname == paper.subname && columns[i].typecode == paper.typecode) {
                placed[i] = &paper;
                break;
            }
    return placed;
}

std::vector<GazetteSection> gazetteSections(const Tables& tables, const List<tbresult>& papers) {
    const Groups papersOfCourse(tables.coumst2.all(), &tbcourse2::coucode);
    std::unordered_map<std::string_view, size_t> positions;
    std::vector<std::vector<GazetteSection>> institutes;
    for (List<tbresult>& line : papers.runsOf(&tbresult::seatno)) {
        const tbresult& student = line.front();
        const auto [position, isNew] = positions.try_emplace(student.inscode.view(), institutes.size());
        std::vector<GazetteSection>& sections = isNew ? institutes.emplace_back() : institutes[position->second];
        auto own = std::ranges::find_if(
            sections, [&](const GazetteSection& each) { return each.first().coucode == student.coucode; });
        if (own == sections.end())
            own = sections.insert(own, {papersOfCourse(student.coucode)});
        own->lines.push_back(std::move(line));
    }

    std::vector<GazetteSection> all;
    for (std::vector<GazetteSection>& sections : institutes)
        std::ranges::move(sections, std::back_inserter(all));
    return all;
}

QString columnHeading(const tbcourse2& paper) {
    return paper.subname.str().trimmed().right(6).trimmed();
}

} // namespace zemra::results
