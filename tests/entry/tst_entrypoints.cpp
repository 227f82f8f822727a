// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kdcinfoc.h>
#include <keventrecorder.h>
#include <kfakedeck.h>
#include <khostapplication.h>
#include <khostsettings.h>
#include <kxmiddlewarehost.h>
#include <vantileentrypoints.h>

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

namespace {

using Params = QHash<QString, QString>;

// Recognises the dialogs by class name through the meta-object, so the test needs no declaration
// of the dialog's class, which lives in the library loaded at run time.
QList<QWidget *> openDialogs()
{
    QList<QWidget *> dialogs;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("KVantileDlg"))
            dialogs.append(widget);
    }
    return dialogs;
}

// Copies the parameters into a hash of strings, so that a test can take single entries out and
// compare the rest as a whole, whatever their order.
Params paramsOf(const KDcEvent &event)
{
    return Params(event.params.cbegin(), event.params.cend());
}

} // namespace

// The built plug-in library in a plain Qt application, started the way a host starts it:
// resolved by name and called, with no other set-up.
class TestEntryPoints : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void exportsExactlyTheTwoEntryPoints();
    void triggerReportsWhereTheLaunchCameFrom_data();
    void triggerReportsWhereTheLaunchCameFrom();
    void acceptHostMessageIsTriggerWithOnlySource_data();
    void acceptHostMessageIsTriggerWithOnlySource();
    void noPresentationCountsNoSlides();
    void eachCallOpensItsOwnDialog();
    void dialogOpensOverTheHostMainWindow_data();
    void dialogOpensOverTheHostMainWindow();
    void eventsReachTheCollectorFile();

private:
    // Removes itself, and the events file inside it, when the test object is destroyed.
    QTemporaryDir m_tempDir;
    QString m_strEventsFile;
    QLibrary m_library{QStringLiteral(VANTILE_LIBRARY)};
    KTriggerFunction m_trigger = nullptr;
    KAcceptHostMessageFunction m_acceptHostMessage = nullptr;
};

void TestEntryPoints::initTestCase()
{
    QVERIFY(m_tempDir.isValid());
    m_strEventsFile = m_tempDir.filePath(QStringLiteral("events.jsonl"));
    // Set before the library is loaded and called, so the path is in place when the first event is
    // sent.
    KHostSettings::setValue(KHostSettings::EventsFile, m_strEventsFile);
    QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
    // resolve() finds a symbol by its bare name and knows nothing of its signature. The function
    // types in the casts must match the exported functions exactly, as nothing checks this when
    // the test is built or run.
    m_trigger = reinterpret_cast<KTriggerFunction>(m_library.resolve("trigger"));
    m_acceptHostMessage = reinterpret_cast<KAcceptHostMessageFunction>(m_library.resolve("AcceptHostMessage"));
    QVERIFY(m_trigger);
    QVERIFY(m_acceptHostMessage);
}

// Opens a presentation with three slides before each test, which is where the slide count "3" in
// the expected events comes from.
void TestEntryPoints::init()
{
    KFakeDeck deck;
    deck.nSlides = 3;
    deck.open();
}

void TestEntryPoints::cleanup()
{
    // openDialogs() returns its own list, so closing dialogs doesn't disturb the loop.
    for (QWidget *dialog : openDialogs())
        dialog->close();
    // Closing defers the deletion to the event loop. Delivering the deletion events here destroys
    // the dialogs at once, so the next line can check for leftovers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(openDialogs().isEmpty());
    KHostApplication::instance().closeAll();
    // The main window is a local variable of the test that sets it, so the host must not carry its
    // address into the next test.
    KxMiddlewareHost::setActiveMainWindow(nullptr);
}

void TestEntryPoints::exportsExactlyTheTwoEntryPoints()
{
    QProcess nm;
    // Lists the symbols that the library defines for others to link against, leaving out those it
    // merely uses.
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), m_library.fileName()});
    QVERIFY(nm.waitForFinished());
    QCOMPARE(nm.exitCode(), 0);
    QStringList names;
    for (const QByteArray &line : nm.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // Skips the empty piece after the last line break. The symbol's name is the last field of
        // a line.
        if (fields.size() >= 2)
            names.append(QString::fromLatin1(fields.last()));
    }
    // Capitals sort before small letters, which is why "AcceptHostMessage" comes first in the
    // expected list.
    names.sort();
    QCOMPARE(names, (QStringList{"AcceptHostMessage", "trigger"}));
}

// The marker is found regardless of case and anywhere in the text, but must be complete. Anything
// else, a missing key or a number included, is reported as a launch from the featured apps.
void TestEntryPoints::triggerReportsWhereTheLaunchCameFrom_data()
{
    QTest::addColumn<QVariant>("source");
    QTest::addColumn<QString>("from");

    QTest::newRow("file menu in capitals") << QVariant("ORP_FILEMENU") << "orp_filemenu";
    QTest::newRow("file menu between other characters") << QVariant("host:orp_fileMenu#2") << "orp_filemenu";
    QTest::newRow("only the start of the marker") << QVariant("orp_file") << "orp_featuredapps";
    QTest::newRow("empty text") << QVariant("") << "orp_featuredapps";
    QTest::newRow("missing key") << QVariant() << "orp_featuredapps";
    QTest::newRow("not a text") << QVariant(42) << "orp_featuredapps";
}

void TestEntryPoints::triggerReportsWhereTheLaunchCameFrom()
{
    QFETCH(QVariant, source);
    QFETCH(QString, from);
    // The marker also stands under another key in every row, so a search through all the values
    // instead of "source" alone would report the file menu wrongly.
    QMap<QString, QVariant> params{{QStringLiteral("other"), QStringLiteral("orp_fileMenu")}};
    // An invalid variant stands for the row in which the key is absent, so it is not inserted at
    // all.
    if (source.isValid())
        params.insert(QStringLiteral("source"), source);
    const QMap<QString, QVariant> before = params;
    const KEventRecorder recorder;

    m_trigger(params);

    // The caller's map must come back unchanged, even if the source is converted to lower case
    // along the way.
    QCOMPARE(params, before);
    QCOMPARE(recorder.names(), (QStringList{"pictureppt_show", "pictureppt_start"}));
    Params start = paramsOf(recorder.events().at(1));
    // The version has to be present, but its value isn't fixed here. Taking it out lets the next
    // line compare the whole remaining set, so an unexpected extra parameter fails too.
    QVERIFY(!start.take("plugin_version").isEmpty());
    QCOMPARE(start, (Params{{"from", from}, {"slide_count", "3"}, {"role", "NoLogin"}}));
    const QList<QWidget *> dialogs = openDialogs();
    QCOMPARE(dialogs.size(), 1);
    QVERIFY(dialogs.first()->isVisible());
}

void TestEntryPoints::acceptHostMessageIsTriggerWithOnlySource_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("from");

    QTest::newRow("file menu") << "ribbon.orp_FILEmenu" << "orp_filemenu";
    QTest::newRow("featured apps") << "orp_featuredApps" << "orp_featuredapps";
    QTest::newRow("empty text") << "" << "orp_featuredapps";
}

void TestEntryPoints::acceptHostMessageIsTriggerWithOnlySource()
{
    QFETCH(QString, text);
    QFETCH(QString, from);
    // Held on the stack, above 4 GiB on 64-bit systems: a 32-bit argument would cut the
    // address short.
    std::u16string source = text.toStdU16String();
    // The text crosses the call as a plain integer holding the address of zero-terminated UTF-16
    // text. The string has to stay alive and unchanged until the call returns.
    const auto address = reinterpret_cast<std::uintptr_t>(source.c_str());
    if (sizeof(void *) == 8)
        QVERIFY(address > 0xFFFFFFFFu);

    const KEventRecorder byMessage;
    // The other four arguments are arbitrary numbers. The comparison with trigger() below shows
    // that they add nothing to the start event.
    QCOMPARE(m_acceptHostMessage(1, 2, address, 4, 5), 100);
    // The first recorder keeps running, so it ends with the events of both calls, while this one
    // holds just those of the second. Index 1 is the start event in both.
    const KEventRecorder byTrigger;
    m_trigger(QMap<QString, QVariant>{{QStringLiteral("source"), text}});

    QCOMPARE(byMessage.names(), (QStringList{"pictureppt_show", "pictureppt_start", "pictureppt_show",
                                             "pictureppt_start"}));
    QCOMPARE(paramsOf(byMessage.events().at(1)).value("from"), from);
    QCOMPARE(paramsOf(byMessage.events().at(1)), paramsOf(byTrigger.events().at(1)));
    QCOMPARE(openDialogs().size(), 2);
}

void TestEntryPoints::noPresentationCountsNoSlides()
{
    // Closes the presentation that init() opened. The launch must still open a dialog and report a
    // count of "0".
    KHostApplication::instance().closeAll();
    const KEventRecorder recorder;

    m_trigger({});

    QCOMPARE(recorder.names().last(), QStringLiteral("pictureppt_start"));
    QCOMPARE(paramsOf(recorder.events().last()).value("slide_count"), QStringLiteral("0"));
    QCOMPARE(openDialogs().size(), 1);
    QVERIFY(openDialogs().first()->isVisible());
}

void TestEntryPoints::eachCallOpensItsOwnDialog()
{
    const KEventRecorder recorder;

    m_trigger({});
    // Taken between the two calls, so the list holds the first call's dialog and identifies it for
    // the closing step.
    const QList<QWidget *> first = openDialogs();
    m_trigger({});
    const QList<QWidget *> both = openDialogs();

    QCOMPARE(recorder.names(), (QStringList{"pictureppt_show", "pictureppt_start", "pictureppt_show",
                                            "pictureppt_start"}));
    QCOMPARE(first.size(), 1);
    QCOMPARE(both.size(), 2);
    for (QWidget *dialog : both)
        QVERIFY(dialog->isVisible());

    // One closed, the other stays.
    QPointer<QWidget> closed = first.first();
    closed->close();
    // The deletion is deferred, so the pointer clears after the event loop has run.
    QTRY_VERIFY(!closed);
    QCOMPARE(openDialogs().size(), 1);
}

void TestEntryPoints::dialogOpensOverTheHostMainWindow_data()
{
    QTest::addColumn<bool>("withMainWindow");
    QTest::newRow("host main window") << true;
    QTest::newRow("no host main window") << false;
}

void TestEntryPoints::dialogOpensOverTheHostMainWindow()
{
    QFETCH(bool, withMainWindow);
    // Declared outside the condition so that it is still alive when the dialog is compared with it
    // as its parent.
    QWidget mainWindow;
    if (withMainWindow) {
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        KxMiddlewareHost::setActiveMainWindow(&mainWindow);
    }

    m_trigger({});

    QCOMPARE(openDialogs().size(), 1);
    QWidget *dialog = openDialogs().first();
    // Without an active main window the dialog must open without a parent instead of failing.
    QCOMPARE(dialog->parentWidget(), withMainWindow ? &mainWindow : nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Window modality blocks input to the dialog's parent windows, not to the entire application.
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    // Shown without a modal loop: the call has returned with the dialog open.
    QVERIFY(dialog->isVisible());
}

void TestEntryPoints::eventsReachTheCollectorFile()
{
    // Earlier tests wrote to the same file; removing it leaves just the two events of this launch
    // to be read.
    QFile::remove(m_strEventsFile);

    m_trigger(QMap<QString, QVariant>{{QStringLiteral("source"), QStringLiteral("orp_fileMenu")}});

    // The file is read after this call has reported success, so that the events of the launch are
    // in it.
    QVERIFY(KDcInfoC::instance()->waitForEventsFile());
    QFile file(m_strEventsFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList names;
    QJsonObject start;
    // The file holds one JSON object per line. The line break at the end leaves an empty last
    // piece, which is skipped.
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        names.append(event.value("name").toString());
        // Overwritten for each line, so it ends up with the parameters of the last event. The
        // check of the names below confirms that this is the start event.
        start = event.value("params").toObject();
    }
    QCOMPARE(names, (QStringList{"pictureppt_show", "pictureppt_start"}));
    QCOMPARE(start.value("from").toString(), QStringLiteral("orp_filemenu"));
    // The count is written as text: toString() on a JSON number would give an empty string and
    // fail here.
    QCOMPARE(start.value("slide_count").toString(), QStringLiteral("3"));
}

QTEST_MAIN(TestEntryPoints)
#include "tst_entrypoints.moc"
