#include "support/test_office.h"

#include <QDir>

#include <thread>

namespace zemra::test {
namespace {

using Files = std::map<QString, QByteArray>;
using testing::ElementsAre;

enum class Mishap { OneError, Kill, PowerCutLosingData, PowerCutLosingNames, PowerCutLosingBoth };

// Goes wrong at its n-th step, and remembers what had reached the platters by then.
class UnluckyDisk : public dbf::Disk {
public:
    UnluckyDisk(const ScratchDrive& drive, Mishap mishap, int step) : drive_(drive), mishap_(mishap), stepsLeft_(step) {
        for (const auto& [name, bytes] : drive.files())
            names_[drive.root() + '/' + name] = std::make_shared<QByteArray>(bytes);
        syncedNames_ = names_;
    }

    void write(const QString& path, int64_t offset, std::string_view bytes) override {
        if (stepsLeft_ >= 0 || mishap_ == Mishap::OneError) {
            names_.try_emplace(path, std::make_shared<QByteArray>());
            Disk::write(path, offset, stepsLeft_ == 0 ? bytes.substr(0, bytes.size() / 2) : bytes);
        }
        step();
    }
    void truncate(const QString& path, int64_t size) override {
        step();
        Disk::truncate(path, size);
    }
    void sync(const QString& path) override {
        step();
        *names_.at(path) = readFile(path);
    }
    void syncFolder(const QString& folder) override {
        step();
        const auto inFolder = [&](const auto& entry) { return QFileInfo(entry.first).path() == folder; };
        std::erase_if(syncedNames_, inFolder);
        std::ranges::copy_if(names_, std::inserter(syncedNames_, syncedNames_.end()), inFolder);
    }
    void rename(const QString& from, const QString& to) override {
        step();
        Disk::rename(from, to);
        names_[to] = names_.extract(from).mapped();
    }
    void remove(const QString& path) override {
        step();
        Disk::remove(path);
        names_.erase(path);
    }

    bool struck() const { return stepsLeft_ < 0; }

    // Leaves the drive as the machine would find it on coming back.
    void restart() const {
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

Files tablesOn(const ScratchDrive& drive) {
    Files files = drive.files();
    std::erase_if(files, [](const auto& file) { return !file.first.endsWith(".dbf"); });
    return files;
}

TEST(Transaction, LeavesEveryFileAsBeforeOrAsAfterWhicheverStepFails) {
    const auto hasty = std::make_shared<HastyDisk>();
    const ScratchDrive reference;
    Books(reference, hasty).open();
    const Files before = tablesOn(reference);
    Books(reference, hasty).work();
    const Files after = tablesOn(reference);
    EXPECT_EQ(reference.files().size(), after.size() + 1) << "only the settings lie beside the tables";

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
            if (mishap == Mishap::OneError) {
                ASSERT_TRUE(tablesOn(drive) == (toldOfSuccess ? after : before));
            }

            // The recovery is cut short in its turn, one step later each time.
            for (int recoveryStep = 0, interrupted = 1; interrupted; ++recoveryStep) {
                const auto again = std::make_shared<UnluckyDisk>(drive, mishap, recoveryStep);
                try {
                    Books(drive, again).store.settle();
                } catch (const dbf::Error&) {
                }
                interrupted = again->struck();
                again->restart();
            }
            const Files found = tablesOn(drive);
            ASSERT_TRUE(found == after || (found == before && !toldOfSuccess));

            Books(drive, hasty).open();
            ASSERT_EQ(drive.files().size(), tablesOn(drive).size() + 1) << "something was left lying about";
        }
}

TEST(Transaction, TwoProgramsTakeTurnsAndSeeEachOthersRows) {
    TestOffice office;
    const auto numberFifty = [root = office.root()] {
        Office own(root, std::make_shared<HastyDisk>());
        for (int i = 0; i < 50; ++i)
            own.transact([&](Transaction& transaction) {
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
    for (const QByteArray& lock : {ofDeadProcess, QByteArray()}) {
        writeFile(office.root() + "/ZEMRA/zemra.lock", lock);
        office.add(office.tables.regmst, {{"01", "NORTH"}});
    }
    EXPECT_EQ(office.tables.regmst.all().size(), 2);
}

} // namespace
} // namespace zemra::test
