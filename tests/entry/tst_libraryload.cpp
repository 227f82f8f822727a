// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QLibrary>
#include <QtTest>

// The built plug-in library, loaded the way the host loads it.
class TestLibraryLoad : public QObject
{
    Q_OBJECT

private slots:
    void resourceTreesLiveAsLongAsTheLibrary_data();
    void resourceTreesLiveAsLongAsTheLibrary();
};

// Neither path begins with the other, so each row needs its own resource file and one tree cannot
// stand in for the other.
void TestLibraryLoad::resourceTreesLiveAsLongAsTheLibrary_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("first tree") << ":/vantile/style.qss";
    QTest::newRow("second tree") << ":/vantile/icons/cloudon-click.svg";
}

void TestLibraryLoad::resourceTreesLiveAsLongAsTheLibrary()
{
    QFETCH(QString, path);
    QLibrary library(QStringLiteral(VANTILE_LIBRARY));
    // The path must be missing at first, or the check after load() would also pass on resources
    // built into the test program.
    QVERIFY(!QFile::exists(path));

    QVERIFY2(library.load(), qPrintable(library.errorString()));
    QVERIFY(QFile::exists(path));

    // QLibrary::unload() returns false while another QLibrary instance still uses the library.
    QVERIFY(library.unload());
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestLibraryLoad)
#include "tst_libraryload.moc"
