// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdialogdriver.h"

#include <kexportfolder.h>
#include <kexportloadingtips.h>
#include <kpluginresources.h>

#include <kavelipcrequests.h>
#include <kaccount.h>
#include <kcoreapplication.h>
#include <keventrecorder.h>
#include <kenvironmentguard.h>
#include <kfakedeck.h>
#include <khostapplication.h>
#include <khostdocument.h>
#include <khostsettings.h>
#include <kpicturedeck.h>
#include <krefusedmembers.h>
#include <kscalefactorguard.h>
#include <ktranslationguard.h>
#include <kuserinfo.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace KDialogDriver;

namespace {

// What an export writes in a folder: its package and its slide pictures.
QStringList exportFiles(const QString &folder)
{
    // One listing feeds both filters, so packages come before pictures and a caller that expects a
    // single package can take the first entry. The filters match the text anywhere in a name, not
    // just at its end.
    const QStringList all = entries(folder);
    return all.filter(QStringLiteral(".pptx"), Qt::CaseInsensitive) + all.filter(QStringLiteral(".png"), Qt::CaseInsensitive);
}

// The host's account as a test sees it: signed in when the "user" setting says so,
// and counting the sign-ins asked for.
class KSignInRecorder : public KAccount
{
public:
    // Read from the setting at each call, with nothing cached, so a test signs the user in or out
    // by writing SignedInUser, even while a dialog is open.
    bool isLogin() const override { return !user().isEmpty(); }
    void getUserInfo(KUserInfo &info) const override { info.userId = info.userName = user(); }
    // Only counts the request and returns with the user still signed out. A test that wants the
    // sign-in to end must emit loginFinished itself.
    void login(quintptr, const QString &, const QString &) override { ++m_nRequests; }

    int requests() const { return m_nRequests; }

private:
    static QString user() { return KHostSettings::value(KHostSettings::SignedInUser).toString(); }

    // Runs on through the whole program and is not reset between rows, so tests compare it with a
    // value taken earlier.
    int m_nRequests = 0;
};

// Hands the recorder to whatever asks the application for its account. main() has to construct
// this class, because signIns() relies on it.
class KTestApplication : public KCoreApplication
{
public:
    using KCoreApplication::KCoreApplication;
    KAccount *account() override { return &m_account; }
    KSignInRecorder m_account;
};

KSignInRecorder &signIns()
{
    // The cast is unchecked: it holds because main() creates a KTestApplication and no other
    // application object.
    return static_cast<KTestApplication *>(QCoreApplication::instance())->m_account;
}

// Counts how often a widget is shown.
class KShowCounter : public QObject
{
public:
    // The target becomes the parent, so a counter on the stack must leave its scope while the
    // target still lives; a dying parent would delete it as a child. Here that holds because
    // cleanup() closes the dialogs after the test function has returned.
    explicit KShowCounter(QWidget *target)
        : QObject(target)
    {
        target->installEventFilter(this);
    }
    int shows() const { return m_nShows; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Counting show events proves that the overlay was up during an export, which its state
        // afterwards, hidden again, cannot tell.
        if (event->type() == QEvent::Show)
            ++m_nShows;
        // False passes the event on, so the watched widget behaves as it would without the
        // counter.
        return false;
    }

private:
    int m_nShows = 0;
};

QString toolPath(const char *name)
{
    return QStringLiteral(VANTILE_TOOLS_DIR "/") + QLatin1String(name);
}

// Clicks the overlay's cancel link where a user would.
void clickCancel(KVantileDlg *dialog)
{
    // Called from a deck's onRender hook, so the click arrives while a slide is being drawn.
    // Without such a child in the dialog nothing is clicked, and the test's later checks fail
    // instead.
    auto *link = dialog->findChild<QWidget *>(QStringLiteral("cancelLabel"));
    if (link)
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
}

// Data rows name a kind rather than a path, because the temporary folder is made anew for each
// row; folderFor() turns the kind into a path once the row runs.
enum class Folder { Writable, Unwritable, Empty };

} // namespace

// Needed for addColumn<Folder>() and QFETCH, which carry the value through a QVariant.
Q_DECLARE_METATYPE(Folder)

class TestExportJob : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase() runs once, init() and cleanup() run around
    // each data row, and a slot ending in _data fills the table for the test it is named after.
    void initTestCase();
    void init();
    void cleanup();
    void startButtonRunsTheExport_data();
    void startButtonRunsTheExport();
    void backReturnsToTheHomePageWithTheChosenFolder();
    void nextExportAfterACancelRunsWhole();
    void outputNameKeepsTheDecksInnerDots();
    void neverReplacesAFileOfTheSameName();
    void failurePageSaysWhy_data();
    void failurePageSaysWhy();
    void overlayCountsTheSlides();
    void exportGoesOnAfterSignIn_data();
    void exportGoesOnAfterSignIn();
    void nextDialogStartsInTheChosenFolder();
    void unwritableDefaultFolderIsFlagged();
    void typedFolderIsCheckedAsAChosenOne_data();
    void typedFolderIsCheckedAsAChosenOne();
    void backupChoiceIsKeptForTheSession();
    void startShowsThatItWaitsDuringAnExport();
    void deckWithoutSlidesCannotStart();
    void successPageNamesWhatWasLost_data();
    void successPageNamesWhatWasLost();

private:
    QString folderFor(Folder kind);

    // Lives as long as the test object, so the scale factor of 1.0 covers every dialog opened here
    // and pixel sizes such as 640 by 480 can be compared exactly.
    const KScaleFactorGuard m_actualSize{1.0};
    // A pointer, so that init() can put a new folder in its place for each row.
    std::unique_ptr<QTemporaryDir> m_pFolder;
    // Shared by the whole run, unlike m_pFolder: initTestCase() hands its path to the host once.
    QTemporaryDir m_cloudDisk;
};

void TestExportJob::initTestCase()
{
    registerPluginResources();
    KHostSettings::setValue(KHostSettings::CloudDiskDir, m_cloudDisk.path());
    // The record grows over the whole run, so a test notes its length first and then looks only at
    // what was added.
    recordAvelIpcRequests(true);
}

void TestExportJob::init()
{
    // Replacing the pointer deletes the last row's folder with its files. Each row therefore
    // starts with an empty folder and can count files without subtracting leftovers.
    m_pFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pFolder->isValid());
    // Signed in is the normal state here; tests of the signed-out case blank the setting before
    // they open the dialog.
    KHostSettings::setValue(KHostSettings::SignedInUser, QStringLiteral("alice"));
}

void TestExportJob::cleanup()
{
    // Runs after a failed row too, where a check has returned early and left its dialog open.
    // Dialogs go first, then the presentations they were opened on.
    KDialogDriver::closeAll();
    KHostApplication::instance().closeAll();
    KHostSettings::reset(KHostSettings::SignedInUser);
    // Undoes the refusal set for the withheld background, which would otherwise make later exports
    // fail as well.
    KRefusedMembers::clear();
    // An empty probe takes away the 4096-byte one of the full-disk row.
    setFreeSpaceProbe({});
}

// Gives the path for a kind and, for Unwritable, also creates the file that blocks it. The result
// for Empty is an empty string, which callers take as "choose nothing".
QString TestExportJob::folderFor(Folder kind)
{
    switch (kind) {
    case Folder::Writable:
        return m_pFolder->path();
    case Folder::Unwritable: {
        // A folder inside a plain file can never be written, not even by root.
        QFile blocker(m_pFolder->filePath(QStringLiteral("blocker")));
        // Opening for writing is what creates the file. With a temporary folder /tmp/x the result
        // is /tmp/x/blocker/out, whose parent is a file, so no folder can be made there.
        blocker.open(QIODevice::WriteOnly);
        return QDir::toNativeSeparators(blocker.fileName() + QStringLiteral("/out"));
    }
    case Folder::Empty:
        break;
    }
    return QString();
}

// No folder of its own and no desktop to fall back on: the directory field stays empty.
class KNoDesktop
{
public:
    // Saves HOME before changing it, then points it below a plain file, where no folder can exist.
    // It has to be built before the dialog opens, since the directory field is filled by then.
    explicit KNoDesktop(const QString &plainFile)
        : m_home(qgetenv("HOME"))
    {
        // The temporary QFile creates an empty file and closes it at the end of the statement.
        QFile(plainFile).open(QIODevice::WriteOnly);
        qputenv("HOME", QFile::encodeName(plainFile + QStringLiteral("/home")));
    }
    ~KNoDesktop() { qputenv("HOME", m_home); }

private:
    Q_DISABLE_COPY(KNoDesktop) // puts the environment back once

    QByteArray m_home;
};

// Each row gives a situation and its whole outcome. Pages are 0 for home, 1 for success and 2 for
// failure. Slides count from 1, so a cancelAtSlide of 0 matches no slide and means that nothing is
// cancelled.
void TestExportJob::startButtonRunsTheExport_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("backUp");
    QTest::addColumn<Folder>("folder");
    QTest::addColumn<int>("cancelAtSlide");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("page");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("written");

    const QString start = "pictureppt_startppt";
    const QString end = "pictureppt_endppt";
    // The press is reported even when signed out, but no export follows: there is a start event
    // without an end event, and the home page stays.
    QTest::newRow("signed out") << false << false << Folder::Writable << 0 << QStringList{start} << 0
                                << QSize(640, 480) << false;
    QTest::newRow("success with backup") << true << true << Folder::Writable << 0 << QStringList{start, end}
                                         << 1 << QSize(640, 480) << true;
    QTest::newRow("success without backup") << true << false << Folder::Writable << 0
                                            << QStringList{start, end} << 1 << QSize(640, 480) << true;
    // The dialog shrinks from 640 by 480 to 580 by 436 on the failure page; the two failing rows
    // pin that size.
    QTest::newRow("folder that cannot be written") << true << true << Folder::Unwritable << 0
                                                   << QStringList{start, end} << 2 << QSize(580, 436) << false;
    QTest::newRow("no folder at all") << true << false << Folder::Empty << 0 << QStringList{start, end} << 2
                                      << QSize(580, 436) << false;
    // Cancelled at slide 2 of 3: the end event says "cancel", the dialog is back on the home page
    // and the folder holds no export.
    QTest::newRow("cancelled") << true << true << Folder::Writable << 2 << QStringList{start, end} << 0
                               << QSize(640, 480) << false;
    // At slide 3 of 3 the click comes too late to stop the export. It is still reported, so two
    // end events follow the start, first "cancel" and then "success", and the deck is written.
    QTest::newRow("cancelled during the last slide") << true << false << Folder::Writable << 3
                                                     << QStringList{start, end, end} << 1 << QSize(640, 480)
                                                     << true;
}

void TestExportJob::startButtonRunsTheExport()
{
    QFETCH(bool, signedIn);
    QFETCH(bool, backUp);
    QFETCH(Folder, folder);
    QFETCH(int, cancelAtSlide);
    QFETCH(QStringList, events);
    QFETCH(int, page);
    QFETCH(bool, written);

    if (!signedIn)
        KHostSettings::setValue(KHostSettings::SignedInUser, QString());
    // The sizes were drawn for the Chinese texts; other languages may take more room.
    const KTranslationGuard chinese(QStringLiteral("zh_CN"));
    // Checked first, because without the Chinese texts a wrong size further down would be hard to
    // explain.
    QVERIFY(chinese.isLoaded());
    // Becomes null when the dialog is deleted, so the checks after the export can tell whether it
    // survived.
    QPointer<KVantileDlg> dialog;
    KFakeDeck deck;
    // The hook also fires for the thumbnails drawn while open() runs. The dialog pointer is still
    // null then, so the click waits for the export. It is captured by reference because it is
    // assigned later.
    deck.onRender = [&dialog, cancelAtSlide](int slide) {
        if (slide == cancelAtSlide && dialog)
            clickCancel(dialog);
    };
    deck.open();
    // Declared out here so that the changed HOME lasts until the test ends, not just until the
    // dialog is open.
    std::unique_ptr<KNoDesktop> noDesktop;
    if (folder == Folder::Empty)
        noDesktop = std::make_unique<KNoDesktop>(m_pFolder->filePath(QStringLiteral("no desktop")));
    dialog = open();
    QVERIFY(dialog);
    // Makes sure that the row really starts without a folder; with a default in the field it would
    // test an ordinary export.
    if (folder == Folder::Empty)
        QCOMPARE(dialog->findChild<QLineEdit *>("dirEdit")->text(), QString());
    KShowCounter overlay(dialog->findChild<KExportLoadingTips *>());
    const QString directory = folderFor(folder);
    if (!directory.isEmpty())
        QVERIFY(chooseDirectory(dialog, directory));
    auto *cloud = static_cast<QAbstractButton *>(button(dialog, "cloudRadio"));
    if (backUp)
        QTest::mouseClick(cloud, Qt::LeftButton);
    // Both counts run on from earlier rows, so the checks below use the difference.
    const int signInsBefore = signIns().requests();
    const int requestsBefore = avelIpcRequests().size();
    // Started after the dialog is set up, so that the list begins with the event of the Start
    // press.
    const KEventRecorder recorder;
    // Other programs may change these folders meanwhile: only what an export writes counts.
    const QStringList rootBefore = exportFiles(QDir::rootPath());
    const QStringList workingBefore = exportFiles(QDir::currentPath());

    // The export runs within this click, so page, overlay and files can be checked right after it.
    // What may come later is the end event of an export with a backup.
    QVERIFY(click(dialog, "startButton"));

    QVERIFY(dialog);
    // The end of an export with a backup is told once the cloud service has answered.
    QTRY_COMPARE(recorder.names(), events);
    const QVector<KDcEvent> posted = recorder.events();
    QCOMPARE(posted.first().params.value("option"), backUp ? "upload_to_cloud" : "without_upload");
    QCOMPARE(posted.first().params.value("slide_count"), QStringLiteral("3"));
    QCOMPARE(posted.first().params.value("role"), signedIn ? "Login" : "NoLogin");
    QStringList outcomes;
    // Skips the start event. Each end event must carry an outcome and a numeric time, and no role.
    // Signed out there is no end event, and the list of outcomes stays empty.
    for (const KDcEvent &event : posted.mid(1)) {
        outcomes.append(event.params.value("outcome"));
        QVERIFY(!event.params.contains("role"));
        bool isNumber = false;
        QVERIFY(event.params.value("time").toDouble(&isNumber) >= 0 && isNumber);
    }
    if (cancelAtSlide)
        QCOMPARE(outcomes.first(), QStringLiteral("cancel"));
    // Page and outcome must agree: "success" belongs to page 1 and "fail" to page 2, and on page 0
    // neither may appear.
    QCOMPARE(outcomes.contains("success"), page == 1);
    QCOMPARE(outcomes.contains("fail"), page == 2);

    QCOMPARE(signIns().requests() - signInsBefore, signedIn ? 0 : 1);
    // Signed out, the overlay must not even flash up, since no export starts.
    QCOMPARE(overlay.shows() > 0, signedIn);
    QVERIFY(dialog->findChild<KExportLoadingTips *>()->isHidden());
    QCOMPARE(currentPage(dialog), page);
    // QTEST reads the "size" column itself, which is why there is no QFETCH for it above.
    QTEST(dialog->size(), "size");

    // What is left in the folder: the exported deck, or nothing at all.
    const QStringList left = exportFiles(m_pFolder->path());
    // Pictures are counted as well as packages, so a count of 1 also proves that no slide picture
    // was left beside the deck.
    QCOMPARE(left.size(), written ? 1 : 0);
    // The root and the working folder are where a file name joined to an empty folder name would
    // end up, so they are watched for the row without a folder.
    QCOMPARE(exportFiles(QDir::rootPath()), rootBefore);
    QCOMPARE(exportFiles(QDir::currentPath()), workingBefore);

    const QVector<KAvelIpcRequest> requests = avelIpcRequests().mid(requestsBefore);
    // A backup is asked for once, and only after the deck has been written: the cancelled and the
    // failing rows with a backup send no request.
    QCOMPARE(requests.size(), written && backUp ? 1 : 0);
    if (!written)
        return;

    const QString output = m_pFolder->filePath(left.first());
    auto *localLink = static_cast<QPushButton *>(button(dialog, "localPathButton"));
    QCOMPARE(localLink->toolTip(), QDir::toNativeSeparators(output));
    QCOMPARE(dialog->findChild<QLabel *>("fileNameLabel")->text(), left.first());
    QCOMPARE(dialog->findChild<QLabel *>("cloudTitleLabel")->isVisible(), backUp);
    QCOMPARE(button(dialog, "cloudPathButton")->isVisible(), backUp);
    if (backUp) {
        // Where the cloud service put the copy, in the system's separators.
        QCOMPARE(button(dialog, "cloudPathButton")->toolTip(),
                 QDir::toNativeSeparators(m_cloudDisk.filePath(QStringLiteral("cloud/app/vantile/")) + left.first()));
        QCOMPARE(posted.last().params.value("backup"), QStringLiteral("done"));
        QCOMPARE(requests.first().method, QStringLiteral("uploadFilesToCloud"));
        // The request is checked as raw bytes: it must hold the native path of the written file in
        // UTF-8 as well as the cloud folder.
        QVERIFY(requests.first().bytes.contains(QDir::toNativeSeparators(output).toUtf8()));
        QVERIFY(requests.first().bytes.contains("cloud/app/vantile"));
    }

    KPictureDeck picture;
    QString error;
    QVERIFY2(KPictureDeck::read(output, &picture, &error), qPrintable(error));
    // Reads the written package back; a deck of three slides must give three pictures.
    QCOMPARE(picture.pictures.size(), 3);
    // The tool is optional. Without it the row counts as skipped, though the checks above have
    // already run and could have failed.
    if (!QFile::exists(toolPath("pptx-check")))
        QSKIP("the .pptx judges are not available");
    QProcess check;
    check.start(toolPath("pptx-check"), {QStringLiteral("--picture-deck"), output});
    // Waits up to 120000 ms, two minutes, before it gives up on the tool.
    QVERIFY(check.waitForFinished(120000));
    QVERIFY2(check.exitCode() == 0, check.readAll().constData());
}

void TestExportJob::backReturnsToTheHomePageWithTheChosenFolder()
{
    // The sizes were drawn for the Chinese texts; other languages may take more room.
    const KTranslationGuard chinese(QStringLiteral("zh_CN"));
    QVERIFY(chinese.isLoaded());
    // The temporary KFakeDeck is gone after this statement, but the presentation it opened stays
    // open until cleanup() closes it.
    KFakeDeck().open();
    QPointer<KVantileDlg> dialog = open();
    QVERIFY(dialog);
    const QString folder = folderFor(Folder::Unwritable);
    QVERIFY(exportInto(dialog, folder, true));
    QCOMPARE(currentPage(dialog), 2);

    // Started after the failed export, so that the click on Back is the one event in it.
    const KEventRecorder recorder;
    QVERIFY(click(dialog, "backButton"));
    QCOMPARE(currentPage(dialog), 0);
    QCOMPARE(dialog->size(), QSize(640, 480));
    // Going back keeps the folder that failed and the backup choice, so the user can correct one
    // without setting the other again.
    QCOMPARE(dialog->findChild<QLineEdit *>("dirEdit")->text(), folder);
    QVERIFY(button(dialog, "cloudRadio")->isChecked());
    QCOMPARE(recorder.names(), QStringList{"pictureppt_clickbuttn"});
    QCOMPARE(recorder.events().first().params.value("user_click"), QStringLiteral("back"));
    QCOMPARE(recorder.events().first().params.value("role"), QStringLiteral("Login"));

    // A second failure shrinks it again.
    QVERIFY(click(dialog, "startButton"));
    QCOMPARE(currentPage(dialog), 2);
    QCOMPARE(dialog->size(), QSize(580, 436));
}

void TestExportJob::nextExportAfterACancelRunsWhole()
{
    QPointer<KVantileDlg> dialog;
    // The second export draws slide 1 too. The flag limits the click to the first time, so the
    // same hook serves both runs.
    bool cancelOnce = true;
    KFakeDeck deck;
    deck.onRender = [&](int slide) {
        if (slide == 1 && cancelOnce && dialog) {
            cancelOnce = false;
            clickCancel(dialog);
        }
    };
    deck.open();
    dialog = open();
    QVERIFY(dialog);
    QVERIFY(exportInto(dialog, m_pFolder->path(), false));
    QCOMPARE(currentPage(dialog), 0);
    // A cancelled export leaves nothing at all in the folder, so the single file found at the end
    // must come from the second run.
    QCOMPARE(entries(m_pFolder->path()), QStringList());

    const KEventRecorder recorder;
    QVERIFY(click(dialog, "startButton"));
    QCOMPARE(currentPage(dialog), 1);
    QCOMPARE(recorder.names(), (QStringList{"pictureppt_startppt", "pictureppt_endppt"}));
    QCOMPARE(recorder.events().last().params.value("outcome"), QStringLiteral("success"));
    QCOMPARE(entries(m_pFolder->path()).size(), 1);
}

void TestExportJob::outputNameKeepsTheDecksInnerDots()
{
    KFakeDeck deck;
    deck.nSlides = 1;
    // Only the last suffix may be cut off. At second 1700000000 the output is
    // v1.2.final_1700000000.pptx, not v1_1700000000.pptx.
    deck.strName = QStringLiteral("v1.2.final.pptx");
    deck.open();
    QPointer<KVantileDlg> dialog = open();
    QVERIFY(dialog);
    // The name carries the time of the export in whole seconds. Taking the clock before and after
    // gives a range that holds even when the second changes in between.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    QVERIFY(exportInto(dialog, m_pFolder->path(), false));
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    const QStringList written = entries(m_pFolder->path());
    QCOMPARE(written.size(), 1);
    const QRegularExpression name(QStringLiteral("^v1\\.2\\.final_(\\d+)\\.pptx$"));
    const QRegularExpressionMatch match = name.match(written.first());
    QVERIFY2(match.hasMatch(), qPrintable(written.first()));
    QVERIFY(match.captured(1).toLongLong() >= before && match.captured(1).toLongLong() <= after);
}

void TestExportJob::neverReplacesAFileOfTheSameName()
{
    KFakeDeck().open();
    QPointer<KVantileDlg> dialog = open();
    QVERIFY(dialog);
    // Every name the export could take in the next seconds is already the user's.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Creates 30 files, Deck_<now>.pptx to Deck_<now + 29>.pptx, since the second in which the
    // export picks its name is not known beforehand. The export has to reach that point within
    // this time to meet a taken name.
    for (qint64 second = now; second < now + 30; ++second) {
        QFile taken(m_pFolder->filePath(QStringLiteral("Deck_%1.pptx").arg(second)));
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.write("the user's own file");
    }
    QVERIFY(exportInto(dialog, m_pFolder->path(), false));
    QCOMPARE(currentPage(dialog), 1);

    const QString shown = dialog->findChild<QLabel *>("fileNameLabel")->text();
    // A taken name gets a number before the suffix: Deck_1700000000.pptx becomes
    // Deck_1700000000-2.pptx. The label and the link must both show the name really used.
    QVERIFY2(shown.endsWith(QStringLiteral("-2.pptx")), qPrintable(shown));
    QCOMPARE(button(dialog, "localPathButton")->toolTip(), QDir::toNativeSeparators(m_pFolder->filePath(shown)));
    QVERIFY(QFile::exists(m_pFolder->filePath(shown)));
    // Finding a new file is not enough: each of the 30 files must still hold its old bytes.
    for (qint64 second = now; second < now + 30; ++second) {
        QFile taken(m_pFolder->filePath(QStringLiteral("Deck_%1.pptx").arg(second)));
        QVERIFY(taken.open(QIODevice::ReadOnly));
        QCOMPARE(taken.readAll(), QByteArray("the user's own file"));
    }
}

// The first four causes lie in the folder and must be found before a slide is drawn. The other
// four come up only while slides are drawn or put into the deck. A new cause of that second sort
// also has to join the exceptions at the end of failurePageSaysWhy().
enum class Cause {
    Missing,
    NotAFolder,
    NotWritable,
    FullDisk,
    SlideNotDrawn,
    ConversionTimedOut,
    HostWithholdsTheFill,
    HostRefusesPictures
};
Q_DECLARE_METATYPE(Cause)

void TestExportJob::failurePageSaysWhy_data()
{
    QTest::addColumn<Cause>("cause");
    // Compared with the end of the shown text, not the whole of it, because the host's own words
    // may come before.
    QTest::addColumn<QString>("reason"); // %1 is the folder

    QTest::newRow("vanished folder") << Cause::Missing << "The folder %1 does not exist. Choose another folder.";
    QTest::newRow("a file, not a folder") << Cause::NotAFolder << "%1 is not a folder. Choose another folder.";
    QTest::newRow("folder that cannot be written")
        << Cause::NotWritable << "The folder %1 cannot be written. Choose another folder.";
    QTest::newRow("full disk") << Cause::FullDisk
                               << "There is not enough free space in %1. Free some space or choose another folder.";
    QTest::newRow("slide the host cannot draw")
        << Cause::SlideNotDrawn << "Slide 2 could not be drawn. Check the slide and try again.";
    // The renderer's own message takes its place after the colon and changes the advice: "Try
    // again" instead of "Check the slide and try again", which is for a slide that fails without a
    // message.
    QTest::newRow("conversion timed out")
        << Cause::ConversionTimedOut
        << "Slide 2 could not be drawn: LibreOffice timed out after 1 s converting Deck.pptx. Try again.";
    QTest::newRow("host withholds a slide's background")
        << Cause::HostWithholdsTheFill
        << "Slide 1 could not be drawn: The background is locked. Try again.";
    QTest::newRow("host refuses the pictures") << Cause::HostRefusesPictures << "Try again, or choose another folder.";
}

// Each cause ends on the failure page with its own line, the same "fail" event as
// ever, and nothing written anywhere.
void TestExportJob::failurePageSaysWhy()
{
    QFETCH(Cause, cause);
    QFETCH(QString, reason);
    int drawn = 0;
    KFakeDeck deck;
    // Slide 1 is drawn as usual and slide 2 comes back empty, so the page has to name the right
    // slide rather than simply the first.
    if (cause == Cause::SlideNotDrawn || cause == Cause::ConversionTimedOut)
        deck.nullSlides = {2};
    if (cause == Cause::ConversionTimedOut)
        deck.strRenderError = QStringLiteral("LibreOffice timed out after 1 s converting Deck.pptx.");
    deck.onRender = [&drawn](int) { ++drawn; };
    deck.open();
    // The folder for the causes that do not lie in it: it exists and can be written, so nothing
    // else can make the export fail.
    QString folder = m_pFolder->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    // Declared outside the switch so that the changed environment lasts through the export.
    std::unique_ptr<KEnvironmentGuard> environment;
    switch (cause) {
    case Cause::Missing:
        folder = m_pFolder->filePath(QStringLiteral("gone"));
        break;
    case Cause::NotAFolder:
        folder = m_pFolder->filePath(QStringLiteral("plain file"));
        QVERIFY(QFile(folder).open(QIODevice::WriteOnly));
        break;
    case Cause::NotWritable:
        // Not even root makes a file here.
        folder = QStringLiteral("/sys");
        break;
    case Cause::FullDisk:
        // Reports 4096 bytes free for whatever path is asked, too little for the export, without
        // having to fill a disk.
        setFreeSpaceProbe([](const QString &) { return qint64(4096); });
        break;
    case Cause::SlideNotDrawn:
    case Cause::ConversionTimedOut:
        break;
    case Cause::HostWithholdsTheFill:
        KRefusedMembers::refuse(QStringLiteral("Fill"), QStringLiteral("The background is locked."));
        break;
    case Cause::HostRefusesPictures:
        // The host keeps the pictures in a spool below the temporary folder.
        environment = std::make_unique<KEnvironmentGuard>();
        // The next statement creates this path as a plain file, so no spool can be made below it.
        environment->set("TMPDIR", QFile::encodeName(m_pFolder->filePath(QStringLiteral("plain file"))));
        QVERIFY(QFile(m_pFolder->filePath(QStringLiteral("plain file"))).open(QIODevice::WriteOnly));
        break;
    }
    // The page names the folder with the system's separators, so the expected text must be built
    // from the same form.
    folder = QDir::toNativeSeparators(folder);
    QPointer<KVantileDlg> dialog = open();
    QVERIFY(dialog);
    // Taken after the switch, so the files that bring about the failure are part of the comparison
    // and do not look like output.
    const QStringList before = entries(m_pFolder->path());
    const QStringList inFolderBefore = entries(folder);
    // Reset between open() and the export, so that the count covers the export alone.
    drawn = 0; // the thumbnails are drawn
    const KEventRecorder recorder;
    // Being true does not mean that the export succeeded, as each of these fails; the page shown
    // tells how it ended.
    QVERIFY(exportInto(dialog, folder, false));

    QCOMPARE(currentPage(dialog), 2);
    const QString shown = dialog->findChild<QLabel *>("failReasonLabel")->text();
    QVERIFY2(shown.endsWith(reason.arg(folder)), qPrintable(shown));
    // The end of the text matches even if nothing comes before it. Being longer than the reason by
    // more than one character shows that there is more than a space in front.
    if (cause == Cause::HostRefusesPictures)
        QVERIFY2(shown.length() > reason.length() + 1, qPrintable(shown)); // the host's own words come first
    QCOMPARE(recorder.names(), (QStringList{"pictureppt_startppt", "pictureppt_endppt"}));
    QCOMPARE(recorder.events().last().params.value("outcome"), QStringLiteral("fail"));
    QVERIFY(recorder.events().last().params.contains("time"));
    QCOMPARE(entries(m_pFolder->path()), before);
    QCOMPARE(entries(folder), inFolderBefore);
    // A folder that cannot take the export is known before any slide is drawn.
    if (cause != Cause::SlideNotDrawn && cause != Cause::ConversionTimedOut && cause != Cause::HostRefusesPictures
        && cause != Cause::HostWithholdsTheFill)
        QCOMPARE(drawn, 0);
}

void TestExportJob::overlayCountsTheSlides()
{
    QPointer<KVantileDlg> dialog;
    QStringList shown;
    KFakeDeck deck;
    deck.nSlides = 3;
    deck.onRender = [&](int) {
        if (!dialog)
            return; // the thumbnails
        auto *progress = dialog->findChild<QLabel *>("progressLabel");
        // A hidden label is noted as an empty string, so the comparison below fails for a text
        // that was set but not visible.
        shown.append(progress->isVisible() ? progress->text() : QString());
    };
    deck.open();
    dialog = open();
    QVERIFY(dialog);
    QVERIFY(exportInto(dialog, m_pFolder->path(), false));
    QCOMPARE(currentPage(dialog), 1);
    // The label must already name a slide when the drawing of that slide begins, counting from 1.
    QCOMPARE(shown, (QStringList{"Slide 1 of 3", "Slide 2 of 3", "Slide 3 of 3"}));
}

void TestExportJob::exportGoesOnAfterSignIn_data()
{
    QTest::addColumn<bool>("signsIn");
    QTest::newRow("signed in") << true;
    QTest::newRow("sign-in cancelled") << false;
}

void TestExportJob::exportGoesOnAfterSignIn()
{
    QFETCH(bool, signsIn);
    KHostSettings::setValue(KHostSettings::SignedInUser, QString());
    KFakeDeck().open();
    QPointer<KVantileDlg> dialog = open();
    QVERIFY(dialog);
    QVERIFY(chooseDirectory(dialog, m_pFolder->path()));
    const KEventRecorder recorder;
    const int signInsBefore = signIns().requests();
    QVERIFY(click(dialog, "startButton"));
    // Start asks for the sign-in once and returns; the export waits, and the home page stays until
    // the host answers.
    QCOMPARE(signIns().requests(), signInsBefore + 1);
    QCOMPARE(currentPage(dialog), 0);

    auto *host = static_cast<KCoreApplication *>(QCoreApplication::instance());
    // The setting has to change before the signal goes out, because isLogin() reads it afresh when
    // the dialog asks.
    if (signsIn)
        KHostSettings::setValue(KHostSettings::SignedInUser, QStringLiteral("alice"));
    // Stands in for the host's answer. The waiting export runs within this signal, so its page can
    // be checked straight after.
    emit host->loginFinished(signsIn);

    QVERIFY(dialog);
    QCOMPARE(currentPage(dialog), signsIn ? 1 : 0);
    // One start event for the one press.
    QCOMPARE(recorder.names(), signsIn ? (QStringList{"pictureppt_startppt", "pictureppt_endppt"})
                                       : QStringList{"pictureppt_startppt"});
    auto *notice = dialog->findChild<QLabel *>("homeNoticeLabel");
    QCOMPARE(notice->isVisible(), !signsIn);
    if (!signsIn)
        QCOMPARE(notice->text(), QStringLiteral("Sign in to export."));
    QCOMPARE(entries(m_pFolder->path()).size(), signsIn ? 1 : 0);

    // A later sign-in that Start did not ask for starts nothing.
    const int pageBefore = currentPage(dialog);
    // The first answer used up the waiting Start, whether the user signed in or not, so a second
    // answer must find nothing to go on with.
    emit host->loginFinished(true);
    QCOMPARE(currentPage(dialog), pageBefore);
    QCOMPARE(entries(m_pFolder->path()).size(), signsIn ? 1 : 0);
}

void TestExportJob::nextDialogStartsInTheChosenFolder()
{
    KFakeDeck().open();
    QPointer<KVantileDlg> first = open();
    QVERIFY(first);
    const QString deckFolder = first->findChild<QLineEdit *>("dirEdit")->text();
    const QString chosen = QDir::toNativeSeparators(m_pFolder->path());
    // If both folders were the same, the checks below would pass without anything having been
    // kept.
    QVERIFY(chosen != deckFolder);
    QVERIFY(chooseDirectory(first, chosen));
    first->close();
    // The dialog is not gone as soon as close() returns. This lets events run until the pointer
    // turns null, so that the second dialog is really a new one.
    QTRY_VERIFY(!first);

    QPointer<KVantileDlg> second = open();
    QVERIFY(second);
    QCOMPARE(second->findChild<QLineEdit *>("dirEdit")->text(), chosen);
    // Unlike closing the dialog itself, this also drops the kept folder: the third dialog starts
    // in the deck's folder again. Tests rely on it in cleanup() to stay apart from each other.
    KDialogDriver::closeAll();
    QPointer<KVantileDlg> third = open();
    QVERIFY(third);
    QCOMPARE(third->findChild<QLineEdit *>("dirEdit")->text(), deckFolder);
}

// A deck opened from a place that cannot be written says so before Start.
void TestExportJob::unwritableDefaultFolderIsFlagged()
{
    // The path is set before the dialog opens, since the deck's folder becomes the default. Nobody
    // can create files in /proc, not even root.
    KFakeDeck().open()->setFilePath(QStringLiteral("/proc/Deck.pptx"));
    QPointer<KVantileDlg> dialog = open();
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLineEdit *>("dirEdit")->text(), QStringLiteral("/proc"));
    auto *notice = dialog->findChild<QLabel *>("homeNoticeLabel");
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), QStringLiteral("The folder /proc cannot be written. Choose another folder."));
    // The notice belongs to the folder in the field, so choosing one that can be written takes it
    // away.
    QVERIFY(chooseDirectory(dialog, QDir::toNativeSeparators(m_pFolder->path())));
    QVERIFY(notice->isHidden());
}

void TestExportJob::typedFolderIsCheckedAsAChosenOne_data()
{
    QTest::addColumn<QString>("typed"); // %1: a folder that takes the export
    QTest::addColumn<QString>("shown"); // the field after Enter
    QTest::addColumn<QString>("notice"); // empty: the export runs

    QTest::newRow("folder") << "%1" << "%1" << QString();
    // Blanks at both ends and the closing separator are removed, and the field itself shows the
    // cleaned path, not just the export.
    QTest::newRow("spaces and a closing separator") << "  %1/  " << "%1" << QString();
    QTest::newRow("missing folder") << "%1/missing" << "%1/missing"
                                    << "The folder %1/missing does not exist. Choose another folder.";
    // A relative path is turned down rather than looked up from the working folder, and the notice
    // gives the home folder as an example of a whole path.
    QTest::newRow("part of a path") << "decks" << "decks"
                                    << "decks is not the whole path of a folder. Type it from the start, such as "
                                           + QDir::toNativeSeparators(QDir::homePath()) + ".";
}

// A folder typed or pasted is taken as one chosen is; Enter in the field starts the
// export only into a folder that can take it, and otherwise the page says what is wrong.
void TestExportJob::typedFolderIsCheckedAsAChosenOne()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, notice);
    const QString folder = QDir::toNativeSeparators(m_pFolder->path());
    KFakeDeck().open();
    QPointer<KVantileDlg> dialog = open();
    QVERIFY(dialog);
    const KEventRecorder recorder;
    auto *field = dialog->findChild<QLineEdit *>("dirEdit");
    const QString before = field->text();
    // Typing the folder that is already there would prove nothing.
    QVERIFY(before != folder);
    field->setFocus();
    // The field's text is marked: what is typed replaces it.
    QTest::keyClicks(field, typed.arg(folder));
    // The tip follows the text while it is typed, before Enter has checked or cleaned it.
    QCOMPARE(field->toolTip(), field->text());
    QTest::keyClick(field, Qt::Key_Return);

    QVERIFY(dialog);
    QCOMPARE(field->text(), shown.arg(folder));
    auto *noticeLabel = dialog->findChild<QLabel *>("homeNoticeLabel");
    if (notice.isEmpty()) {
        QCOMPARE(currentPage(dialog), 1);
        QCOMPARE(entries(folder).size(), 1);
        QVERIFY(recorder.names().contains(QStringLiteral("pictureppt_startppt")));
        // Kept for the next dialog, as a chosen folder is.
        dialog->close();
        QTRY_VERIFY(!dialog);
        QPointer<KVantileDlg> next = open();
        QVERIFY(next);
        QCOMPARE(next->findChild<QLineEdit *>("dirEdit")->text(), folder);
        // The dialog has been deleted by now, and its field and label with it, so the checks below
        // must not run for these rows.
        return;
    }
    QCOMPARE(currentPage(dialog), 0);
    QVERIFY(!recorder.names().contains(QStringLiteral("pictureppt_startppt")));
    QVERIFY(noticeLabel->isVisible());
    QCOMPARE(noticeLabel->text(), notice.arg(folder));
    // The cursor stays in the field, so the path can be corrected at once.
    QCOMPARE(QApplication::focusWidget(), field);
    // A missing folder is reported, not created: with "%1/missing" typed, the parent stays empty.
    QVERIFY(entries(folder).isEmpty());
    // Start with it goes to the failure page that says the same.
    QVERIFY(click(dialog, "startButton"));
    QCOMPARE(currentPage(dialog), 2);
}

void TestExportJob::backupChoiceIsKeptForTheSession()
{
    KFakeDeck().open();
    QPointer<KVantileDlg> first = open();
    QVERIFY(first);
    QAbstractButton *cloud = button(first, "cloudRadio");
    QVERIFY(!cloud->isChecked());
    QTest::mouseClick(cloud, Qt::LeftButton);
    first->close();
    QTRY_VERIFY(!first);

    QPointer<KVantileDlg> second = open();
    QVERIFY(second);
    cloud = button(second, "cloudRadio");
    // The second dialog starts with the choice on. A further click takes it back, so this button
    // toggles rather than just switching on.
    QVERIFY(cloud->isChecked());
    // Taken back, it stays taken back.
    QTest::mouseClick(cloud, Qt::LeftButton);
    second->close();
    QTRY_VERIFY(!second);
    QPointer<KVantileDlg> third = open();
    QVERIFY(third);
    QVERIFY(!button(third, "cloudRadio")->isChecked());
}

// Under the overlay Start looks as it is, not pressable; after the export, under a
// pointer resting on it, it looks like the button it is again, not paler.
void TestExportJob::startShowsThatItWaitsDuringAnExport()
{
    KFakeDeck deck;
    deck.nSlides = 3;
    QPointer<KVantileDlg> dialog;
    QList<bool> enabledWhileDrawing;
    QImage disabledLook;
    // Start has no dialog to be found in while the thumbnails are drawn, so this notes nothing
    // until the export. Slide 1 gives the picture of the disabled button, and slide 2 cancels.
    deck.onRender = [&](int number) {
        QAbstractButton *start = dialog ? button(dialog, "startButton") : nullptr;
        if (!start)
            return;
        enabledWhileDrawing.append(start->isEnabled());
        if (number == 1)
            disabledLook = start->grab().toImage();
        if (number == 2)
            clickCancel(dialog);
    };
    const auto document = deck.open();
    dialog = open();
    QVERIFY(dialog);
    QAbstractButton *start = button(dialog, "startButton");
    // Taken before the export and without the pointer on it, as the measure for the two other
    // looks.
    const QImage restingLook = start->grab().toImage();
    QVERIFY(exportInto(dialog, m_pFolder->path(), false));
    QCOMPARE(currentPage(dialog), 0);
    // Two entries, not three: the cancel at slide 2 keeps slide 3 from being drawn, and Start was
    // disabled both times.
    QCOMPARE(enabledWhileDrawing, (QList<bool>{false, false}));
    QVERIFY(start->isEnabled());
    // The pointer rests on it.
    QTest::mouseMove(start, start->rect().center());
    // The hover state comes with events, so wait for it; a picture taken too early would show the
    // resting look.
    QTRY_VERIFY(start->underMouse());
    const QImage hoverLook = start->grab().toImage();
    QVERIFY(hoverLook != restingLook);

    // Compares one pixel, halfway down but an eighth of the width in: for a look of 160 by 40 that
    // is the point (20, 20).
    const auto middle = [](const QImage &look) { return look.pixelColor(look.width() / 8, look.height() / 2); };
    const auto saturation = [&middle](const QImage &look) { return middle(look).hsvSaturationF(); };
    // Saturation runs from 0 to 1, so a value below 0.1 is close to grey, whatever the hue.
    QVERIFY2(saturation(disabledLook) < 0.1, qPrintable(middle(disabledLook).name()));
    // Allows a small loss of colour: if the resting look has 0.80, the hover look needs at least
    // 0.75. Together with the lightness check this rules out a paler button.
    QVERIFY2(saturation(hoverLook) >= saturation(restingLook) - 0.05,
             qPrintable(middle(hoverLook).name() + QLatin1Char(' ') + middle(restingLook).name()));
    QVERIFY2(middle(hoverLook).lightnessF() <= middle(restingLook).lightnessF(), qPrintable(middle(hoverLook).name()));
}

// A presentation without slides cannot be started, and the home page says why.
void TestExportJob::deckWithoutSlidesCannotStart()
{
    KFakeDeck deck;
    deck.nSlides = 0;
    deck.open();
    QPointer<KVantileDlg> dialog = open();
    QVERIFY(dialog);
    auto *start = dialog->findChild<QPushButton *>("startButton");
    QVERIFY(start && !start->isEnabled());
    auto *notice = dialog->findChild<QLabel *>("homeNoticeLabel");
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), QStringLiteral("The presentation has no slides, so there is nothing to export."));
    // Choosing another folder does not hide why.
    QVERIFY(chooseDirectory(dialog, QDir::toNativeSeparators(m_pFolder->path())));
    // Choosing a good folder clears a notice about the folder, but this one is about the deck and
    // has to stay, as Start does.
    QVERIFY(notice->isVisible() && !start->isEnabled());
    const KEventRecorder recorder;
    // Goes straight to the disabled button; neither a start event nor a file may come of it.
    QTest::mouseClick(start, Qt::LeftButton);
    QCOMPARE(recorder.names(), QStringList());
    QCOMPARE(entries(m_pFolder->path()).size(), 0);
}

void TestExportJob::successPageNamesWhatWasLost_data()
{
    QTest::addColumn<bool>("realDeck");
    QTest::addColumn<QString>("language");  // the dialog's; empty for the source texts
    QTest::addColumn<QStringList>("losses"); // the made-up deck's report
    QTest::addColumn<QString>("line");       // empty: no line shown

    QTest::newRow("nothing lost") << false << QString() << QStringList() << QString();
    // Kinds the plug-in does not know, in the host's own words.
    QTest::newRow("kinds the host names")
        << false << QString()
        << QStringList{"hyperlinks do not work in a picture deck: slides 1-3", "charts are drawn flat: slide 2"}
        << "Changes in the picture deck: hyperlinks do not work in a picture deck; charts are drawn flat";
    // Known kinds in the dialog's language, an unknown one as the host says it.
    QTest::newRow("Chinese")
        << false << "zh_CN"
        << QStringList{"pictures linked to an outside address are blank: slide 2",
                       "charts are drawn flat: slide 2", "animations are not kept: slides 1, 3"}
        << QString::fromUtf8("图片PPT中的改变：链接到外部地址的图片为空白；charts are drawn flat；动画未保留");
    // Every kind the hosts report; also update ui/losskinds.cpp if this changes.
    const QStringList everyKind{"fonts replaced by other families: Frobisher (slide 1)",
                                     "pictures linked to an outside address are blank: slide 2",
                                     "EPS pictures are blank: slide 3",
                                     "links to files, programs, macros, sounds or other documents are dropped: slide 3",
                                     "links to slides that are not in the deck are dropped: slide 2",
                                     "links to web or mail addresses that no program can open are dropped: slide 1",
                                     "web links that carry a user name or password are dropped: slide 1",
                                     "links whose address holds line breaks or other control characters are dropped: slide 3",
                                     "mail links keep only their address, copies, subject and text; attachments and other fields "
                                     "are dropped: slide 2",
                                     "links on shapes that take their size from their text are dropped: slide 1",
                                     "links are left out (host option keep_links): slides 1-3",
                                     "transitions shown as the nearest standard effect: slide 2",
                                     "transition sounds are not kept: slide 2", "animations are not kept: slide 3"};
    // Each in Chinese.
    QTest::newRow("Chinese, every kind")
        << false << "zh_CN"
        << everyKind
        << QString::fromUtf8("图片PPT中的改变：字体被替换为其他字体；链接到外部地址的图片为空白；EPS 图片为空白；"
                             "指向文件、程序、宏、声音或其他文档的链接已去除；指向演示文稿中不存在的幻灯片的链接已去除；"
                             "没有程序能打开的网页或邮件地址链接已去除；带有用户名或密码的网页链接已去除；"
                             "地址中含有换行符或其他控制字符的链接已去除；邮件链接只保留地址、抄送、主题和正文；附件和其他字段已去除；"
                             "随文字调整大小的形状上的链接已去除；"
                             "链接未保留（主机选项 keep_links）；切换效果以最接近的标准效果显示；切换声音未保留；动画未保留");
    // Longer than the page is wide: wrapped, never cut.
    QTest::newRow("English, every kind")
        << false << "en_US"
        << everyKind
        << "Changes in the picture deck: fonts replaced by other families; pictures linked to an outside "
           "address are blank; EPS pictures are blank; links to files, programs, macros, sounds or other documents are dropped; links to "
           "slides that are not in the deck are dropped; links to web or mail addresses that no program can open are "
           "dropped; web links that carry a user name or password are dropped; links whose address holds line breaks "
           "or other control characters are dropped; mail links keep only their address, copies, subject and text; "
           "attachments and other fields are dropped; links on "
           "shapes that take their size from their text are dropped; links are left out (host option keep_links); "
           "transitions shown as the nearest standard effect; transition sounds are not kept; animations are not kept";
    // A deck with a font the system lacks, a linked picture, a hyperlink, a transition
    // and an animation, drawn by the host's real renderer; the link and the transition are kept.
    QTest::newRow("deck of each kind") << true << QString() << QStringList()
                                       << "Changes in the picture deck: fonts replaced by other families; "
                                          "pictures linked to an outside address are blank; animations are not kept";
}

void TestExportJob::successPageNamesWhatWasLost()
{
    QFETCH(bool, realDeck);
    QFETCH(QString, language);
    QFETCH(QStringList, losses);
    QFETCH(QString, line);
    // Declared for the whole function, so that the language is in place before the dialog opens
    // and stays until its texts have been checked.
    std::unique_ptr<KTranslationGuard> translation;
    if (!language.isEmpty()) {
        translation = std::make_unique<KTranslationGuard>(language);
        QVERIFY(translation->isLoaded());
    }
    // What the tip must show for a made-up deck. The real deck's report comes from the renderer,
    // so its entries are listed further down instead.
    QStringList report = losses;
    if (realDeck) {
        QString error;
        // This handle ends with the block, and so does the fake deck in the other branch; the
        // presentation stays open for the dialog below.
        const std::shared_ptr<KHostDocument> document =
            KHostApplication::instance().openPresentation(QStringLiteral(VANTILE_FAITHFUL_DECK), &error);
        QVERIFY2(document, qPrintable(error));
    } else {
        KFakeDeck deck;
        deck.losses = losses;
        deck.open();
    }
    QPointer<KVantileDlg> dialog = open();
    QVERIFY(dialog);
    QVERIFY(exportInto(dialog, m_pFolder->path(), false));
    QCOMPARE(currentPage(dialog), 1);
    auto *shown = dialog->findChild<QLabel *>("lossLabel");
    // With nothing lost the label is hidden altogether instead of showing an empty list.
    QCOMPARE(shown->isVisible(), !line.isEmpty());
    if (line.isEmpty())
        return;
    // The whole line, within the page, with room for every line it wraps into; the whole
    // report in its tip.
    QCOMPARE(shown->text(), line);
    QVERIFY(shown->width() <= 516);
    QVERIFY(shown->wordWrap());
    // The height must be just what the wrapped text needs at this width: less would cut lines off,
    // more would leave a gap.
    QCOMPARE(shown->height(), shown->heightForWidth(shown->width()));
    // right() is the last pixel inside the label, so it has to stay below the page's width.
    QVERIFY(shown->geometry().right() < dialog->findChild<QWidget *>("successPage")->width());
    // The tip has one entry to a line and keeps the slides that the line leaves out.
    const QStringList tip = shown->toolTip().split(QLatin1Char('\n'));
    if (realDeck) {
        // Its web link and its fade are kept now, so only these are lost.
        QCOMPARE(tip.size(), 3);
        // Looked up in any order. With exactly three entries in the tip, finding these three also
        // means that there is no other.
        for (const char *kind : {"fonts replaced by other families: Frobisher Grotesk (slide 4)",
                                 "pictures linked to an outside address are blank: slide 4",
                                 "animations are not kept: slide 4"})
            QVERIFY2(tip.contains(QLatin1String(kind)), kind);
    } else {
        QCOMPARE(tip, report);
    }
}

int main(int argc, char *argv[])
{
    // The test's own application class takes the place of the one QTEST_MAIN would create, so that
    // account() leads to the recorder.
    KTestApplication app(argc, argv);
    // Fixes the resolution at 96 DPI, so that font sizes in points give the same pixels on each
    // screen and the size checks hold.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestExportJob test;
    // Does what QTEST_MAIN would have done: it tells Qt Test where this source lies, for looking
    // up test data.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exportjob.moc"
