// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <outputfilename.h>

#include <QDateTime>
#include <QDir>
#include <QtTest>

// The moment is passed in and the clock is never read, so the expected names can be written down
// as fixed text.
class TestOutputFileName : public QObject
{
    Q_OBJECT

private slots:
    void namesTheFileAfterTheDeckAndTheSeconds_data();
    void namesTheFileAfterTheDeckAndTheSeconds();
    void joinsTheDirectoryWithTheNativeSeparator_data();
    void joinsTheDirectoryWithTheNativeSeparator();
};

// Qt::UTC is given explicitly, since a local time would make the expected seconds depend on the
// time zone of the machine.
static QDateTime utc(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

void TestOutputFileName::namesTheFileAfterTheDeckAndTheSeconds_data()
{
    QTest::addColumn<QString>("presentation");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("fileName");

    // The name without its extension, an underscore, the seconds since 1970 in UTC, and ".pptx".
    QTest::newRow("today") << "Q3 review.pptx" << utc(2026, 12, 24, 8, 0, 0)
                           << "Q3 review_1798099200.pptx";
    QTest::newRow("epoch") << "a.pptx" << utc(1970, 1, 1, 0, 0, 0) << "a_0.pptx";
    QTest::newRow("last 32-bit second") << "a.pptx" << utc(2038, 1, 19, 3, 14, 7)
                                        << "a_2147483647.pptx";
    // 2147483647 is the largest signed 32-bit number, so a count kept in 32 bits would turn
    // negative here.
    QTest::newRow("first second past 32 bits") << "a.pptx" << utc(2038, 1, 19, 3, 14, 8)
                                               << "a_2147483648.pptx";
    QTest::newRow("2040") << "a.pptx" << utc(2040, 6, 1, 12, 0, 0) << "a_2222164800.pptx";
    // 14:00 at an offset of 7200 seconds is 12:00 UTC, the same moment as in the row above, so the
    // name is the same.
    QTest::newRow("local time counts from UTC")
        << "a.pptx" << QDateTime(QDate(2040, 6, 1), QTime(14, 0), Qt::OffsetFromUTC, 7200)
        << "a_2222164800.pptx";
    // Only ".pptx" is cut off; cutting at the first dot would leave just "v1".
    QTest::newRow("every dot but the last") << "v1.2.final.pptx" << utc(2026, 12, 24, 8, 0, 0)
                                            << "v1.2.final_1798099200.pptx";
    // With no dot to cut at, the whole name is kept and still gets ".pptx".
    QTest::newRow("no extension") << "Presentation1" << utc(2026, 12, 24, 8, 0, 0)
                                  << "Presentation1_1798099200.pptx";
}

void TestOutputFileName::namesTheFileAfterTheDeckAndTheSeconds()
{
    QFETCH(QString, presentation);
    QFETCH(QDateTime, now);
    QFETCH(QString, fileName);
    QCOMPARE(imagePresentationFileName(presentation, now), fileName);
}

void TestOutputFileName::joinsTheDirectoryWithTheNativeSeparator_data()
{
    // A backslash on Windows and a slash elsewhere, so the expected paths hold on each platform.
    // Only the joint uses it: the slashes inside the directory are left as they are.
    const QString separator = QDir::toNativeSeparators(QStringLiteral("/"));
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("path");

    QTest::newRow("plain") << "/home/ann/Out" << "/home/ann/Out" + separator + "a_1.pptx";
    // A separator at the end is kept: the field's text is used as it stands.
    QTest::newRow("trailing separator") << "/home/ann/Out" + separator
                                        << "/home/ann/Out" + separator + separator + "a_1.pptx";
}

void TestOutputFileName::joinsTheDirectoryWithTheNativeSeparator()
{
    QFETCH(QString, directory);
    QFETCH(QString, path);
    QCOMPARE(imagePresentationPath(directory, QStringLiteral("a_1.pptx")), path);
}

QTEST_GUILESS_MAIN(TestOutputFileName)
#include "tst_outputfilename.moc"
