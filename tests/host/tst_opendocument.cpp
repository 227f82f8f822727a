// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <opendocument.h>

#include <kxmiddlewarehost.h>

#include <kcomobject.h>
#include <khostapplication.h>
#include <khostdocument.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Checks that a file is opened in the running host through an interface which the host may or may
// not offer. init() switches the interface on and opens one presentation, so each test can tell
// whether the active presentation or their number changed. cleanup() compares the count of live
// COM objects with the one noted in init() before it closes everything.
class TestOpenDocument : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensTheFileAsActivePresentation();
    void asksNothingOfAHostWithoutTheInterface();
    void leavesTheHostAsItWasForAFileItCannotOpen();

private:
    QTemporaryDir m_folder;
    int m_nAliveBefore = 0;
};

void TestOpenDocument::init()
{
    KxMiddlewareHost::setDocumentOpenerOffered(true);
    KHostApplication::instance().newPresentation(true);
    // Counted after the presentation is made, so that its own objects belong to the baseline.
    m_nAliveBefore = KComObject::aliveCount();
}

void TestOpenDocument::cleanup()
{
    QCOMPARE(KComObject::aliveCount(), m_nAliveBefore);
    KHostApplication::instance().closeAll();
    // The switch is static and outlasts a test, so it is set back after the test that turns it
    // off.
    KxMiddlewareHost::setDocumentOpenerOffered(true);
}

void TestOpenDocument::opensTheFileAsActivePresentation()
{
    const QString path = m_folder.filePath(QStringLiteral("Q3 review_1798099200.pptx"));
    QVERIFY(QFile::copy(QStringLiteral(VANTILE_SAMPLE_DECK), path));
    QVERIFY(openDocumentInHost(path));
    QCOMPARE(KHostApplication::instance().activePresentation()->name(),
             QStringLiteral("Q3 review_1798099200.pptx"));
    // The one from init() and the newly opened one.
    QCOMPARE(KHostApplication::instance().presentations().size(), 2);
}

void TestOpenDocument::asksNothingOfAHostWithoutTheInterface()
{
    const QString path = m_folder.filePath(QStringLiteral("deck.pptx"));
    QVERIFY(QFile::copy(QStringLiteral(VANTILE_SAMPLE_DECK), path));
    const auto before = KHostApplication::instance().activePresentation();
    KxMiddlewareHost::setDocumentOpenerOffered(false);
    QVERIFY(!openDocumentInHost(path));
    QCOMPARE(KHostApplication::instance().activePresentation(), before);
    QCOMPARE(KHostApplication::instance().presentations().size(), 1);
}

void TestOpenDocument::leavesTheHostAsItWasForAFileItCannotOpen()
{
    const auto before = KHostApplication::instance().activePresentation();
    // The result is true even for a missing file. Callers cannot take it as proof that the
    // document was opened; false is what a host without the interface gives.
    QVERIFY(openDocumentInHost(m_folder.filePath(QStringLiteral("gone.pptx"))));
    QCOMPARE(KHostApplication::instance().activePresentation(), before);
    QCOMPARE(KHostApplication::instance().presentations().size(), 1);
}

QTEST_GUILESS_MAIN(TestOpenDocument)
#include "tst_opendocument.moc"
