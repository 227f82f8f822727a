// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <khostsettings.h>
#include <krti18n.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

// Checks how the interface language is chosen and how the translation files for it are found. The
// language tests set the UiLanguage host setting and read it back through language(), whose second
// argument decides whether that setting counts or just the system's language. The file test builds
// a folder tree of its own and passes the language in, so it does not depend on the setting.
class TestKrtI18n : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void language_data();
    void language();
    void systemLanguageUnlessTheInterfaceOneIsAsked();
    void findsTheFilesOfTheLanguage_data();
    void findsTheFilesOfTheLanguage();
};

void TestKrtI18n::cleanup()
{
    // The setting is static and would otherwise reach the next test, where
    // systemLanguageUnlessTheInterfaceOneIsAsked() first needs it unset.
    KHostSettings::reset(KHostSettings::UiLanguage);
}

void TestKrtI18n::language_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("expected");

    QTest::newRow("full") << "zh_CN" << int(krt::i18n::LangFull) << "zh_CN";
    // Case and separator are normalised: "zh-cn" becomes "zh_CN".
    QTest::newRow("full from a tag") << "zh-cn" << int(krt::i18n::LangFull) << "zh_CN";
    QTest::newRow("short") << "zh_CN" << int(krt::i18n::LangShort) << "zh";
    QTest::newRow("tag") << "zh_CN" << int(krt::i18n::LangBcp47) << "zh-CN";
    // No territory is made up for a bare language.
    QTest::newRow("language without territory") << "de" << int(krt::i18n::LangFull) << "de";
    QTest::newRow("format value 1") << "en_US" << 1 << "en_US";
    // The C and POSIX locales name no language, so they come out as US English, with or without an
    // encoding suffix.
    QTest::newRow("C") << "C" << int(krt::i18n::LangFull) << "en_US";
    QTest::newRow("C.UTF-8") << "C.UTF-8" << int(krt::i18n::LangFull) << "en_US";
    QTest::newRow("POSIX") << "POSIX" << int(krt::i18n::LangFull) << "en_US";
    QTest::newRow("British English") << "en_GB" << int(krt::i18n::LangFull) << "en_GB";
}

void TestKrtI18n::language()
{
    QFETCH(QString, setting);
    QFETCH(int, format);
    KHostSettings::setValue(KHostSettings::UiLanguage, setting);

    QTEST(krt::i18n::language(krt::i18n::LangFormat(format), true), "expected");
}

void TestKrtI18n::systemLanguageUnlessTheInterfaceOneIsAsked()
{
    const QString system = krt::i18n::language(krt::i18n::LangFull, false);
    const QString systemName = QLocale::system().name();
    // The expected value is worked out from QLocale by the same rule: "C" counts as English, and
    // otherwise the part before the underscore is used, so "de_DE" gives "de".
    const QString systemBare = systemName == QLatin1String("C") ? QStringLiteral("en")
                                                                 : systemName.section(QLatin1Char('_'), 0, 0).toLower();
    QCOMPARE(system.section(QLatin1Char('_'), 0, 0), systemBare);
    // With no setting, asking for the interface language gives the system's.
    QCOMPARE(krt::i18n::language(krt::i18n::LangFull, true), system);

    // No real system reports this language, so the two results below cannot agree by chance. It
    // also shows that an unknown code is passed through as it stands.
    KHostSettings::setValue(KHostSettings::UiLanguage, QStringLiteral("xx_YY"));
    QCOMPARE(krt::i18n::language(krt::i18n::LangFull, true), QStringLiteral("xx_YY"));
    QCOMPARE(krt::i18n::language(krt::i18n::LangFull, false), system);
}

void TestKrtI18n::findsTheFilesOfTheLanguage_data()
{
    QTest::addColumn<QStringList>("folders"); // language folders that hold the file
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected"); // folders of the paths found, best first

    const QStringList both{"zh_CN", "en_US"};
    // The English folder exists too but is not added as a second choice for Chinese.
    QTest::newRow("own folder") << both << "zh_CN" << QStringList{"zh_CN"};
    // A territory without a folder falls back to the folder of the bare language.
    QTest::newRow("bare language") << QStringList{"zh"} << "zh_TW" << QStringList{"zh"};
    QTest::newRow("US English") << both << "en_US" << QStringList{"en_US"};
    // Any English falls back to en_US, as these rows show for en_GB, en_AU and plain en.
    QTest::newRow("British English") << both << "en_GB" << QStringList{"en_US"};
    QTest::newRow("Australian English") << both << "en_AU" << QStringList{"en_US"};
    QTest::newRow("English without territory") << both << "en" << QStringList{"en_US"};
    // The fallback comes after the exact match and does not replace it, so the order of the result
    // matters.
    QTest::newRow("British folder first") << QStringList{"en_GB", "en_US"} << "en_GB"
                                          << QStringList{"en_GB", "en_US"};
    // A language with no files gives an empty list, not the English files.
    QTest::newRow("no files of the language") << both << "de_DE" << QStringList{};
}

void TestKrtI18n::findsTheFilesOfTheLanguage()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    QTemporaryDir mui;
    QVERIFY(mui.isValid());
    for (const QString &folder : folders) {
        QVERIFY(QDir(mui.path()).mkpath(folder));
        // An empty file is enough, as the lookup is tested by where the file is and not by what it
        // holds.
        QFile file(mui.filePath(folder + QStringLiteral("/vantile.qm")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QStringList found;
    // The temporary path differs on each run, so only the folder is compared:
    // ".../en_US/vantile.qm" gives "en_US".
    for (const QString &path : krt::i18n::getFilePaths(mui.path(), QStringLiteral("vantile.qm"), language))
        found.append(QFileInfo(path).dir().dirName());
    QCOMPARE(found, expected);
}

QTEST_GUILESS_MAIN(TestKrtI18n)
#include "tst_krti18n.moc"
