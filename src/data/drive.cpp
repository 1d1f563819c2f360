#include "data/drive.h"

#include "dbf/disk.h"
#include "dbf/error.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace zemra {
namespace {

// The copy appears whole or not at all: it is written beside the target and then given its name. The disk waits for
// a program that holds the new file a moment, as a virus scanner does. Empty, or why it could not be copied.
QString copyFile(dbf::Disk& disk, const QString& from, const QString& to) {
    QFile source(from);
    const QByteArray bytes = source.open(QFile::ReadOnly) ? source.readAll() : QByteArray();
    if (source.error() != QFile::NoError)
        return source.errorString();
    if (QFile present(to);
        present.size() == bytes.size() && present.open(QFile::ReadOnly) && present.readAll() == bytes)
        return {};
    const QString draft = to + ".part";
    try {
        disk.write(draft, 0, std::string_view(bytes.constData(), bytes.size()));
        disk.truncate(draft, bytes.size());
        disk.sync(draft);
        disk.rename(draft, to);
        return {};
    } catch (const dbf::Error& error) {
        disk.tryRemove(draft);
        // The file is named in the message already.
        return QString(error.what()).section('\n', 1);
    }
}

// Workbooks go to C:\QVTMP whichever drive holds the data. A root that is a folder, as for a trial, keeps them in it,
// and messages name that folder in full: whoever looks for a workbook must find it where they are told.
dbf::Folder scratchFolder(const dbf::Folder& root) {
#ifdef Q_OS_WIN
    if (QDir(root.path()).isRoot())
        return {"C:/QVTMP", "C:\\QVTMP\\"};
#endif
    const QString path = root.pathOf("QVTMP");
    return {path, QDir::toNativeSeparators(path + '/')};
}

// A folder's path in a message, with either separator and without the closing one.
QString patternOf(const dbf::Folder& folder) {
    QString base = QDir::toNativeSeparators(folder.path());
    while (base.endsWith('/') || base.endsWith('\\'))
        base.chop(1);
    QStringList parts = base.split(QRegularExpression(R"([/\\])"));
    for (QString& part : parts)
        part = QRegularExpression::escape(part);
    return parts.join(R"([/\\])");
}

} // namespace

Drive::Drive(const QString& rootPath)
    : root(QDir(rootPath).absolutePath(), "\\"), mdirname(root.child("ZEMRA")), photos(mdirname.child("PHOTO")),
      mdirboard(root.child("DEVORIZO")), photosOut(mdirboard.child("PHOTO")), mdirimptmp(root.child("KELIMPORT")),
      mdirtemp(root.child("KELTEMP")), scratch(scratchFolder(root)) {}

QString Drive::defaultRoot() {
    const QString chosen = qEnvironmentVariable("ZEMRA_ROOT");
    return chosen.isEmpty() ? QDir("/").absolutePath() : chosen;
}

QString Drive::shownInMessage(const QString& message) const {
#ifdef Q_OS_WIN
    constexpr auto caseOfNames = QRegularExpression::CaseInsensitiveOption;
#else
    constexpr auto caseOfNames = QRegularExpression::NoPatternOption;
#endif
    // A path stands at the start of the message or after a blank, so that "and/or" is left alone. Either separator
    // may stand in it, and on Windows a name in any case. The workbooks' folder is tried first: it may lie in the root.
    const QRegularExpression path(
        QString(R"((?<!\S)(?:%1([/\\]\S*)|%2([/\\]\S*)))").arg(patternOf(scratch), patternOf(root)), caseOfNames);
    const QString scratchShown = scratch.shown().chopped(1);
    const QChar scratchSeparator = scratch.shown().back();
    QString shown = message;
    for (qsizetype from = 0;;) {
        const QRegularExpressionMatch match = path.match(shown, from);
        if (!match.hasMatch())
            break;
        const bool inScratch = match.capturedStart(1) >= 0;
        const QString named =
            inScratch ? scratchShown + QString(match.captured(1)).replace('\\', '/').replace('/', scratchSeparator)
                      : QString(match.captured(2)).replace('/', '\\');
        shown.replace(match.capturedStart(), match.capturedLength(), named);
        from = match.capturedStart() + named.size();
    }
    return shown;
}

void Drive::createFolders() const {
    for (const dbf::Folder* folder : {&mdirtemp, &mdirboard, &photosOut, &mdirimptmp, &scratch, &photos})
        folder->create();
}

QString Drive::picture(const QString& storedPath) const {
    const QString name = storedPath.mid(photos.shown().size());
    if (!storedPath.startsWith(photos.shown(), Qt::CaseInsensitive) || !dbf::Folder::isPlainName(name))
        return {};
    const QString path = photos.pathOf(name);
    return QFileInfo(path).isFile() ? path : QString();
}

void Drive::copyPhotographsOut(const Progress& progress) const {
    // One patience for the whole copy, so that a folder that a sync client holds does not keep the clerk for long.
    dbf::Disk disk;
    // Listed once: asking the folder name by name would list it anew after every copy.
    QHash<QString, QString> present;
    for (const QString& name : QDir(photosOut.path()).entryList(QDir::Files, QDir::Unsorted))
        present.insert(name.toLower(), name);
    QStringList failed;
    QString firstReason;
    for (QDirIterator files(photos.path(), {"*.jpg"}, QDir::Files); files.hasNext();) {
        const QString from = files.next();
        const QString name = present.value(files.fileName().toLower(), files.fileName());
        progress.report([&] { return "Copying Photographs .... " + name; });
        if (const QString reason = copyFile(disk, from, photosOut.path() + '/' + name); !reason.isEmpty()) {
            if (failed.isEmpty())
                firstReason = reason;
            failed << name;
        }
    }
    if (!failed.isEmpty())
        throw dbf::Error(QString("Cannot copy %1 of the photographs into %2\nThe first is %3. %4")
                             .arg(QString::number(failed.size()), photosOut.shown(), failed.first(), firstReason));
}

} // namespace zemra
