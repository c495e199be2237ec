#pragma once
// The settings file TESSERAM.INI: every setting the program reads or writes.
#include <QString>

namespace tess {

struct SettingKey {
    const char *section;
    const char *key;
    const char *def; // given when the file, section or key is missing
    int capacity;    // read capacity in bytes, terminator included
};

namespace settings {
inline constexpr SettingKey LanguageMode{"Language", "Mode", "Japanese", 10};
inline constexpr SettingKey AutoCloseMode{"AutoClose", "Mode", "", 5};
inline constexpr SettingKey WindowTop{"WindowPosition", "Top", "100", 10};
inline constexpr SettingKey WindowLeft{"WindowPosition", "Left", "100", 10};
inline constexpr SettingKey WindowWidth{"WindowPosition", "Width", "7000", 10};
inline constexpr SettingKey WindowHeight{"WindowPosition", "Height", "5000", 10};
inline constexpr SettingKey TextFontSize{"TextFont", "Size", "11", 10};
inline constexpr SettingKey TextFontSizePos{"TextFont", "SizePos", "6", 3};
// The folder of the last export; empty until something has been exported.
inline constexpr SettingKey ExportFolder{"Export", "ExportFolder", "", 4096};
// "YES": Undo steps back through many edits and Redo forward; else the one-level snapshot.
inline constexpr SettingKey UndoHistoryMode{"Undo", "History", "", 5};
// "YES" once the starter tables have been offered to this data folder: a user who deleted
// them does not get them back at the next start.
inline constexpr SettingKey StarterTables{"Character", "StarterTables", "", 5};
// The canvas's block width in pixels; the height is twice that.
inline constexpr SettingKey ZoomWidth{"View", "Zoom", "10", 10};
// "YES" draws each block's glyph on the canvas; anything else leaves colours only.
inline constexpr SettingKey ShowCharacters{"View", "ShowCharacters", "", 5};
// The tracing picture over the canvas: its file, and its opacity in percent (25, 50 or 75).
inline constexpr SettingKey TracingFile{"Tracing", "File", "", 4096};
inline constexpr SettingKey TracingOpacity{"Tracing", "Opacity", "50", 4};
} // namespace settings

class ProfileSnapshot;

QString ReadSetting(const QString &settingsPath, const SettingKey &setting);
// From a settings file read once, for a reader of several settings.
QString ReadSetting(const ProfileSnapshot &settings, const SettingKey &setting);
// Settings writes are silent for the user; the result is only for tests and logs.
bool WriteSetting(const QString &settingsPath, const SettingKey &setting, const QString &value);

// A numeric setting: spaces stripped, leading number, 0 when not a number.
double ReadNumberSetting(const QString &settingsPath, const SettingKey &setting);
double ReadNumberSetting(const ProfileSnapshot &settings, const SettingKey &setting);

inline const QString kJapanese = QStringLiteral("Japanese");
inline const QString kEnglish = QStringLiteral("English");
inline const QString kAutoCloseOn = QStringLiteral("YES");
inline const QString kUndoHistoryOn = QStringLiteral("YES");
inline const QString kShowCharactersOn = QStringLiteral("YES");

// Exactly "Japanese" selects Japanese; anything else English.
inline QString LanguageFromSetting(const QString &value) { return value == kJapanese ? kJapanese : kEnglish; }

// The two settings that the program keeps copies of.
struct Modes {
    QString LanguageMode = kJapanese;
    QString AutoCloseMode;
    QString UndoHistoryMode;

    bool japanese() const { return LanguageMode == kJapanese; }
    // Dialogs close themselves after a file operation only for exactly "YES".
    bool autoClose() const { return AutoCloseMode == kAutoCloseOn; }
    bool undoHistory() const { return UndoHistoryMode == kUndoHistoryOn; }
};

} // namespace tess
