/*
 * Lists the papers picked out by an exception list's test, within a selection and by district. The
 * test is a plain function pointer, so one routine serves each kind of list, and names are looked
 * up in the masters for every listed paper.
 */
#include "results/exception_lists.h"

#include "results/pass_rules.h"

namespace zemra::results {

bool isWithheldPaper(const tbresult& paper) {
    return paper.stdstatus == status::held && paper.obtmarks == 0;
}

// Condoned marks are left out, unlike in isBelowMinimum(): 33 against 35 is listed even with 2
// condoned.
bool isFailedTermWork(const tbresult& paper) {
    return paper.typecode == paperType::termWork && paper.obtmarks < paper.minmarks;
}

List<ListedPaper> listedPapers(const Tables& tables, const ExceptionList& list, const Selection& selection,
                               const Progress& progress) {
    const Index institutes(tables.intmst.all(), &tbintmst::inscode);
    const Index courses(tables.coumst.all(), &tbcourse::coucode);
    const Index districts(tables.dismst.all(), &tbdistrict::discode);
    const auto isListed = [&](const tbresult& paper) { return list.takes(paper) && selection.takes(paper); };
    return tables.result.where(isListed).orderedBy(&tbresult::discode).map([&](const tbresult& paper) {
        progress.report([&] { return list.progressText + paper.inscode.str(); });
        auto listed = rowFrom<ListedPaper>(paper);
        // Set after the copy, so that the masters' names are the ones that stand.
        listed.insname = institutes(paper.inscode).insname;
        listed.couname = courses(paper.coucode).couname;
        listed.disname = districts(paper.discode).disname;
        return listed;
    });
}

} // namespace zemra::results
