/*
 * Builds the installation's settings by laying zemra.ini of the data folder over the text built
 * into the program. Settings::read looks up each key through value, and the six text settings pass
 * on through text, which tidies and checks them. A bad setting or an unreadable file ends in
 * dbf::Error.
 */
#include "data/settings.h"

#include "dbf/error.h"

#include <QFileInfo>
#include <QSettings>

namespace zemra {
namespace {

constexpr int longestSetting = 6;

// The build puts the text of the shipped zemra.ini here, so that the program is one file.
constexpr const char* shippedFile =
#include "shipped_settings.inc"
    ;

// The key must equal all that stands before the first '=', blanks included; the value may itself
// contain '='.
QString shipped(const QString& key) {
    for (const QString& line : QString(shippedFile).split('\n'))
        if (line.section('=', 0, 0) == key)
            return line.section('=', 1).trimmed();
    return {};
}

} // namespace

Settings Settings::read(const dbf::Folder& dataFolder) {
    const QString name = "zemra.ini";
    const QFileInfo file(dataFolder.pathOf(name));
    const QSettings own(file.filePath(), QSettings::IniFormat);
    const auto value = [&](const QString& key) { return own.value("installation/" + key, shipped(key)); };
    const auto text = [&](const QString& key) {
        // A key that the file leaves empty does not fall back to its shipped value: it arrives
        // here empty and throws.
        QString setting = value(key).toString().trimmed().toUpper();
        if (setting.isEmpty() || setting.size() > longestSetting)
            throw dbf::Error(
                QString("The setting %1 in %2 must have one to six characters.").arg(key, dataFolder.shown(name)));
        return setting;
    };

    Settings settings{.headOffice = value("head_office").toBool(),
                      .headOfficeCode = text("head_office_code"),
                      .regionCode = text("region_code"),
                      .districtCode = text("district_code"),
                      .instituteCode = text("institute_code"),
                      .user = text("user"),
                      .firstPassword = text("first_password")};
    // Without this check an unreadable file would pass for a missing one, and shipped values would
    // be used unnoticed.
    if (own.status() != QSettings::NoError || (file.exists() && !file.isReadable()))
        throw dbf::Error("Cannot read the settings in " + dataFolder.shown(name));
    return settings;
}

} // namespace zemra
