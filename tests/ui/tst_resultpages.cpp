// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdialogdriver.h"

#include <kpluginresources.h>

#include <filemanagerhost.h>
#include <kavelipcrequests.h>
#include <cloudhelper.h>
#include <kcomobject.h>
#include <keventrecorder.h>
#include <kfakedeck.h>
#include <khostapplication.h>
#include <khostdocument.h>
#include <khostsettings.h>
#include <khosttestmain.h>
#include <kscalefactorguard.h>
#include <kxmiddlewarehost.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using namespace KDialogDriver;

// Runs real exports from a fake deck and checks what the success and failure pages show and what
// their buttons do. exportedDialog() takes a test to the success page, and output() then reads the
// path of the saved file from it. Requests to the file manager and the cloud service are recorded,
// and the file manager's answer is chosen by the test. Each test gets a fresh export folder and a
// signed-in user, while the cloud disk folder is shared by the whole run, so files left there by
// one test are seen by the next. Cloud answers arrive later through the event loop, so tests wait
// for them before they look at the cloud row.
class TestResultPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void localLinkShowsTheFile_data();
    void localLinkShowsTheFile();
    void cloudLinkOpensTheCloudFolder_data();
    void cloudLinkOpensTheCloudFolder();
    void cloudRowShowsWhereTheCopyLies();
    void refusedBackupIsNeverReportedDone();
    void viewDocumentOpensTheFileInTheHost_data();
    void viewDocumentOpensTheFileInTheHost();
    void longPathTakesMoreLines();
    void cloudRowSaysTheBackupFailed();
    void failurePageNamesTheDeckAsItOpened();

private:
    // A dialog on the success page after an export into `folder`.
    QPointer<KVantileDlg> exportedDialog(const QString &folder, bool backUp);
    // The saved file's path, valid once the success page is showing.
    QString output(KVantileDlg *dialog) const;

    // Holds the scale at 1.0 from the construction of the test object on, because the widths
    // checked below, such as 408 and 516, are plain pixel numbers.
    const KScaleFactorGuard m_actualSize{1.0};
    // Replaced before each test and data row, which also deletes the previous folder with its
    // exports.
    std::unique_ptr<QTemporaryDir> m_pFolder;
    // Lives as long as the test object, so copies pile up in it and a test that needs a certain
    // state there has to make it itself.
    QTemporaryDir m_cloudDisk;
    // Request name and arguments of each call to the file manager since init().
    QVector<QPair<QString, QStringList>> m_reveals;
    // What the recorder answers to a request: true means that the file was shown.
    bool m_bFileManagerShows = true;
};

void TestResultPages::initTestCase()
{
    registerPluginResources();
    KHostSettings::setValue(KHostSettings::CloudDiskDir, m_cloudDisk.path());
    recordAvelIpcRequests(true);
    // The lambda reads the flag at the time of the call, so a test can change the answer after the
    // export and just before its click.
    KFileManagerHost::setRecorder(
        [this](const QString &request, const QStringList &arguments) {
            m_reveals.append({request, arguments});
            return m_bFileManagerShows;
        },
        true);
}

void TestResultPages::init()
{
    m_pFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pFolder->isValid());
    KHostSettings::setValue(KHostSettings::SignedInUser, QStringLiteral("alice"));
    // Set again before each test, because cloudLinkOpensTheCloudFolder() may have pointed it at a
    // plain file.
    KHostSettings::setValue(KHostSettings::CloudDiskDir, m_cloudDisk.path());
    m_reveals.clear();
    m_bFileManagerShows = true;
}

void TestResultPages::cleanup()
{
    // Runs after failed tests as well, so a dialog or a setting left by an early return does not
    // reach the next test. Dialogs go before the presentations they were opened on.
    KDialogDriver::closeAll();
    KHostApplication::instance().closeAll();
    KHostSettings::reset(KHostSettings::SignedInUser);
    KxMiddlewareHost::setDocumentOpenerOffered(true);
}

// Returns null when the dialog does not open, the export does not run or a page other than the
// success page comes up, so callers check the result first. The QPointer turns null when the
// dialog is deleted, which is how the tests see that it has closed for good.
QPointer<KVantileDlg> TestResultPages::exportedDialog(const QString &folder, bool backUp)
{
    KFakeDeck deck;
    deck.strName = QStringLiteral("Q3 review.pptx");
    deck.open();
    QPointer<KVantileDlg> dialog = open();
    if (!dialog || !exportInto(dialog, folder, backUp) || currentPage(dialog) != 1)
        return nullptr;
    return dialog;
}

QString TestResultPages::output(KVantileDlg *dialog) const
{
    // Taken from the tooltip because the button's text has line breaks put into it to fit the
    // page.
    return button(dialog, "localPathButton")->toolTip();
}

void TestResultPages::localLinkShowsTheFile_data()
{
    QTest::addColumn<bool>("fileManagerShows");
    QTest::newRow("a file manager shows it") << true;
    QTest::newRow("nothing can show it") << false;
}

// The dialog closes once the file is shown, and only then: otherwise it says where the
// file is.
void TestResultPages::localLinkShowsTheFile()
{
    QFETCH(bool, fileManagerShows);
    // Deep enough for the line that names it to take several lines.
    const QString folder = m_pFolder->filePath(QStringLiteral("a folder with a rather long name/and another one "
                                                              "below it/and a third to be sure/and a fourth"));
    QVERIFY(QDir().mkpath(folder));
    QPointer<KVantileDlg> dialog = exportedDialog(folder, false);
    QVERIFY(dialog);
    const QString path = output(dialog);
    QVERIFY(QFile::exists(path));
    // Set after the export and before the click, the one moment when the answer matters here.
    m_bFileManagerShows = fileManagerShows;
    // Made after the export, so its events are left out and the click's event is the first one.
    const KEventRecorder recorder;

    QVERIFY(click(dialog, "localPathButton"));
    QCOMPARE(recorder.names(), QStringList{"pictureppt_successppt"});
    QCOMPARE(recorder.events().first().params.value("user_click"), QStringLiteral("click_local"));
    QVERIFY(!recorder.events().first().params.contains("role"));
    QVERIFY(!m_reveals.isEmpty());
    QCOMPARE(m_reveals.first().first, QStringLiteral("org.freedesktop.FileManager1.ShowItems"));
    // The file manager interface takes URIs, not paths. The spaces in the folder names make the
    // encoding visible: "a folder" has to arrive as "a%20folder".
    QCOMPARE(m_reveals.first().second.first(), QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
    if (fileManagerShows) {
        // Waits for the deletion of the dialog, not just for it to be hidden.
        QTRY_VERIFY(!dialog);
        return;
    }
    auto *notice = dialog->findChild<QLabel *>("successNoticeLabel");
    QTRY_VERIFY(notice->isVisible());
    // The notice names the folder, not the file, and in the system's own way of writing paths.
    QCOMPARE(notice->text(),
             QStringLiteral("No file manager could show the file. It is in %1").arg(QDir::toNativeSeparators(folder)));
    QVERIFY(dialog->isVisible());
    QCOMPARE(currentPage(dialog), 1);
    // The page grew for the line: nothing of it is squeezed or covered.
    const QWidget *page = dialog->findChild<QWidget *>("successPage");
    // With several lines of notice the page needs more height than before; a page that kept its
    // old size would fall below its minimum size hint.
    QVERIFY(page->height() >= page->minimumSizeHint().height());
    QVERIFY(notice->geometry().bottom() < button(dialog, "viewDocumentButton")->geometry().top());
}

// The state of the cloud disk at the moment of the click. The export before it always runs with a
// working disk and a signed-in user.
enum class CloudDisk { Opens, SignedOut, Unreachable };
// Lets the enum be stored in a QVariant, which addColumn() and QFETCH need.
Q_DECLARE_METATYPE(CloudDisk)

void TestResultPages::cloudLinkOpensTheCloudFolder_data()
{
    QTest::addColumn<CloudDisk>("disk");
    QTest::addColumn<QString>("notice"); // empty: the dialog closes
    QTest::newRow("signed in") << CloudDisk::Opens << QString();
    QTest::newRow("signed out since the export")
        << CloudDisk::SignedOut << "The cloud disk cannot be opened: no user is signed in.";
    QTest::newRow("cloud disk gone since the export")
        << CloudDisk::Unreachable << "The cloud disk could not be opened. The copy is in %1";
}

void TestResultPages::cloudLinkOpensTheCloudFolder()
{
    QFETCH(CloudDisk, disk);
    QFETCH(QString, notice);
    QPointer<KVantileDlg> dialog = exportedDialog(m_pFolder->path(), true);
    QVERIFY(dialog);
    // The tooltip stays empty until the cloud service has answered, so this waits for the copy to
    // be finished before the disk is changed.
    QTRY_VERIFY(!button(dialog, "cloudPathButton")->toolTip().isEmpty());
    // Kept from before the change, since the notice must name the place where the copy really
    // went.
    const QString location = button(dialog, "cloudPathButton")->toolTip();
    if (disk == CloudDisk::SignedOut)
        KHostSettings::setValue(KHostSettings::SignedInUser, QString());
    if (disk == CloudDisk::Unreachable) {
        // A plain file in the place of the disk's folder: no path below it can exist or be
        // created, whatever rights the user running the test has.
        const QString notADisk = m_pFolder->filePath(QStringLiteral("not a disk"));
        QVERIFY(QFile(notADisk).open(QIODevice::WriteOnly));
        KHostSettings::setValue(KHostSettings::CloudDiskDir, notADisk);
    }
    // The export may have sent requests of its own; counting from here leaves them out.
    const int requestsBefore = avelIpcRequests().size();
    const KEventRecorder recorder;

    QVERIFY(click(dialog, "cloudPathButton"));
    QCOMPARE(recorder.names(), QStringList{"pictureppt_successppt"});
    QCOMPARE(recorder.events().first().params.value("user_click"), QStringLiteral("click_cloud"));
    const QVector<KAvelIpcRequest> sent = avelIpcRequests().mid(requestsBefore);
    // Without a user the dialog answers by itself and sends nothing. With an unreachable disk it
    // still asks once, and the notice follows from the refusal.
    QCOMPARE(sent.size(), disk == CloudDisk::SignedOut ? 0 : 1);
    if (!sent.isEmpty()) {
        QCOMPARE(sent.first().method, QStringLiteral("openVirtualCloudDisk"));
        QVERIFY(sent.first().bytes.contains("cloud/app/vantile"));
    }
    if (notice.isEmpty()) {
        QTRY_VERIFY(!dialog);
        return;
    }
    auto *shown = dialog->findChild<QLabel *>("successNoticeLabel");
    QTRY_VERIFY(shown->isVisible());
    // The text for the signed-out case has no %1, so arg() returns it unchanged and just logs a
    // warning.
    QCOMPARE(shown->text(), notice.arg(location));
    QVERIFY(dialog->isVisible());
    QCOMPARE(currentPage(dialog), 1);
}

// The cloud row names the file the cloud service made, as this system writes paths,
// whole; the end event says the copy was made.
void TestResultPages::cloudRowShowsWhereTheCopyLies()
{
    const QString deep = m_pFolder->filePath(QStringLiteral("a folder with a rather long name"));
    QVERIFY(QDir().mkpath(deep));
    // Made before the export this time, because the end event belongs to the export itself.
    const KEventRecorder recorder;
    QPointer<KVantileDlg> dialog = exportedDialog(deep, true);
    QVERIFY(dialog);
    auto *link = static_cast<QPushButton *>(button(dialog, "cloudPathButton"));
    QTRY_VERIFY(!link->toolTip().isEmpty());
    // The next free name when an earlier export of the same second took the first.
    const QString copy = link->toolTip();
    const QString folder = QDir::toNativeSeparators(m_cloudDisk.filePath(QStringLiteral("cloud/app/vantile/")));
    // Compares the base name without the extension, so a copy whose name was extended to make it
    // unique still matches.
    QVERIFY2(copy.startsWith(folder + QFileInfo(output(dialog)).completeBaseName()), qPrintable(copy));
    QVERIFY(QFile::exists(copy));
    // Line breaks may be added for the layout but no character may be dropped or shortened.
    QCOMPARE(link->text().remove(QLatin1Char('\n')), copy);
    // The answer comes from the copying thread whenever the copy is done; the page takes
    // its lines at its next layout, from the event loop.
    const auto linesFit = [link] {
        for (const QString &line : link->text().split(QLatin1Char('\n'))) {
            if (link->fontMetrics().horizontalAdvance(line) > link->width())
                return false;
        }
        return true;
    };
    QTRY_VERIFY2(linesFit(), qPrintable(QStringLiteral("%1 in %2").arg(link->text()).arg(link->width())));
    QVERIFY(link->height() >= link->text().count(QLatin1Char('\n')) * link->fontMetrics().height());
    QVERIFY(link->isEnabled());
    const QVector<KDcEvent> events = recorder.events();
    // Searched by name, since the recorder has been running since before the export and may hold
    // other events too.
    const auto end = std::find_if(events.cbegin(), events.cend(),
                                  [](const KDcEvent &event) { return event.name == "pictureppt_endppt"; });
    QVERIFY(end != events.cend());
    QCOMPARE(end->params.value("outcome"), QStringLiteral("success"));
    QCOMPARE(end->params.value("backup"), QStringLiteral("done"));
}

// A cloud folder that leads out of the disk refuses the copy: the row says so and the
// end event says the backup failed, even when the dialog has closed before the answer.
void TestResultPages::refusedBackupIsNeverReportedDone()
{
    const QString outside = m_pFolder->filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(QDir().mkpath(m_cloudDisk.filePath(QStringLiteral("cloud/app"))));
    // Earlier tests may have left a real folder here, and a link cannot be made over an existing
    // name. A link goes first and by itself: remove() deletes the link, whereas
    // removeRecursively() would work on the contents of the folder it leads to.
    QFile::remove(m_cloudDisk.filePath(QStringLiteral("cloud/app/vantile")));
    QDir(m_cloudDisk.filePath(QStringLiteral("cloud/app/vantile"))).removeRecursively();
    // The first argument is the target, the second the name of the link. The cloud folder now
    // resolves to a place outside the disk.
    QVERIFY(QFile::link(outside, m_cloudDisk.filePath(QStringLiteral("cloud/app/vantile"))));
    const KEventRecorder recorder;
    QPointer<KVantileDlg> dialog = exportedDialog(m_pFolder->path(), true);
    QVERIFY(dialog);
    // The success page is already up, yet the end event has to wait, because it also reports how
    // the backup went.
    QCOMPARE(recorder.names().count("pictureppt_endppt"), 0);
    QTRY_VERIFY(!button(dialog, "cloudPathButton")->isVisible());
    QCOMPARE(dialog->findChild<QLabel *>("cloudTitleLabel")->text(),
             QStringLiteral("The copy to the cloud disk failed: the cloud folder cloud/app/vantile cannot be made, "
                            "or leads out of the cloud disk"));
    QCOMPARE(recorder.names().count("pictureppt_endppt"), 1);
    const QVector<KDcEvent> events = recorder.events();
    // The export and the backup are reported apart: the file was saved, so the outcome stays a
    // success although the copy failed.
    QCOMPARE(events.last().params.value("outcome"), QStringLiteral("success"));
    QCOMPARE(events.last().params.value("backup"), QStringLiteral("failed"));
    // Refusing is not enough if a file was written first, so the target of the link must still be
    // empty.
    QVERIFY(QDir(outside).isEmpty());

    // Closed before the cloud service answers: the event still comes, and says so.
    KDialogDriver::closeAll();
    // A second recorder, so that the count below starts without the event of the first export.
    const KEventRecorder later;
    dialog = exportedDialog(m_pFolder->path(), true);
    QVERIFY(dialog);
    // Closes the dialog before control returns to the event loop, through which the cloud
    // service's answer would come.
    dialog->close();
    QTRY_COMPARE(later.names().count("pictureppt_endppt"), 1);
    QCOMPARE(later.events().last().params.value("backup"), QStringLiteral("failed"));
    // Takes the link away again, because later tests back up to the same disk and need a real
    // folder there.
    QFile::remove(m_cloudDisk.filePath(QStringLiteral("cloud/app/vantile")));
}

void TestResultPages::viewDocumentOpensTheFileInTheHost_data()
{
    QTest::addColumn<bool>("offered");
    QTest::newRow("host opens documents") << true;
    QTest::newRow("host without the interface") << false;
}

void TestResultPages::viewDocumentOpensTheFileInTheHost()
{
    QFETCH(bool, offered);
    QPointer<KVantileDlg> dialog = exportedDialog(m_pFolder->path(), false);
    QVERIFY(dialog);
    const QString path = output(dialog);
    // Changed after the export, so just the click meets a host without the interface. cleanup()
    // offers it again.
    KxMiddlewareHost::setDocumentOpenerOffered(offered);
    const auto before = KHostApplication::instance().activePresentation();
    // Compared right after the click: objects that it creates or holds on to must all be released
    // by the time it returns, on both the working and the failing path.
    const int aliveBefore = KComObject::aliveCount();
    const KEventRecorder recorder;

    QVERIFY(click(dialog, "viewDocumentButton"));
    QCOMPARE(recorder.names(), QStringList{"pictureppt_successppt"});
    QCOMPARE(recorder.events().first().params.value("user_click"), QStringLiteral("click_word"));
    QCOMPARE(KComObject::aliveCount(), aliveBefore);
    const auto active = KHostApplication::instance().activePresentation();
    if (!offered) {
        QCOMPARE(active, before);
        // Runs pending events and deferred deletions once, so a dialog that had wrongly begun to
        // close would be gone before the next check.
        QTest::qWait(0);
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(currentPage(dialog), 1);
        return;
    }
    QTRY_VERIFY(!dialog);
    QVERIFY(active != before);
    // The opened presentation must be the exported file, not the source deck, which was active
    // before.
    QCOMPARE(active->name(), QFileInfo(path).fileName());
    QCOMPARE(active->folder(), QDir::toNativeSeparators(m_pFolder->path()));
    QCOMPARE(active->slideCount(), 3);
}

void TestResultPages::longPathTakesMoreLines()
{
    const QString deep = m_pFolder->filePath(QStringLiteral("a folder with a rather long name/and another "
                                                            "one below it/and a third to be sure"));
    QVERIFY(QDir().mkpath(deep));
    QPointer<KVantileDlg> dialog = exportedDialog(deep, true);
    QVERIFY(dialog);
    auto *link = static_cast<QPushButton *>(button(dialog, "localPathButton"));
    const QString path = link->toolTip();
    QVERIFY2(path.startsWith(QDir::toNativeSeparators(deep)), qPrintable(path));
    // Makes sure that the test means something: the path has to be too wide for one line of 408
    // pixels.
    QVERIFY(link->fontMetrics().horizontalAdvance(path) > 408);
    // Whole, on lines that each fit, and never wider than the page lets it be.
    QCOMPARE(link->text().remove(QLatin1Char('\n')), path);
    const QStringList lines = link->text().split(QLatin1Char('\n'));
    QVERIFY(lines.size() > 1);
    QVERIFY(link->width() <= 408);
    // Checks the lines one by one, as a break in the wrong place could leave one of them cut off
    // at the edge.
    for (const QString &line : lines)
        QVERIFY2(link->fontMetrics().horizontalAdvance(line) <= link->width(), qPrintable(line));
    QVERIFY(link->height() >= lines.size() * link->fontMetrics().height());
    QVERIFY(link->font().underline());
    // The page is as wide as the home page was.
    QCOMPARE(dialog->width(), dialog->findChild<QWidget *>("pPrevierWidget")->width() + 64);
}

// The export is saved, so the page stays; its cloud row no longer names a backup that
// does not exist, and says why whole, however long the reason. An answer about another
// file changes nothing, and no event is posted again.
void TestResultPages::cloudRowSaysTheBackupFailed()
{
    QPointer<KVantileDlg> dialog = exportedDialog(m_pFolder->path(), true);
    QVERIFY(dialog);
    QLabel *row = dialog->findChild<QLabel *>(QStringLiteral("cloudTitleLabel"));
    QVERIFY(row);
    // The cloud service's own answer first.
    QTRY_VERIFY(!button(dialog, "cloudPathButton")->toolTip().isEmpty());
    // The export's end event has been posted by now, so any event recorded from here on would be a
    // repeat.
    const KEventRecorder recorder;
    const QString reason = QStringLiteral("the cloud disk is mounted read-only, and the folder cloud/app/vantile "
                                          "in it cannot take new files until it is mounted for writing again");
    // Plays a failed answer from the cloud service for the given file. invokeMethod() finds the
    // slot by name and argument types and returns false when none fits, so callers check the
    // result. The row is read straight afterwards without waiting, which works because a call to
    // an object of the same thread runs at once. The __set_ functions also mark the optional
    // fields as present, which a plain assignment would not do.
    const auto answer = [&reason](const QString &path) {
        orra::avel::UploadFilesToCloudResult result;
        result.__set_resultCode(orra::avel::ResultCode::FailedOnAvelInternalError);
        result.__set_filePath(path.toStdString());
        result.__set_failure(reason.toStdString());
        return QMetaObject::invokeMethod(CloudHelper::instance(), "onUploadFileFinished", Q_ARG(bool, true),
                                         Q_ARG(QString, QStringLiteral("request")),
                                         Q_ARG(orra::avel::UploadFilesToCloudResult, result));
    };

    // Answers are matched by the path of the exported file, so this one must leave the row as it
    // was.
    QVERIFY(answer(m_pFolder->filePath(QStringLiteral("another.pptx"))));
    QCOMPARE(row->text(), QStringLiteral("Cloud location:"));
    QVERIFY(answer(output(dialog)));
    QCOMPARE(row->text(), QStringLiteral("The copy to the cloud disk failed: ") + reason);
    QVERIFY(row->isVisible());
    QVERIFY(row->wordWrap());
    QVERIFY(row->width() <= 516);
    // A word-wrapped label gets taller as it gets narrower, and a layout that ignored this would
    // cut off the end of the reason.
    QCOMPARE(row->height(), row->heightForWidth(row->width()));
    // Proves that the reason really wrapped; on a single line the height check above would say
    // little.
    QVERIFY(row->height() >= 2 * row->fontMetrics().height());
    QVERIFY(!button(dialog, "cloudPathButton")->isVisible());
    QCOMPARE(currentPage(dialog), 1);
    QCOMPARE(recorder.names(), QStringList());
}

void TestResultPages::failurePageNamesTheDeckAsItOpened()
{
    KFakeDeck deck;
    deck.strName = QStringLiteral("Q3 review.pptx");
    deck.open();
    QPointer<KVantileDlg> dialog = open();
    QVERIFY(dialog);
    // Opened after the dialog, so the other deck is now the active one. The failure page must
    // still name the deck that the dialog was opened for.
    KFakeDeck other;
    other.strName = QStringLiteral("Another deck.pptx");
    other.open();

    // The folder is never created, so the export fails. exportInto() still returns true, since the
    // export ran to its end, and the result shows in the page number: 2 for failure, where success
    // is 1.
    QVERIFY(exportInto(dialog, m_pFolder->filePath(QStringLiteral("missing/folder")), false));
    QCOMPARE(currentPage(dialog), 2);
    QCOMPARE(dialog->findChild<QLabel *>("failedPresentationLabel")->text(), QStringLiteral("Q3 review.pptx"));
}

VANTILE_HOST_TEST_MAIN(TestResultPages)
#include "tst_resultpages.moc"
