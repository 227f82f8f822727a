// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pages the plug-in links to: the vendor's where the build names its host, the
// project's own help pages otherwise, in the dialog's language.
#include <kmodulepath.h>
#include <servicelink.h>

#include <khostsettings.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QtTest>

namespace {

// The pages the help panel and the feedback button open; also update customerservice/
// kcustomerservicelinks.cpp and ui/kfeedbacklink.cpp if this changes.
const QStringList OwnPages{"unsatisfied.html", "invoice.html", "questions.html", "feedback.html"};

} // namespace

class TestServiceLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void linksToTheVendorOrToTheOwnPage_data();
    void linksToTheVendorOrToTheOwnPage();
    void everyLanguageHasEveryPage_data();
    void everyLanguageHasEveryPage();

private:
    // The plug-in's folder here is the test program's, where the built pages are copied.
    QString m_strMui;
};

void TestServiceLink::initTestCase()
{
    m_strMui = QFileInfo(getModuleFilePath()).absolutePath() + QStringLiteral("/mui");
    QVERIFY(!QFileInfo::exists(m_strMui));
    for (const char *language : {"zh_CN", "en_US"}) {
        const QString folder = m_strMui + QLatin1Char('/') + QLatin1String(language) + QStringLiteral("/help");
        QVERIFY(QDir().mkpath(folder));
        for (const QString &page : OwnPages)
            QVERIFY(QFile::copy(QStringLiteral(VANTILE_MUI_DIR "/%1/help/%2").arg(QLatin1String(language), page),
                                folder + QLatin1Char('/') + page));
    }
}

void TestServiceLink::cleanupTestCase()
{
    QDir(m_strMui).removeRecursively();
}

void TestServiceLink::cleanup()
{
    KHostSettings::reset(KHostSettings::UiLanguage);
}

void TestServiceLink::linksToTheVendorOrToTheOwnPage_data()
{
    QTest::addColumn<QString>("vendorHost");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("link"); // %1 is the plug-in's mui folder

    const QString path = QStringLiteral("/hc/sections/85351?api_name=");
    QTest::newRow("the vendor's help centre")
        << "help.vendor.example" << "zh_CN" << "unsatisfied.html" << "https://help.vendor.example" + path;
    QTest::newRow("own page in Chinese") << "" << "zh_CN" << "unsatisfied.html"
                                         << "file://%1/zh_CN/help/unsatisfied.html";
    QTest::newRow("own page in English") << "" << "en_US" << "questions.html" << "file://%1/en_US/help/questions.html";
    QTest::newRow("British English reads the English")
        << "" << "en_GB" << "feedback.html" << "file://%1/en_US/help/feedback.html";
    QTest::newRow("no language reads the English") << "" << "C" << "invoice.html" << "file://%1/en_US/help/invoice.html";
    QTest::newRow("a page not installed keeps its own address")
        << "" << "zh_CN" << "missing.html" << "file://%1/zh_CN/help/missing.html";
}

void TestServiceLink::linksToTheVendorOrToTheOwnPage()
{
    QFETCH(QString, vendorHost);
    QFETCH(QString, language);
    QFETCH(QString, page);
    QFETCH(QString, link);
    KHostSettings::setValue(KHostSettings::UiLanguage, language);
    const QString path = QStringLiteral("/hc/sections/85351?api_name=");
    QCOMPARE(serviceLink(vendorHost, path, page), link.arg(m_strMui));
}

void TestServiceLink::everyLanguageHasEveryPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    for (const char *language : {"zh_CN", "en_US"}) {
        for (const QString &page : OwnPages)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(language), page)))
                << QString::fromLatin1(language) << page;
    }
}

// Built beside the plug-in, in the language the page says it is in, with its style.
void TestServiceLink::everyLanguageHasEveryPage()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    const QString folder = QStringLiteral(VANTILE_MUI_DIR "/%1/help/").arg(language);
    QFile file(folder + page);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QString html = QString::fromUtf8(file.readAll());
    QVERIFY(html.contains(QStringLiteral("<html lang=\"%1\">").arg(language == QLatin1String("zh_CN") ? "zh-CN" : "en")));
    QVERIFY(html.contains(QStringLiteral("<h1>")));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("help.css")));
}

QTEST_GUILESS_MAIN(TestServiceLink)
#include "tst_servicelink.moc"
