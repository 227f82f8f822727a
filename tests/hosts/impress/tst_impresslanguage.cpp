// SPDX-FileCopyrightText: 2027 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kimpresslanguage.h>

#include <khostsettings.h>
#include <krti18n.h>

#include <QTemporaryDir>
#include <QtTest>

// Which language the plug-in speaks inside Impress: LibreOffice's interface language,
// unless the user names one in the host options. Run on a Chinese system, so that
// LibreOffice's English shows.
class TestImpressLanguage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row, also after a failed one, so that one row's options
    // do not reach the next.
    void cleanup();
    void followsLibreOfficeUnlessTheUserChose_data();
    void followsLibreOfficeUnlessTheUserChose();
};

void TestImpressLanguage::cleanup()
{
    KHostSettings::reset(KHostSettings::UiLanguage);
    qunsetenv("VANTILE_UI_LANGUAGE");
    // The row's settings file went with its temporary folder when the test function returned, so
    // no path is named here.
    KHostSettings::loadFile(QString());
}

void TestImpressLanguage::followsLibreOfficeUnlessTheUserChose_data()
{
    QTest::addColumn<QString>("office");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("settingsFile");
    QTest::addColumn<QString>("expected");
    // Empty expected: the system's language, as without LibreOffice's word.
    QTest::newRow("English LibreOffice") << "en-US" << "" << "" << "en_US";
    // LibreOffice joins language and territory with a hyphen, the plug-in with an underscore.
    QTest::newRow("Chinese LibreOffice") << "zh-CN" << "" << "" << "zh_CN";
    QTest::newRow("a language without a territory") << "en" << "" << "" << "en";
    QTest::newRow("LibreOffice names none") << "" << "" << "" << "";
    QTest::newRow("the user's option in the environment") << "en-US" << "zh_CN" << "" << "zh_CN";
    // The file names another language than LibreOffice, so the row shows which of the two wins.
    QTest::newRow("the user's option in the settings file") << "zh-CN" << "" << "en_GB" << "en_GB";
    // The two spaces do reach the environment, as the test skips only an empty text; adopt() has
    // to see them as no choice and take zh-CN.
    QTest::newRow("a blank option is none") << "zh-CN" << "  " << "" << "zh_CN";
}

void TestImpressLanguage::followsLibreOfficeUnlessTheUserChose()
{
    QFETCH(QString, office);
    QFETCH(QString, environment);
    QFETCH(QString, settingsFile);
    QFETCH(QString, expected);
    // Read before the row sets anything, as this is what a row with an empty expectation must
    // still give after adopt().
    const QString systems = krt::i18n::language();
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (!environment.isEmpty())
        qputenv("VANTILE_UI_LANGUAGE", environment.toUtf8());
    if (!settingsFile.isEmpty()) {
        const QString path = dir.filePath(QStringLiteral("vantile-host.conf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("ui_language=" + settingsFile.toUtf8() + "\n");
        // Closing writes out the buffered line, such as "ui_language=en_GB", before loadFile()
        // reads it.
        file.close();
        QVERIFY(KHostSettings::loadFile(path));
    }
    // Comes after both options are in place, since it has to weigh them against LibreOffice's
    // language.
    KImpressLanguage::adopt(office);
    QCOMPARE(krt::i18n::language(), expected.isEmpty() ? systems : expected);
}

QTEST_GUILESS_MAIN(TestImpressLanguage)
#include "tst_impresslanguage.moc"
