// An import of a set with one damaged file either fails and changes nothing, or leaves tables that are sound.

#include "examination/marks_exchange.h"
#include "exchange/export.h"
#include "exchange/files.h"
#include "exchange/import.h"
#include "fuzz/damage.h"
#include "masters/new_institutes.h"
#include "sample/board.h"

#include <QDirIterator>

using namespace zemra;
using namespace zemra::fuzz;

namespace {

using Files = std::map<QString, QByteArray>;

// Pairs the file names an import looks for with the call that reads them. The names must match
// those the call opens, and each must also be a key of the map that soundSets returns, because the
// fuzz target looks them up with at().
struct Import {
    QStringList files;
    std::function<void(Office&)> run;
};

// The lambda outlives this call inside the static list, so it captures by value. It keeps the
// pointer code itself, which stays valid because the callers pass string literals.
std::function<void(Office&)> studentsFrom(Role level, const char* code) {
    return [=](Office& office) { exchange::importStudents(office, {level, code}); };
}

const std::vector<Import>& imports() {
    static const std::vector<Import> all{
        {{"010001_1.dbf", "010001_2.dbf", "010001_DD.dbf"}, studentsFrom(Role::Institute, "010001")},
        {{"01_DI1.dbf", "01_DI2.dbf", "01_DIDD.dbf"}, studentsFrom(Role::District, "01")},
        {{"01_RO1.dbf", "01_RO2.dbf", "01_RODD.dbf"}, studentsFrom(Role::Region, "01")},
        {{"exct101.dbf", "exct201.dbf", "qupp01.dbf"}, [](Office& office) { exchange::importCentres(office, "01"); }},
        {{"expm_01.dbf"}, [](Office& office) { examination::mergeMarks(office, "01"); }},
        {{"01_INT.dbf", "01_ICM.dbf"}, [](Office& office) { masters::importProposal(office, "01"); }}};
    return all;
}

// Keyed by bare file name, not path, so that folders can be compared as maps and a table's bytes
// found by its name alone.
Files filesIn(const dbf::Folder& folder) {
    Files files;
    for (QDirIterator each(folder.path(), QDir::Files); each.hasNext();) {
        const QString path = each.next();
        files[each.fileName()] = bytesOf(path);
    }
    return files;
}

// The office sends everything to itself.
Files soundSets(Office& office) {
    sample::fill(office, {.students = 3, .regions = 1, .districts = 1, .institutes = 1, .courses = 1},
                 sample::Stage::Seated);
    exchange::Export(office, {Role::Institute, "010001"}).run();
    exchange::Export(office, {Role::District, "01"}).run();
    exchange::Export(office, {Role::Region, "01"}).run();
    examination::sendMarksFile(office, "01");
    examination::returnMarks(office, "01");

    Files sets = filesIn(office.drive.mdirboard);
    // The proposal files are the office's own institute and intake tables under the names a
    // district would use.
    sets["01_INT.dbf"] = bytesOf(office.tables.intmst.path());
    sets["01_ICM.dbf"] = bytesOf(office.tables.intcoump.path());
    return sets;
}

// Reads back only the tables whose bytes changed. The call stands outside the fuzz target's try,
// so an Error from a table that can't be read escapes and ends the run as a failure.
void requireSound(const Office& office, const Files& before, const Files& after) {
    for (const dbf::TableFile* table : office.tables.ofTheBoard())
        if (const QString name = QFileInfo(table->path()).fileName(); before.at(name) != after.at(name))
            dbf::readForeign(office.drive.mdirname, name, table->layout(), table->layout(), dbf::LongText::Refuse);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QTemporaryDir drive;
    // The office is built once and shared by all inputs. The order matters: soundSets fills the
    // tables, so before has to be taken after it.
    static const auto office = officeIn(drive);
    static const Files sets = soundSets(*office);
    static const Files before = filesIn(office->drive.mdirname);

    FuzzedDataProvider bidding(data, size);
    const Import& import = imports()[bidding.ConsumeIntegralInRange<size_t>(0, imports().size() - 1)];
    const QString victim = import.files[bidding.ConsumeIntegralInRange<qsizetype>(0, import.files.size() - 1)];
    // Has to be read before damaged() draws from the same provider. An empty input, for instance,
    // picks the first import and its first file and leaves no bytes over, and then a refusal
    // counts as a failure.
    const bool untouched = bidding.remaining_bytes() == 0;
    // The whole set is written for each input, since the last one may have left a damaged file
    // under the same name.
    for (const QString& name : import.files)
        put(office->drive.mdirimptmp.pathOf(name), name == victim ? damaged(sets.at(name), bidding) : sets.at(name));

    try {
        import.run(*office);
    } catch (const dbf::Error&) {
        // Nothing in the main folder needs restoring here, because the check has just shown that
        // it equals the starting state.
        require(!untouched && filesIn(office->drive.mdirname) == before);
        return 0;
    }

    const Files after = filesIn(office->drive.mdirname);
    require(after.size() == before.size());
    requireSound(*office, before, after);
    // The office is shared, so the tables this import changed go back to their first bytes before
    // the next input.
    for (const auto& [name, bytes] : before)
        if (after.at(name) != bytes)
            put(office->drive.mdirname.pathOf(name), bytes);
    // Removing the folder takes the directory itself away, so it must be created again for the
    // next import.
    QDir(office->drive.mdirtemp.path()).removeRecursively();
    office->drive.mdirtemp.create();
    return 0;
}
