#include "dbf/disk.h"
#include "shell/screens/program.h"
#include "support/clerk.h"

#include <QDir>
#include <QMainWindow>
#include <QMenuBar>

#include <csignal>
#include <optional>
#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

#include "ui/main_window.h"

namespace zemra::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

bool quitIsEnabled(const Clerk& clerk) {
    return clerk.window().menuBar()->actions().front()->isEnabled();
}

TEST(Login, EachRoleLogsInByKeyboardAndExitsToAClearedForm) {
    TestOffice office(sample::Stage::Masters);
    Clerk clerk(office);
    const std::vector<std::array<QString, 5>> roles{{"qh47tz", "", "qvmainsc", "txt1", "05/03/2026 09:30:15"},
                                                    {"580724", "02", "qvmainrg", "txtregname", "COASTAL"},
                                                    {"917350", "01", "qvmaindi", "txtdisname", "AMARPUR"},
                                                    {"604182", "010001", "qvmainin", "txtinscode1", "010001"}};
    for (const auto& [entryCode, officeCode, screen, box, shown] : roles) {
        clerk.logIn(entryCode, officeCode);
        EXPECT_EQ(clerk.form(), screen);
        EXPECT_EQ(clerk.text(box), shown);
        EXPECT_TRUE(quitIsEnabled(clerk));
        clerk.press("Exit");
        EXPECT_EQ(clerk.texts({"txtpassword", "txtentcode"}), "|");
        EXPECT_FALSE(quitIsEnabled(clerk));
    }
}

TEST(Login, RefusesAWrongPasswordEntryCodeOrOffice) {
    TestOffice office(sample::Stage::Masters);
    Clerk clerk(office);
    clerk.open(shell::serve);

    clerk.keys("\r");
    EXPECT_EQ(clerk.focus(), "txtpassword");
    clerk.keys("wrong\r");
    clerk.expectMessage("Error", "Invalid Password !!!", "Try Again");
    clerk.keys("knob\r111111\r");
    clerk.expectMessage("Information", "Invalid Code ....... ");
    EXPECT_FALSE(clerk.enabled("Log In"));

    const std::vector<std::array<QString, 2>> offices{
        {"580724", "Region"}, {"917350", "District"}, {"604182", "Institute"}};
    for (const auto& [entryCode, kind] : offices) {
        clerk.type("txtentcode", entryCode + "\r99\r");
        clerk.expectMessage("Information", kind + " Code Not Found ...... ");
        clerk.keys(kind == "Institute" ? "010001" : "01");
    }
    clerk.type("txtpassword", "wrong\r");
    clerk.expectMessage("Error", "Invalid Password !!!");
    EXPECT_FALSE(clerk.enabled("Log In"));
}

TEST(Login, LogInTestsAgainTheBoxesThatWerePassedBy) {
    TestOffice office(sample::Stage::Masters);
    Clerk clerk(office);
    clerk.open(shell::serve);

    clerk.keys("knob\r917350\r04");
    clerk.type("txtentcode", "580724");
    clerk.press("Log In");
    clerk.expectMessage("Information", "Region Code Not Found ...... ");

    clerk.keys("01");
    clerk.type("txtentcode", "\b");
    clerk.press("Log In");
    clerk.expectMessage("Information", "Invalid Code ....... ");
    EXPECT_EQ(clerk.form(), "qvmenu");
}

TEST(ShutDown, CopiesThePhotographsUnlessTheLatestLoginWasTheHeadOffices) {
    for (const bool headOfficeLast : {true, false}) {
        TestOffice office(sample::Stage::Masters);
        writeFile(office.drive.photos.pathOf("P1.JPG"), "new");
        writeFile(office.drive.photos.pathOf("notes.txt"), "not a picture");
        writeFile(office.drive.photosOut.pathOf("p1.jpg"), "old");
        Clerk clerk(office);
        clerk.logIn("QH47TZ");
        if (headOfficeLast) {
            clerk.press("Manyata");
            clerk.press("Region Master");
            clerk.key(Qt::Key_Q, Qt::AltModifier);
        } else {
            clerk.press("Exit");
            clerk.logIn("580724", "01");
            clerk.press("Exit");
            clerk.press("Exit");
        }
        EXPECT_EQ(clerk.form(), "");
        EXPECT_THAT(office.files("DEVORIZO/PHOTO"), ElementsAre(std::pair<const QString, QByteArray>(
                                                        "DEVORIZO/PHOTO/p1.jpg", headOfficeLast ? "old" : "new")));
    }
}

#ifdef Q_OS_WIN
// A sync client holds a photograph just copied, and it is given its name once the client lets go; held past the
// patience, the message says why, and the next quit copies it.
TEST(ShutDown, WaitsForAProgramThatHoldsAPhotographAMomentAndElseSaysSo) {
    using namespace std::chrono_literals;
    for (const auto holdFor : {1500ms, Holder::untilLetGo}) {
        TestOffice office;
        writeFile(office.drive.photos.pathOf("P1.JPG"), "picture");
        const QString draft = office.drive.photosOut.pathOf("P1.JPG.part");
        writeFile(draft, {});
        auto holder = std::make_optional<Holder>(draft, holdFor);
        holder->waitTillItHolds();
        const auto quit = [&](const QString& message) {
            Clerk clerk(office);
            clerk.open(shell::serve);
            clerk.press("Exit");
            if (!message.isEmpty())
                clerk.expectMessage("Error", message);
            EXPECT_EQ(clerk.form(), "");
        };
        if (holdFor > dbf::Disk::patience) {
            quit("Cannot copy 1 of the photographs into \\DEVORIZO\\PHOTO\\\nThe first is P1.JPG. Another program is "
                 "using this file. Try again in a moment.");
            holder.reset();
        }
        quit({});
        EXPECT_THAT(office.files("DEVORIZO/PHOTO"),
                    ElementsAre(std::pair<const QString, QByteArray>("DEVORIZO/PHOTO/P1.JPG", "picture")));
    }
}
#endif

#ifndef Q_OS_WIN
// Files may grow to `bytes` while it lives, as on a disk that is nearly full. Windows has no such limit.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*signal_)(int);
};
#endif

TEST(ShutDown, SaysSoWhenThePhotographsCannotBeCopied) {
#ifdef Q_OS_WIN
    for (const bool diskFull : {false}) {
#else
    for (const bool diskFull : {false, true}) {
#endif
        TestOffice office;
        writeFile(office.drive.photos.pathOf("P1.JPG"), "picture");
        if (diskFull)
            writeFile(office.drive.photosOut.pathOf("P1.JPG"), "old");
        else
            QDir().rmdir(office.drive.photosOut.path());
        Clerk clerk(office);
        clerk.open(shell::serve);
#ifndef Q_OS_WIN
        const FileSizeLimit nearlyFull(diskFull ? 3 : RLIM_INFINITY);
#endif
        clerk.press("Exit");
        EXPECT_THAT(clerk.takeMessage("Error"),
                    HasSubstr("photographs into \\DEVORIZO\\PHOTO\\\nThe first is P1.JPG. "));
        if (diskFull) { // the photograph sent earlier stays whole
            EXPECT_EQ(office.files("DEVORIZO/PHOTO").at("DEVORIZO/PHOTO/P1.JPG"), "old");
        }
    }
}

TEST(StartUp, WithoutTheDataFolderOnlySaysSo) {
    const QTemporaryDir drive;
    TestOffice elsewhere;
    Clerk clerk(elsewhere);
    clerk.open([&](ui::MainWindow&) { shell::qvmain(drive.path()); });
    clerk.expectMessage("Information", "The Directory ZEMRA Does not exists.");
    EXPECT_TRUE(QDir(drive.path()).isEmpty());
}

} // namespace
} // namespace zemra::test
