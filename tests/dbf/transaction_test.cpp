/*
 * Breaks saves at each step and checks that the tables are left as before the save or as after it.
 * Disks derived from the real one fail, cut writes short or refuse files that are in use; Books
 * runs one fixed transaction over them, and the outcome is compared with a drive on which nothing
 * went wrong. The remaining tests let other programs, readers and stale locks get in the way of a
 * save. Several tests also count the files afterwards, since drafts, spares and journals must not
 * pile up.
 */
#include "support/test_office.h"

#include <QDir>
#include <QElapsedTimer>

#include <numeric>
#include <ranges>
#include <thread>

namespace zemra::test {
namespace {

using Files = std::map<QString, QByteArray>;
using testing::ElementsAre;

// OneError fails one step and lets the later ones pass. Kill fails that step and all after it, but
// keeps what was written. The power cuts fail in the same way and also lose contents that were not
// synced, names that were not synced, or both.
enum class Mishap { OneError, Kill, PowerCutLosingData, PowerCutLosingNames, PowerCutLosingBoth };

// Goes wrong at its n-th step, and remembers what had reached the platters by then.
class UnluckyDisk : public dbf::Disk {
public:
    // What lies on the drive at the start counts as synced, both its contents and its names. A
    // step of 0 makes the very first operation fail.
    UnluckyDisk(const ScratchDrive& drive, Mishap mishap, int step) : drive_(drive), mishap_(mishap), stepsLeft_(step) {
        for (const auto& [name, bytes] : drive.files())
            names_[drive.root() + '/' + name] = std::make_shared<QByteArray>(bytes);
        syncedNames_ = names_;
    }

    // Unlike the other operations this one acts before it counts the step, so that the failing
    // write leaves half its bytes behind: of 100 bytes, 50. After a kill or a power cut nothing
    // more is written.
    void writeOnce(const QString& path, int64_t offset, std::string_view bytes) override {
        if (stepsLeft_ >= 0 || mishap_ == Mishap::OneError) {
            names_.try_emplace(path, std::make_shared<QByteArray>());
            Disk::writeOnce(path, offset, stepsLeft_ == 0 ? bytes.substr(0, bytes.size() / 2) : bytes);
        }
        step();
    }
    void truncateOnce(const QString& path, int64_t size) override {
        step();
        Disk::truncateOnce(path, size);
    }
    // Fills the shared byte array instead of replacing it, so that syncedNames_ sees the new
    // contents under whatever name it knows the file by.
    void syncOnce(const QString& path) override {
        step();
        *names_.at(path) = readFile(path);
    }
    // Makes the folder's present names the ones that survive a power cut. The old entries go
    // first, so that removed and renamed files do not come back; names in other folders wait for a
    // sync of their own.
    void syncFolderOnce(const QString& folder) override {
        step();
        const auto inFolder = [&](const auto& entry) { return QFileInfo(entry.first).path() == folder; };
        std::erase_if(syncedNames_, inFolder);
        std::ranges::copy_if(names_, std::inserter(syncedNames_, syncedNames_.end()), inFolder);
    }
    // The synced contents move along with the file, so a file renamed before it was synced may
    // come back under its new name with old contents or none.
    void renameOnce(const QString& from, const QString& to) override {
        step();
        Disk::renameOnce(from, to);
        names_[to] = names_.extract(from).mapped();
    }
    void removeOnce(const QString& path) override {
        step();
        Disk::removeOnce(path);
        names_.erase(path);
    }

    // True once the failing step has been reached. A run that stays false had fewer steps than
    // that, which is what ends the test's loops.
    bool struck() const { return stepsLeft_ < 0; }

    // Leaves the drive as the machine would find it on coming back.
    void restart() const {
        // First the real contents are noted, unless unsynced data is to be lost, and the files
        // removed; then they are written back from the chosen map. The map of synced names can
        // bring back a removed file or an old name, and leave out a new one.
        const bool losesData = mishap_ == Mishap::PowerCutLosingData || mishap_ == Mishap::PowerCutLosingBoth;
        const bool losesNames = mishap_ == Mishap::PowerCutLosingNames || mishap_ == Mishap::PowerCutLosingBoth;
        for (const auto& [path, synced] : names_) {
            if (!losesData)
                *synced = readFile(path);
            QFile::remove(path);
        }
        for (const auto& [path, synced] : losesNames ? syncedNames_ : names_)
            writeFile(path, *synced);
    }

private:
    // With 2 steps left two operations pass and the third throws, when left is 0. Later ones find
    // it negative and throw as well, except after OneError.
    void step() {
        const int left = stepsLeft_--;
        if (left == 0 || (left < 0 && mishap_ != Mishap::OneError))
            throw dbf::Error("The disk fails.");
    }

    const ScratchDrive& drive_;
    Mishap mishap_;
    int stepsLeft_;
    std::map<QString, std::shared_ptr<QByteArray>> names_, syncedNames_; // to the synced contents
};

// Five tables in two folders, and one transaction that changes each in another way.
class Books {
public:
    Books(const ScratchDrive& drive, std::shared_ptr<dbf::Disk> disk)
        : drive_(drive.root()), store(drive.root(), drive_.mdirname, std::move(disk)) {}

    void open() {
        drive_.mdirboard.create();
        Transaction transaction(store, day_);
        for (const auto* table : {&changed_, &emptied_}) {
            transaction.create(*table);
            for (const char* code : {"01", "02", "03"})
                transaction.append(*table, {code, "OLD"});
        }
        transaction.create(large_);
        transaction.commit();
    }

    // Covers several kinds of change: changed_ is edited row by row, emptied_ is replaced by a new
    // table of one row, created_ did not exist, and large_ grows.
    void work() {
        Transaction transaction(store, day_.addDays(1));
        const auto regions = transaction.edit(changed_);
        regions.change(regions.all()[0]).regname = "CHANGED";
        regions.erase(regions.all()[1]);
        regions.append({"04", "ADDED"});
        for (const auto* table : {&emptied_, &created_}) {
            transaction.create(*table);
            transaction.append(*table, {"09", "NEW"});
        }
        for (int row = 0; row < 1300; ++row) // enough to reach the disk before the commit
            transaction.append(large_, {});
        transaction.commit();
    }

private:
    // Stands above store and the tables because members are initialised in the order they are
    // declared, and those take their folders from drive_.
    Drive drive_;

public:
    dbf::Store store;

private:
    QDate day_{2026, 3, 5};
    Table<tbregion> changed_{store, drive_.mdirname, "changed.dbf"};
    Table<tbregion> emptied_{store, drive_.mdirboard, "emptied.dbf"};
    Table<tbregion> created_{store, drive_.mdirboard, "created.dbf"};
    Table<tbentran> large_{store, drive_.mdirname, "large.dbf"};
};

// Leaves out the settings, journals, drafts and spares, none of which end in .dbf. Tests compare
// this count with that of all files to find what was left behind.
Files tablesOn(const ScratchDrive& drive) {
    Files files = drive.files();
    std::erase_if(files, [](const auto& file) { return !file.first.endsWith(".dbf"); });
    return files;
}

// What the books hold before and after their work, when nothing goes wrong.
std::pair<Files, Files> tablesBeforeAndAfterWork() {
    const auto hasty = std::make_shared<HastyDisk>();
    const ScratchDrive reference;
    Books(reference, hasty).open();
    Files before = tablesOn(reference);
    Books(reference, hasty).work();
    Files after = tablesOn(reference);
    EXPECT_EQ(reference.files().size(), after.size() + 1) << "only the settings lie beside the tables";
    return {std::move(before), std::move(after)};
}

// For each mishap a pass takes a fresh drive and fails one step later than the last, until the
// work finishes with no failure. If the work has 40 steps, steps 0 to 39 are struck and the pass
// with 40 is the last.
TEST(Transaction, LeavesEveryFileAsBeforeOrAsAfterWhicheverStepFails) {
    const auto hasty = std::make_shared<HastyDisk>();
    const auto [before, after] = tablesBeforeAndAfterWork();

    for (const Mishap mishap : {Mishap::OneError, Mishap::Kill, Mishap::PowerCutLosingData, Mishap::PowerCutLosingNames,
                                Mishap::PowerCutLosingBoth})
        for (int step = 0, struck = 1; struck; ++step) {
            SCOPED_TRACE(testing::Message() << "mishap " << int(mishap) << " at step " << step);
            const ScratchDrive drive;
            Books(drive, hasty).open();
            const auto disk = std::make_shared<UnluckyDisk>(drive, mishap, step);
            bool toldOfSuccess = true;
            try {
                Books(drive, disk).work();
            } catch (const dbf::Error&) {
                toldOfSuccess = false;
            }
            struck = disk->struck();
            disk->restart();
            // After a single error the program runs on and must have put things right itself, so
            // the tables are compared before any recovery.
            if (mishap == Mishap::OneError) {
                ASSERT_TRUE(tablesOn(drive) == (toldOfSuccess ? after : before));
            }

            // The recovery is cut short in its turn, one step later each time.
            for (int recoveryStep = 0, interrupted = 1; interrupted; ++recoveryStep) {
                // Starts from whatever the last interrupted recovery left on the drive, so the
                // interruptions add up until one recovery runs to its end.
                const auto again = std::make_shared<UnluckyDisk>(drive, mishap, recoveryStep);
                try {
                    Books(drive, again).store.settle();
                } catch (const dbf::Error&) {
                }
                interrupted = again->struck();
                again->restart();
            }
            const Files found = tablesOn(drive);
            // An error may still be reported when the changes are already settled, so after is
            // accepted in either case. Before is accepted only if the caller was not told that the
            // save had worked.
            ASSERT_TRUE(found == after || (found == before && !toldOfSuccess));

            // Opening once more must clear away journals, drafts and spares, leaving the settings
            // as the one file that is no table.
            Books(drive, hasty).open();
            ASSERT_EQ(drive.files().size(), tablesOn(drive).size() + 1) << "something was left lying about";
        }
}

// Another program holds one file from the moment it exists, for as long as the transactions have waited in all.
class BusyDisk : public HastyDisk {
public:
    BusyDisk(QString held, std::chrono::milliseconds holdFor) : held_(std::move(held)), holdFor_(holdFor) {}

    void writeOnce(const QString& path, int64_t offset, std::string_view bytes) override {
        refuseIfHeld(path);
        HastyDisk::writeOnce(path, offset, bytes);
    }
    void truncateOnce(const QString& path, int64_t size) override {
        refuseIfHeld(path);
        HastyDisk::truncateOnce(path, size);
    }
    void renameOnce(const QString& from, const QString& to) override {
        refuseIfHeld(from);
        refuseIfHeld(to);
        HastyDisk::renameOnce(from, to);
    }
    void removeOnce(const QString& path) override {
        refuseIfHeld(path);
        HastyDisk::removeOnce(path);
    }
    // Time only passes in this list: pauses are added up and not slept through, which lets a hold
    // of seconds end at once in real time.
    void pause(std::chrono::milliseconds time) override { pauses.push_back(time.count()); }

    std::vector<int64_t> pauses;

private:
    // The first write to a new file passes, since the file does not exist yet; the operations
    // after it are refused. The slash keeps a longer name with the same ending from matching.
    void refuseIfHeld(const QString& path) {
        if (path.endsWith('/' + held_) && QFile::exists(path)
            && std::reduce(pauses.begin(), pauses.end()) < holdFor_.count())
            throw dbf::FileInUse(path, false);
    }

    QString held_;
    std::chrono::milliseconds holdFor_;
};

// A virus scanner, the indexer or a sync client opens a file just written, without leave to rename or remove it.
TEST(Transaction, WaitsForAProgramThatHoldsAFileAMomentAndElseUndoesItAll) {
    using namespace std::chrono_literals;
    const auto hasty = std::make_shared<HastyDisk>();
    const auto [before, after] = tablesBeforeAndAfterWork();

    for (const char* held :
         {"zemra.journal", "changed.dbf", "large.dbf", "emptied.dbf", "emptied.dbf.spare", "created.dbf.draft"})
        for (const auto holdFor : {1500ms, dbf::Disk::patience + 1s}) {
            SCOPED_TRACE(testing::Message() << held << " held for " << holdFor.count() << " ms");
            const ScratchDrive drive;
            Books(drive, hasty).open();
            const auto busy = std::make_shared<BusyDisk>(held, holdFor);
            if (holdFor < dbf::Disk::patience) {
                Books(drive, busy).work();
                EXPECT_TRUE(tablesOn(drive) == after);
                ASSERT_THAT(busy->pauses, testing::SizeIs(testing::Ge(3)));
                EXPECT_THAT(std::vector(busy->pauses.begin(), busy->pauses.begin() + 3), ElementsAre(10, 20, 40));
            } else if (QString(held).endsWith(".spare")) {
                // Set aside once the save is whole: it stays until the table is next replaced.
                Books(drive, busy).work();
                EXPECT_TRUE(tablesOn(drive) == after);
                EXPECT_TRUE(QFile::exists(drive.root() + "/DEVORIZO/emptied.dbf.spare"));
                // This save replaces the table again, which must also clear away the spare by the
                // time the files are counted.
                Books(drive, busy).work();
            } else {
                try {
                    Books(drive, busy).work();
                    ADD_FAILURE() << "saved";
                } catch (const dbf::Error& error) {
                    const QString said("Cannot write .*%1\nAnother program is using this file. Try again in a moment.");
                    const std::string pattern = said.arg(QRegularExpression::escape(held)).toStdString();
                    EXPECT_THAT(QString(error.what()), MatchesPattern(pattern.c_str()));
                }
                // The save waited its patience out, and the undoing, where it was held too, had as much again.
                const int64_t waited = std::reduce(busy->pauses.begin(), busy->pauses.end());
                EXPECT_GE(waited, dbf::Disk::patience.count());
                EXPECT_LT(waited, 2 * dbf::Disk::patience.count());
                EXPECT_TRUE(tablesOn(drive) == before);
                // The same disk goes on counting, so this save waits out what is left of the hold,
                // a second at most, and then succeeds.
                Books(drive, busy).work();
                EXPECT_TRUE(tablesOn(drive) == after);
            }
            EXPECT_EQ(drive.files().size(), tablesOn(drive).size() + 1) << "something was left lying about";
        }
}

#ifdef Q_OS_WIN
// Waits, once a file appears, until the holder has it, so that it is held at the step the test means; and says when
// the undoing of a save that waited its patience out begins to wait in turn.
class DiskWithAHolder : public HastyDisk {
public:
    std::function<void(const QString&)> appeared = [](const QString&) {};
    std::function<void()> undoing = [] {};

protected:
    void writeOnce(const QString& path, int64_t offset, std::string_view bytes) override {
        HastyDisk::writeOnce(path, offset, bytes);
        appeared(path);
    }
    void renameOnce(const QString& from, const QString& to) override {
        HastyDisk::renameOnce(from, to);
        appeared(to);
    }
    // A save gives up once its pauses come to its patience exactly: what is waited after that is its undoing.
    void pause(std::chrono::milliseconds time) override {
        if (paused_ >= dbf::Disk::patience)
            undoing();
        paused_ += time;
        HastyDisk::pause(time);
    }

private:
    std::chrono::milliseconds paused_{};
};

TEST(Transaction, WaitsForAnotherProgramThatHoldsAFileAMomentAndElseUndoesItAll) {
    using namespace std::chrono_literals;
    for (const QString held : {"zemra.journal", "tbregion.dbf", "tbregion.dbf.spare"})
        for (const auto holdFor : {1500ms, Holder::untilLetGo}) {
            SCOPED_TRACE(testing::Message()
                         << held.toStdString()
                         << (holdFor < dbf::Disk::patience ? " held a moment" : " held till let go"));
            const auto disk = std::make_shared<DiskWithAHolder>();
            TestOffice office(disk);
            const Table<tbregion>& regions = office.tables.regmst;
            office.add(regions, {{"R1", "NORTH"}});
            const auto before = office.files("ZEMRA");
            const auto save = [&] {
                office.transact([&](Transaction& transaction) {
                    transaction.create(regions);
                    transaction.append(regions, {"R2", "SOUTH"});
                });
            };
            {
                Holder holder(office.root() + "/ZEMRA/" + held, holdFor);
                disk->appeared = [&](const QString& path) {
                    if (path.endsWith('/' + held))
                        holder.waitTillItHolds();
                };
                // Held past the save's patience, and let go as the save is undone.
                disk->undoing = [&] { holder.letGo(); };
                // A file that is there before the save is held from the start; one that comes
                // later is waited for in appeared.
                if (QFile::exists(office.root() + "/ZEMRA/" + held))
                    holder.waitTillItHolds();
                if (holdFor < dbf::Disk::patience || held.endsWith(".spare")) {
                    save();
                    EXPECT_THAT(lines(regions, &tbregion::regcode), ElementsAre("R2"));
                } else {
                    try {
                        save();
                        ADD_FAILURE() << "saved";
                    } catch (const dbf::Error& error) {
                        EXPECT_EQ(office.drive.shownInMessage(error.what()),
                                  "Cannot write \\ZEMRA\\" + held
                                      + "\nAnother program is using this file. Try again in a moment.");
                    }
                    EXPECT_TRUE(office.files("ZEMRA") == before);
                }
                // Both functions refer to holder, which ends with this block, while the disk is
                // used again below.
                disk->appeared = [](const QString&) {};
                disk->undoing = [] {};
            }
            if (holdFor > dbf::Disk::patience) {
                save();
                EXPECT_THAT(lines(regions, &tbregion::regcode), ElementsAre("R2"));
            }
            std::vector<QString> names, namesBefore;
            std::ranges::copy(std::views::keys(office.files("ZEMRA")), std::back_inserter(names));
            std::ranges::copy(std::views::keys(before), std::back_inserter(namesBefore));
            EXPECT_EQ(names, namesBefore) << "something was left lying about";
        }
}
#endif

// A drive that may not be written in says so at once: it is no lock that another program holds.
TEST(Store, SaysAtOnceThatADriveMayNotBeWritten) {
    TestOffice office;
    office.add(office.tables.regmst, {{"R1", "NORTH"}});
    const QString data = office.root() + "/ZEMRA";
    try {
        // Mounts the folder over itself as read-only. The argument sh becomes $0, so that the
        // folder is $1.
        outputOf("/bin/sh", {"-c", R"(mount --bind -o ro "$1" "$1")", "sh", data});
    } catch (const dbf::Error& error) {
        GTEST_SKIP() << "A read-only mount needs the right to mount: " << error.what();
    }
    // Declared after office, so the mount is undone before the office is destroyed, and also when
    // the test returns early.
    const auto unmount = qScopeGuard([&] { outputOf("/bin/sh", {"-c", R"(umount "$1")", "sh", data}); });
    QElapsedTimer clock;
    clock.start();
    try {
        office.add(office.tables.regmst, {{"R2", "SOUTH"}});
        ADD_FAILURE() << "saved";
    } catch (const dbf::Error& error) {
        EXPECT_EQ(office.drive.shownInMessage(error.what()),
                  "Cannot write in \\ZEMRA\\\nThe disk may be full or read-only.");
    }
    EXPECT_LT(clock.elapsed(), 30'000) << "it waited as for a lock that another program holds";
    EXPECT_THAT(lines(office.tables.regmst, &tbregion::regcode), ElementsAre("R1"));
}

TEST(Transaction, TwoProgramsTakeTurnsAndSeeEachOthersRows) {
    TestOffice office;
    // Each thread opens an office of its own on the shared folder, as two programs would.
    const auto numberFifty = [root = office.root()] {
        Office own(root, std::make_shared<HastyDisk>());
        for (int i = 0; i < 50; ++i)
            own.transact([&](Transaction& transaction) {
                // The number comes from the rows seen inside the transaction: with 7 rows there
                // the next is 8. If both threads could read the same rows, a number would come
                // twice and the count from 1 to 100 below would break.
                const auto log = transaction.edit(own.tables.epdtlg);
                log.append({.newexp = std::ssize(log.all()) + 1});
            });
    };
    { const std::jthread one(numberFifty), other(numberFifty); }
    int expected = 0;
    for (const tbepdtlg& row : office.tables.epdtlg.rows())
        EXPECT_EQ(row.newexp, ++expected);
    EXPECT_EQ(expected, 100);
}

// A screen's rows stay mapped while the table changes under them; on Windows a mapped file can be neither cut
// short nor, unless opened to allow it, renamed.
TEST(Transaction, ReplacesAndUndoesATableThatAReaderStillHolds) {
    TestOffice office;
    const Table<tbregion>& regions = office.tables.regmst;
    office.add(regions, {{"R1", "NORTH"}});
    const List<tbregion> held = regions.all();
    for (const char* code : {"R2", "R3"})
        office.transact([&](Transaction& transaction) {
            transaction.create(regions);
            transaction.append(regions, {code, "SOUTH"});
        });
    const List<tbregion> alsoHeld = regions.all();
    const auto before = office.files("ZEMRA");
    // Enough rows to reach the disk before the commit, which never comes.
    EXPECT_THROW(office.transact([&](Transaction& transaction) {
        for (int row = 0; row < 40'000; ++row)
            transaction.append(regions, {"R9", "WEST"});
        throw dbf::Error("The clerk gives up.");
    }),
                 dbf::Error);

    // The list still shows R1 although its table has been replaced twice, so the old file was not
    // written over.
    EXPECT_EQ(held[0].regcode.str(), "R1");
    EXPECT_THAT(lines(regions, &tbregion::regcode), ElementsAre("R3"));
    EXPECT_EQ(alsoHeld.size(), 1);
    EXPECT_FALSE(QFile::exists(office.root() + "/ZEMRA/zemra.journal"));
    const auto after = office.files("ZEMRA");
    EXPECT_EQ(after.size(), before.size());
}

TEST(Transaction, ALockLeftByADeadProgramBlocksNoOne) {
    TestOffice office;
    const QByteArray ofDeadProcess = "4194000\nzemra\n" + QSysInfo::machineHostName().toUtf8() + '\n';
    // The first lock names a process, a program and this machine; the second is empty. Neither may
    // stop the save, so two rows are there at the end, one from each pass.
    for (const QByteArray& lock : {ofDeadProcess, QByteArray()}) {
        writeFile(office.root() + "/ZEMRA/zemra.lock", lock);
        office.add(office.tables.regmst, {{"01", "NORTH"}});
    }
    EXPECT_EQ(office.tables.regmst.all().size(), 2);
}

} // namespace
} // namespace zemra::test
