/*
 * Reads and writes single settings through the profile functions, turning a SettingKey's Latin-1
 * text into QStrings; the reads by path take a new snapshot of the file and pass it to the
 * snapshot overloads.
 */
#include "storage/Settings.h"

#include "model/Numbers.h"
#include "storage/ProfileFile.h"

namespace tess {

QString ReadSetting(const QString &settingsPath, const SettingKey &s) { return ReadSetting(ProfileSnapshot(settingsPath), s); }

QString ReadSetting(const ProfileSnapshot &settings, const SettingKey &s)
{
    return settings.read(QString::fromLatin1(s.section), QString::fromLatin1(s.key), QString::fromLatin1(s.def),
                         s.capacity);
}

bool WriteSetting(const QString &settingsPath, const SettingKey &s, const QString &value)
{
    return ProfileWrite(settingsPath, QString::fromLatin1(s.section), QString::fromLatin1(s.key), value);
}

double ReadNumberSetting(const QString &settingsPath, const SettingKey &s)
{
    return ReadNumberSetting(ProfileSnapshot(settingsPath), s);
}

double ReadNumberSetting(const ProfileSnapshot &settings, const SettingKey &s)
{
    QString v = ReadSetting(settings, s);
    // Inner spaces go too, so "7 000" is read as 7000 rather than 7.
    v.remove(u' ');
    return LeadingNumber(v);
}

} // namespace tess
