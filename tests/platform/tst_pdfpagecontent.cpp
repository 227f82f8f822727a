// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kpdfpagecontent.h>

#include <QtTest>

// The words of a drawn line as readers hear them.
class TestPdfPageContent : public QObject
{
    Q_OBJECT

private slots:
    void readsLinesInReadingOrder_data();
    void readsLinesInReadingOrder();
};

void TestPdfPageContent::readsLinesInReadingOrder_data()
{
    QTest::addColumn<QString>("drawn"); // as the drawing gives it, from left to right
    QTest::addColumn<QString>("read");

    QTest::newRow("left to right") << "Read the first guide, 2018." << "Read the first guide, 2018.";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("Arabic") << QString::fromUtf8("ةيــبعشلا ةيــطارـقميدلا رئازـجلا ةــيروــهمجلا")
                            << QString::fromUtf8("الجمهــوريــة الجـزائر الديمقـراطــية الشعبــية");
    QTest::newRow("Arabic with a number") << QString::fromUtf8("،2018 ماع لبق ايرولاــكب")
                                          << QString::fromUtf8("بكــالوريا قبل عام 2018،");
    QTest::newRow("Arabic with an address in brackets")
        << QString::fromUtf8("(http://www.onou.dz) ناويدلا") << QString::fromUtf8("الديوان (http://www.onou.dz)");
    QTest::newRow("Hebrew with a Latin word") << QString::fromUtf8("PDF ץבוק") << QString::fromUtf8("קובץ PDF");
}

void TestPdfPageContent::readsLinesInReadingOrder()
{
    QFETCH(QString, drawn);
    QFETCH(QString, read);
    QCOMPARE(KPdfPageContent::inReadingOrder(drawn), read);
}

QTEST_GUILESS_MAIN(TestPdfPageContent)
#include "tst_pdfpagecontent.moc"
