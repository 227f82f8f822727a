// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kxmiddleware.h>
#include <kxmiddlewarehost.h>

#include <kcomobject.h>
#include <khostapplication.h>
#include <khostdocument.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstddef>

// Calls method `slot` of an interface's table as a caller that knows only the slot
// number would, so the test sees where the declaration put openDocument.
static HRESULT callOpenAtSlot(IKDocumentOpener *opener, int slot, KOpenDocumentParam *param,
                              IUnknown **document)
{
    using OpenFunction = HRESULT (*)(IKDocumentOpener *, KOpenDocumentParam *, IUnknown **);
    // The object's first word is read as the address of its method table, which is where a COM
    // object keeps it. Slots count from 0 and the three IUnknown methods take 0 to 2, so slot 26
    // is the 27th entry.
    void **table = *reinterpret_cast<void ***>(opener);
    return reinterpret_cast<OpenFunction>(table[slot])(opener, param, document);
}

// The record a caller fills in to open one file.
struct KOpenRequest
{
    // SysAllocString copies the path up to its terminating zero, so the request does not depend on
    // the caller's QString once it is built.
    explicit KOpenRequest(const QString &path)
        : file{2, SysAllocString(reinterpret_cast<const OLECHAR *>(path.utf16())), 18, 0, 0, 0}
    {
        // The parameter record points into this same object, so the request has to stay in scope
        // for as long as a callee may read the file argument.
        param.pFile = &file;
        param.n3 = param.n8 = param.n19 = 1;
    }
    // The BSTR came from SysAllocString and so has to go back through SysFreeString, not delete or
    // free.
    ~KOpenRequest() { SysFreeString(file.bstrPath); }
    Q_DISABLE_COPY(KOpenRequest) // owns the path's BSTR

    KOpenFileArgument file;
    // Zeroed before the constructor body runs, so pReturned starts null and the numbers the
    // constructor does not set are 0.
    KOpenDocumentParam param = {};
};

class TestDocumentOpener : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void recordHasPointerSizedAddresses();
    void opensTheFileAsActivePresentationFromSlot26();
    void reportsAFileItCannotOpen_data();
    void reportsAFileItCannotOpen();
    void offersNoOpenerWhenTurnedOff();

private:
    // Returns null if the application does not offer the interface; otherwise the caller owns one
    // reference and must release it before cleanup() counts objects.
    IKDocumentOpener *queryOpener();

    // Shared by all tests of the class, so each file needs its own name: QFile::copy refuses to
    // overwrite an existing one.
    QTemporaryDir m_folder;
    // Count of live COM objects taken in init(), which cleanup() expects to find again.
    int m_nAliveBefore = 0;
};

void TestDocumentOpener::init()
{
    // Set before every test because a failed check in offersNoOpenerWhenTurnedOff() returns before
    // its last line and would leave the opener off for later tests.
    KxMiddlewareHost::setDocumentOpenerOffered(true);
    m_nAliveBefore = KComObject::aliveCount();
}

void TestDocumentOpener::cleanup()
{
    // Presentations go first, so that objects belonging to documents still open are not counted as
    // leaked references.
    KHostApplication::instance().closeAll();
    QCOMPARE(KComObject::aliveCount(), m_nAliveBefore);
}

IKDocumentOpener *TestDocumentOpener::queryOpener()
{
    IKDocumentOpener *opener = nullptr;
    const HRESULT hr = abiGetCoreApplication()->QueryInterface(IID_IKDocumentOpener,
                                                               reinterpret_cast<void **>(&opener));
    return SUCCEEDED(hr) ? opener : nullptr;
}

// Callers fill the records by offset, so the layout is pinned. With 8-byte pointers and a 4-byte
// LONG, n1 is at 8, pReturned at 8 + 64 = 72 and n25 at 16 + 92 = 108.
void TestDocumentOpener::recordHasPointerSizedAddresses()
{
    QCOMPARE(offsetof(KOpenDocumentParam, pFile), size_t(0));
    QCOMPARE(offsetof(KOpenDocumentParam, n1), sizeof(void *));
    QCOMPARE(offsetof(KOpenDocumentParam, pReturned), sizeof(void *) + 16 * sizeof(LONG));
    QCOMPARE(offsetof(KOpenDocumentParam, n25), 2 * sizeof(void *) + 23 * sizeof(LONG));
    QCOMPARE(offsetof(KOpenFileArgument, bstrPath), sizeof(void *));
    QCOMPARE(offsetof(KOpenFileArgument, nFlags), 2 * sizeof(void *));
}

void TestDocumentOpener::opensTheFileAsActivePresentationFromSlot26()
{
    const QString path = m_folder.filePath(QStringLiteral("Opened deck.pptx"));
    QVERIFY(QFile::copy(QStringLiteral(VANTILE_SAMPLE_DECK), path));
    // Another presentation is active before the call, so the name checked below can only match if
    // opening made the new file the active one.
    KHostApplication::instance().newPresentation(true);

    IKDocumentOpener *opener = queryOpener();
    QVERIFY(opener);
    KOpenRequest request(path);
    IUnknown *document = nullptr;
    const HRESULT hr = callOpenAtSlot(opener, 26, &request.param, &document);

    QCOMPARE(hr, S_OK);
    QVERIFY(document);
    const auto active = KHostApplication::instance().activePresentation();
    QVERIFY(active);
    QCOMPARE(active->name(), QStringLiteral("Opened deck.pptx"));
    QCOMPARE(active->folder(), QDir::toNativeSeparators(m_folder.path()));
    QVERIFY(active->slideCount() > 0);

    IDispatch *presentation = nullptr;
    // The returned object has to answer for IDispatch too. A successful query adds a reference,
    // hence one Release for each of the two pointers.
    QCOMPARE(document->QueryInterface(IID_IDispatch, reinterpret_cast<void **>(&presentation)), S_OK);
    presentation->Release();
    document->Release();
    // The document is handed back through the last argument alone; the record's own return field
    // stays null.
    QVERIFY(!request.param.pReturned);
    opener->Release();
}

void TestDocumentOpener::reportsAFileItCannotOpen_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    // Empty content means the test writes no file at all, so this row asks for a path that does
    // not exist.
    QTest::newRow("missing") << "missing.pptx" << QByteArray();
    QTest::newRow("not a package") << "broken.pptx" << QByteArray("not a presentation");
}

void TestDocumentOpener::reportsAFileItCannotOpen()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    const QString path = m_folder.filePath(fileName);
    if (!content.isEmpty()) {
        QFile broken(path);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(content);
    }
    const auto before = KHostApplication::instance().newPresentation(true);

    IKDocumentOpener *opener = queryOpener();
    QVERIFY(opener);
    KOpenRequest request(path);
    IUnknown *document = reinterpret_cast<IUnknown *>(&request); // must be overwritten
    QVERIFY(FAILED(opener->openDocument(&request.param, &document)));
    QVERIFY(!document);
    // A failed open must leave the presentation that was active before it in place.
    QCOMPARE(KHostApplication::instance().activePresentation(), before);
    // A null record is an error code, not a crash.
    QCOMPARE(opener->openDocument(nullptr, &document), E_INVALIDARG);
    opener->Release();
}

void TestDocumentOpener::offersNoOpenerWhenTurnedOff()
{
    KxMiddlewareHost::setDocumentOpenerOffered(false);
    // Starts as a non-null pointer, so the null check below proves that a refused query clears the
    // output.
    IUnknown *opener = reinterpret_cast<IUnknown *>(this);
    QCOMPARE(abiGetCoreApplication()->QueryInterface(IID_IKDocumentOpener,
                                                     reinterpret_cast<void **>(&opener)),
             E_NOINTERFACE);
    QVERIFY(!opener);
    KxMiddlewareHost::setDocumentOpenerOffered(true);
}

QTEST_GUILESS_MAIN(TestDocumentOpener)
#include "tst_documentopener.moc"
