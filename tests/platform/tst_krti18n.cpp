// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <khostsettings.h>
#include <krti18n.h>

#include <QLocale>
#include <QtTest>

class TestKrtI18n : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void language_data();
    void language();
    void systemLanguageUnlessTheInterfaceOneIsAsked();
};

void TestKrtI18n::cleanup()
{
    KHostSettings::reset(KHostSettings::UiLanguage);
}

void TestKrtI18n::language_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("expected");

    QTest::newRow("full") << "zh_CN" << int(krt::i18n::LangFull) << "zh_CN";
    QTest::newRow("full from a tag") << "zh-cn" << int(krt::i18n::LangFull) << "zh_CN";
    QTest::newRow("short") << "zh_CN" << int(krt::i18n::LangShort) << "zh";
    QTest::newRow("tag") << "zh_CN" << int(krt::i18n::LangBcp47) << "zh-CN";
    QTest::newRow("language without territory") << "de" << int(krt::i18n::LangFull) << "de";
    QTest::newRow("format value 1") << "en_US" << 1 << "en_US";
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
    QCOMPARE(system.section(QLatin1Char('_'), 0, 0), QLocale::system().name().section(QLatin1Char('_'), 0, 0).toLower());
    QCOMPARE(krt::i18n::language(krt::i18n::LangFull, true), system);

    KHostSettings::setValue(KHostSettings::UiLanguage, QStringLiteral("xx_YY"));
    QCOMPARE(krt::i18n::language(krt::i18n::LangFull, true), QStringLiteral("xx_YY"));
    QCOMPARE(krt::i18n::language(krt::i18n::LangFull, false), system);
}

QTEST_GUILESS_MAIN(TestKrtI18n)
#include "tst_krti18n.moc"
