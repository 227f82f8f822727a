// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "khostsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QReadWriteLock>
#include <QSettings>
#include <QStandardPaths>
#include <QtGlobal>

namespace {

// Renderer workers read settings while the host's thread may set them.
QReadWriteLock &tableLock()
{
    // A function-local static is built on first use, in a thread-safe way, so settings can be read
    // even while other globals are still being constructed. This one lock guards both tables
    // below.
    static QReadWriteLock lock;
    return lock;
}

// Hands out the table itself, so a caller holds tableLock() for as long as it uses the reference
// or an iterator into it.
QHash<QByteArray, QVariant> &explicitValues()
{
    static QHash<QByteArray, QVariant> values;
    return values;
}

QHash<QByteArray, QVariant> &fileValues()
{
    static QHash<QByteArray, QVariant> values;
    return values;
}

} // namespace

namespace KHostSettings {

// The lock is held through the whole search and the result is returned by value, so it stays valid
// after a later change. Keys match exactly in both tables; just the environment name is
// upper-cased, so deck_slides is looked up as VANTILE_DECK_SLIDES.
QVariant value(const char *key, const QVariant &fallback)
{
    const QReadLocker locker(&tableLock());
    // constFind and constEnd don't detach the hash, which matters because other readers may hold
    // the read lock at the same time.
    const auto found = explicitValues().constFind(key);
    if (found != explicitValues().constEnd())
        return found.value();
    const QByteArray variable = "VANTILE_" + QByteArray(key).toUpper();
    // A variable that is set but empty counts as set: it yields an empty string and hides the
    // file's value.
    if (qEnvironmentVariableIsSet(variable.constData()))
        return qEnvironmentVariable(variable.constData());
    return fileValues().value(key, fallback);
}

QString invalidValue(const char *key, const QString &expected)
{
    // The four texts go into one arg() call, so a "%1" inside the user's value is printed as it
    // stands. value() takes the lock itself, so don't call this with the write lock held.
    return QStringLiteral("the host option %1 (VANTILE_%2) must be %3, not \"%4\"")
        .arg(QLatin1String(key), QString::fromLatin1(QByteArray(key).toUpper()), expected, value(key).toString());
}

namespace {

// The option as `parse` reads its trimmed text, or the fallback when it is not set; false,
// with an error saying what it must be, when `parse` refuses it.
template <typename T, typename Parse>
bool readOption(const char *key, T fallback, T *result, QString *error, const QString &expected, Parse parse)
{
    // Asked without a fallback, so an invalid QVariant means unset. An empty environment variable
    // is still valid here and is passed to the parser, which refuses it.
    const QVariant setting = value(key);
    if (!setting.isValid()) {
        *result = fallback;
        return true;
    }
    // The parser may write to *result before it refuses, so the result counts only when true is
    // returned.
    if (parse(setting.toString().trimmed(), result))
        return true;
    *error = invalidValue(key, expected);
    return false;
}

} // namespace

bool integer(const char *key, qint64 fallback, qint64 minimum, qint64 maximum, qint64 *result, QString *error)
{
    return readOption(key, fallback, result, error,
                      QStringLiteral("a whole number from %1 to %2").arg(minimum).arg(maximum),
                      [minimum, maximum](const QString &text, qint64 *number) {
                          bool ok = false;
                          *number = text.toLongLong(&ok);
                          // Text such as "1.5" or a number too big for qint64 already leaves ok
                          // false; the range is checked after that.
                          return ok && *number >= minimum && *number <= maximum;
                      });
}

bool number(const char *key, double fallback, double minimum, double maximum, double *result, QString *error)
{
    return readOption(key, fallback, result, error, QStringLiteral("a number from %1 to %2").arg(minimum).arg(maximum),
                      [minimum, maximum](const QString &text, double *number) {
                          bool ok = false;
                          *number = text.toDouble(&ok);
                          // Written so that NaN, which compares false with everything, is refused too.
                          return ok && *number >= minimum && *number <= maximum;
                      });
}

bool flag(const char *key, bool fallback, bool *result, QString *error)
{
    // QVariant's own conversion takes every text but "", "0" and "false" as true, so "no"
    // would turn the option on.
    return readOption(key, fallback, result, error, QStringLiteral("true or false (yes or no, on or off, 1 or 0)"),
                      [](const QString &text, bool *on) {
                          // A bool passed to setValue() arrives as "true" or "false", so it takes
                          // the same path as typed text.
                          const QString word = text.toLower();
                          for (const char *yes : {"true", "yes", "on", "1"}) {
                              if (word == QLatin1String(yes)) {
                                  *on = true;
                                  return true;
                              }
                          }
                          for (const char *no : {"false", "no", "off", "0"}) {
                              if (word == QLatin1String(no)) {
                                  *on = false;
                                  return true;
                              }
                          }
                          return false;
                      });
}

void setValue(const char *key, const QVariant &value)
{
    const QWriteLocker locker(&tableLock());
    explicitValues().insert(key, value);
}

void reset(const char *key)
{
    const QWriteLocker locker(&tableLock());
    explicitValues().remove(key);
}

QString userFilePath()
{
    // GenericConfigLocation adds no application name, so every host program gets the same path.
    // The file need not exist.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/vantile-host.conf");
}

bool loadFile(const QString &path, QString *error)
{
    // Filled without the lock and swapped in at the end, so readers aren't held up by the disk and
    // see either the old table or the complete new one.
    QHash<QByteArray, QVariant> values;
    const QFileInfo info(path);
    QString refusal;
    // A missing file passes both checks, gives no keys below and ends as an empty layer with true.
    // Exactly 1048576 bytes is still accepted.
    if (info.exists() && !info.isFile())
        refusal = QStringLiteral("the settings file %1 is not a regular file").arg(QDir::toNativeSeparators(path));
    else if (info.exists() && info.size() > MaxFileBytes)
        refusal = QStringLiteral("the settings file %1 is larger than 1 MB (%2 bytes); it is not read")
                      .arg(QDir::toNativeSeparators(path)).arg(info.size());
    if (!refusal.isEmpty()) {
        if (error)
            *error = refusal;
        const QWriteLocker locker(&tableLock());
        fileValues().clear();
        return false;
    }
    const QSettings file(path, QSettings::IniFormat);
    // Keys inside an INI section carry its name, as in limits/deck_slides, and so don't match the
    // plain key deck_slides.
    for (const QString &key : file.allKeys()) {
        // An unquoted comma makes QSettings split a value; a path may hold one.
        const QVariant value = file.value(key);
        // For example, /srv/a,b arrives as the list "/srv/a" and "b" and is stored as one string
        // again.
        values.insert(key.toUtf8(), value.type() == QVariant::StringList
                                        ? QVariant(value.toStringList().join(QLatin1Char(',')))
                                        : value);
    }
    const QWriteLocker locker(&tableLock());
    fileValues() = values;
    return true;
}

} // namespace KHostSettings
