// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <hostaccessors.h>

#include <kenvironmentguard.h>
#include <kfakedeck.h>

#include <kcomobject.h>
#include <khostapplication.h>
#include <khostdocument.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Checks the accessors that read the active presentation against a host application inside the
// test process. Each test that needs a deck opens it through KFakeDeck, and the accessors, which
// are passed no deck, must find it by themselves. Around each test row, init and cleanup compare
// the number of live COM objects, so a reference left unreleased fails the row that left it.
class TestHostAccessors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void stripExtension_data();
    void stripExtension();
    void emptyValuesWithoutPresentation();
    void readsTheActivePresentation();
    void unsavedPresentationGivesAFolderThatIsThere_data();
    void unsavedPresentationGivesAFolderThatIsThere();

private:
    int m_nAliveBefore = 0;
    // A member, so that its setting outlasts single tests; the folder test uses a guard of its own
    // in a narrower scope.
    KEnvironmentGuard m_environment;
};

void TestHostAccessors::initTestCase()
{
    // The host draws at the density the plug-in asks for, so that the picture shows it.
    m_environment.set("VANTILE_PICTURE_DPI", "screen");
}

void TestHostAccessors::init()
{
    m_nAliveBefore = KComObject::aliveCount();
}

void TestHostAccessors::cleanup()
{
    // Counted while the test's deck is still open, before closeAll can release anything.
    QCOMPARE(KComObject::aliveCount(), m_nAliveBefore);
    KHostApplication::instance().closeAll();
}

void TestHostAccessors::stripExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stripped");
    QTest::newRow("one extension") << "Deck.pptx" << "Deck";
    QTest::newRow("keeps inner dots") << "Deck.final.pptx" << "Deck.final";
    QTest::newRow("no dot") << "Deck" << "Deck";
    // A dot at the very start does not begin an extension, so such a name comes back whole.
    QTest::newRow("only a leading dot") << ".pptx" << ".pptx";
    QTest::newRow("empty") << "" << "";
}

void TestHostAccessors::stripExtension()
{
    QFETCH(QString, name);
    QFETCH(QString, stripped);
    // The leading :: is needed because this method hides the free function of the same name.
    QCOMPARE(::stripExtension(name), stripped);
}

void TestHostAccessors::emptyValuesWithoutPresentation()
{
    getSlideCount(); // the host's application object lives from its first use on
    // The baseline from init may predate the application object; without a new one, cleanup would
    // count that object as left over.
    m_nAliveBefore = KComObject::aliveCount();
    QCOMPARE(getSlideCount(), 0);
    QVERIFY(getPresentationName().isEmpty());
    QVERIFY(getPresentationDir().isEmpty());
    QVERIFY(exportSlideImage(1).isNull());
    KDispatchDriver presentation;
    QVERIFY(FAILED(getActivePresentation(&presentation)));
    QVERIFY(presentation.isNull());
}

void TestHostAccessors::readsTheActivePresentation()
{
    KFakeDeck deck;
    deck.nSlides = 4;
    deck.strName = QStringLiteral("Q3 review.pptx");
    deck.open()->setFilePath(QStringLiteral("/srv/decks/Q3 review.pptx"));

    QCOMPARE(getSlideCount(), 4);
    QCOMPARE(getPresentationName(), QStringLiteral("Q3 review.pptx"));
    QCOMPARE(getPresentationDir(), QDir::toNativeSeparators(QStringLiteral("/srv/decks")));
    const QImage slide = exportSlideImage(2);
    QVERIFY(!slide.isNull());
    // 13.3333333 * 96 is 1279.9999968, which rounds to 1280 at a scale of 1; a scale of 2 gives
    // 640.
    QCOMPARE(slide.width(), qRound(13.3333333 * 96 / slideRenderingScale()));
    // Slides count from 1, so in a deck of four both 5 and 0 are out of range and give a null
    // image.
    QVERIFY(exportSlideImage(5).isNull());
    QVERIFY(exportSlideImage(0).isNull());
}

void TestHostAccessors::unsavedPresentationGivesAFolderThatIsThere_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("desktop and documents") << QStringList{"Desktop", "Documents"} << "Desktop";
    QTest::newRow("desktop only") << QStringList{"Desktop"} << "Desktop";
    QTest::newRow("documents only") << QStringList{"Documents"} << "Documents";
    QTest::newRow("neither") << QStringList() << "";
}

void TestHostAccessors::unsavedPresentationGivesAFolderThatIsThere()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    QTemporaryDir home;
    for (const QString &folder : existing)
        QVERIFY(QDir(home.path()).mkdir(folder));
    QString folder;
    {
        KEnvironmentGuard environment;
        environment.set("HOME", QFile::encodeName(home.path()));
        // With this unset, the desktop's folder settings are looked up below HOME, so those of the
        // user running the test cannot redirect the result.
        environment.unset("XDG_CONFIG_HOME");
        KFakeDeck().open();
        folder = getPresentationDir();
    }
    QCOMPARE(folder, QDir::toNativeSeparators(QDir::cleanPath(home.filePath(expected))));
    QStringList after = QDir(home.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // entryList returns its names sorted, so the expected list must be too; equal lists show that
    // asking for the folder created none.
    existing.sort();
    QCOMPARE(after, existing);
}

QTEST_MAIN(TestHostAccessors)
#include "tst_hostaccessors.moc"
