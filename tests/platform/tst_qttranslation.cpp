// SPDX-FileCopyrightText: 2027 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kqttranslation.h>

#include <khostsettings.h>

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>
#include <QtTest>

// Qt's own words on a host's windows (the sign-in box's OK and Cancel) in the host's
// interface language, while the host holds them.
class TestQtTranslation : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, and a skip here skips them all.
    void initTestCase();
    void cleanup();
    void standardButtonsSpeakTheHostsLanguage_data();
    void standardButtonsSpeakTheHostsLanguage();
    void englishAgainOnceGone();
};

namespace {

// The box is built anew on each call, so its texts come from the translations in force at that
// moment.
QStringList standardButtonTexts()
{
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    return {box.button(QDialogButtonBox::Ok)->text(), box.button(QDialogButtonBox::Cancel)->text()};
}

} // namespace

void TestQtTranslation::initTestCase()
{
    const QString chinese = QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_zh_CN.qm");
    if (!QFileInfo(chinese).isFile())
        QSKIP("Qt's translations are not installed (qttranslations5-l10n; scripts/deps.sh installs it)");
}

void TestQtTranslation::cleanup()
{
    // Runs after each data row, even a failed one, so its language cannot leak into the next.
    KHostSettings::reset(KHostSettings::UiLanguage);
}

void TestQtTranslation::standardButtonsSpeakTheHostsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Chinese") << "zh_CN" << QStringList{QStringLiteral("确定"), QStringLiteral("取消")};
    QTest::newRow("Chinese as LibreOffice names it") << "zh-CN" << QStringList{QStringLiteral("确定"), QStringLiteral("取消")};
    // 確 differs from the 确 of the mainland rows, so falling back to zh_CN would fail here.
    QTest::newRow("Chinese of Taiwan") << "zh_TW" << QStringList{QStringLiteral("確定"), QStringLiteral("取消")};
    QTest::newRow("English, Qt's own") << "en_US" << QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")};
    // Without a translation the buttons keep the English source texts.
    QTest::newRow("a language Qt has no words for") << "xx_YY" << QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")};
}

void TestQtTranslation::standardButtonsSpeakTheHostsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    KHostSettings::setValue(KHostSettings::UiLanguage, language);
    // The language is set before the object is made. It needs a name to live until the comparison;
    // an unnamed temporary would be gone at the semicolon.
    const KQtTranslation translation;
    QCOMPARE(standardButtonTexts(), expected);
}

void TestQtTranslation::englishAgainOnceGone()
{
    // Read before the language is set, as the state to return to.
    const QStringList english = standardButtonTexts();
    KHostSettings::setValue(KHostSettings::UiLanguage, QStringLiteral("zh_CN"));
    {
        // The inner block ends the object's life, and the comparison after it must find the old
        // texts although the setting still says zh_CN.
        const KQtTranslation translation;
        QVERIFY(standardButtonTexts() != english);
    }
    QCOMPARE(standardButtonTexts(), english);
}

// The button box is a widget, so this test needs a full QApplication.
QTEST_MAIN(TestQtTranslation)
#include "tst_qttranslation.moc"
